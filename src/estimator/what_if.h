// Menu W: the return in memory beside a saved return, figure by figure
// (the tax summary's lines and the marginal rates on the next $100), with
// the difference; each run again over its stored answers on a copy, as
// fiscalio --compare runs them. Neither return changes.
#pragma once

#include <string>

#include "estimator/return_figures.h"

// The comparison's pages, each a summary screen's text: the tax
// summary's figures, then the rates. inMemory and saved name the columns.
struct WhatIfPages {
    std::string figures;
    std::string rates;
};
WhatIfPages WhatIfText(const std::array<ReturnFigure, kReturnFigures>& mine,
                       const std::array<ReturnFigure, kReturnFigures>& theirs, const std::string& inMemory,
                       const std::string& saved);

// Picks a saved return (as menu L does), runs both, and shows the pages,
// each with its offer to print; 'B' on the second shows the first again.
// A return whose answers leave a question open is said, with the question.
void WhatIfComparison();

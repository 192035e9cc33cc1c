// The withholding allowances calculator for Form W-4.
#pragma once

#include <vector>

#include "data/tax_return.h"
#include "withholding/withholding_sources.h"

// Lists every wage-type income source of the return, asks the allowances
// (and, for a married couple, the single or married rate) of each, and
// shows the annual withholding by the percentage method against the tax
// and payments of the last estimator run, with the additional amount to
// withhold per pay period. Without any such income it runs the estimator
// and the tax summary instead. Leaves NavKey for the menu.
void WithholdingAllowancesCalculator();

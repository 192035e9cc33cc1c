// Pensions and annuities: the taxable part of each pension.
#pragma once

#include <cstdint>

// Sets pensionTaxableAmount[i] for pension i (0..4), whose amount the
// income interview has just asked. Leaves NavKey 'B' when the user backs
// out of its first question or its closing pause.
void AskPensionCost(std::int16_t i);

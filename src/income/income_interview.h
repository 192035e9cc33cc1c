// The income interview: every kind of income, the adjustments, and the
// totals up to adjusted gross income.
#pragma once

#include "data/tax_return.h"
#include "income/income_totals.h"

// Where the interview starts: its first question, or its last screen (the
// adjustments summary) for a user backing into it from the step after.
enum class IncomeStart { kFirstQuestion, kLastScreen };

// Runs the whole income section for the taxpayer and, with a spouse
// section, the spouse; leaves earnedIncome, unearnedIncome, totalIncome,
// totalAdjustments and adjustedGrossIncome in the return and
// incomeSectionState 1 when the user went through to the end, -1 when he
// left with Esc. Returns at once, unless in Review/Print mode, when the
// section is already complete. Never ends with NavKey 'B'. Returns
// totalIncome at the moment of return.
double RunIncomeInterview(IncomeStart start = IncomeStart::kFirstQuestion);

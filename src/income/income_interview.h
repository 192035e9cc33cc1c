// The income interview: every kind of income, the adjustments, and the
// totals up to adjusted gross income.
#pragma once

// Returns totalIncome at the moment of return.
double RunIncomeInterview();

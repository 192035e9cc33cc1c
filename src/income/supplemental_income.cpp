#include "income/supplemental_income.h"

// Not built yet: the entries and totals stay as they are.
void SupplementalIncomeInterview() {}

// Not built yet: nothing is shown.
void SupplementalIncomeSummary(double, double, double, double, double, double, double, double, double,
                               double, double, double) {}

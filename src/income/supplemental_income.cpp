#include "income/supplemental_income.h"

// Not built yet: the entries and totals stay as they are.
void SupplementalIncomeInterview() {}

// Not built yet: the totals on record.
RentalTotals ComputeRentalTotals(const TaxReturn& r, std::int16_t) {
    return {r.rentalIncome,          r.rentalLosses,          r.rentalLossCarryover,  r.otherPassiveIncome,
            r.otherPassiveLosses,    r.operatingLossCarryover, r.casualtyLossCarryover};
}

// Not built yet: nothing is shown.
void SupplementalIncomeSummary(double, double, double, double, double, double, double, double, double,
                               double, double, double) {}

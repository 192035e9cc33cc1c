// Supplemental income (Schedule E): rentals, royalties, partnerships.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

// Asks the rentals, royalties and partnership totals and stores their
// totals. Leaves NavKey 'B' when the user backs out of its first question.
void SupplementalIncomeInterview();

// The rental and passive totals formed from the entries of a return.
struct RentalTotals {
    double rentalIncome = 0;
    double rentalLosses = 0;
    double rentalLossCarryover = 0;
    double otherPassiveIncome = 0;
    double otherPassiveLosses = 0;
    double operatingLossCarryover = 0;
    double casualtyLossCarryover = 0;
};

// The totals of the rental and passive entries of `r`: mode 0 under the
// regular rules, mode 1 under the minimum tax rules (40-year straight-line
// depreciation for every rental). Reads only the entries; the caller
// decides where the totals go, so the minimum tax never rewrites the
// regular figures.
RentalTotals ComputeRentalTotals(const TaxReturn& r, std::int16_t mode);

// The SUPPLEMENTAL INCOME SUMMARY screen, from the figures given.
void SupplementalIncomeSummary(double rentalIncome, double rentalLosses, double priorYearRentalLoss,
                               double otherPassiveIncome, double otherPassiveLosses,
                               double allowablePassiveLoss, double nonpassiveIncome,
                               double supplementalIncome, double rentalLossCarryover,
                               double passiveLossCarryover, double operatingLossCarryover,
                               double casualtyLossCarryover);

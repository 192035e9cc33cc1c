// Supplemental income (Schedule E): rentals, royalties, partnerships.
#pragma once

// Asks the rentals, royalties and partnership totals and stores their
// totals. Leaves NavKey 'B' when the user backs out of its first question.
void SupplementalIncomeInterview();

// The SUPPLEMENTAL INCOME SUMMARY screen, from the figures given.
void SupplementalIncomeSummary(double rentalIncome, double rentalLosses, double priorYearRentalLoss,
                               double otherPassiveIncome, double otherPassiveLosses,
                               double allowablePassiveLoss, double nonpassiveIncome,
                               double supplementalIncome, double rentalLossCarryover,
                               double passiveLossCarryover, double operatingLossCarryover,
                               double casualtyLossCarryover);

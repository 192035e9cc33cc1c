// Supplemental income (Schedule E): rentals, royalties, partnerships.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

inline constexpr int kMaxRentals = 10;
inline constexpr int kMaxRoyalties = 10;

// Asks the rentals, royalties and partnership totals and stores their
// totals. Leaves NavKey 'B' when the user backs out of its first question
// or of the first rental's income.
void SupplementalIncomeInterview();

// What one rental adds, as the totals count it.
struct RentalResult {
    bool counted = false;         // rented 15 days or more: it counts at all
    bool vacationHome = false;    // personal use above the limit
    double expenses = 0;          // expenses other than depreciation (apportioned for a vacation home)
    double depreciation = 0;      // depreciation allowed
    double operatingCarryover = 0;  // vacation home: operating expenses not allowed
    double casualtyCarryover = 0;   // vacation home: casualty losses and depreciation not allowed
    double net = 0;               // income less expenses and depreciation; a loss limited to the amount at risk
    double atRiskDisallowed = 0;  // the loss over the amount at risk, not allowed this year (Form 6198)
};

// The rental and passive totals formed from the entries of a return.
struct RentalTotals {
    double rentalIncome = 0;
    double rentalLosses = 0;
    double rentalLossCarryover = 0;
    double otherPassiveIncome = 0;
    double otherPassiveLosses = 0;
    double operatingLossCarryover = 0;
    double casualtyLossCarryover = 0;
    // The rental losses over the amounts at risk, carried to next year.
    double atRiskLossCarryover = 0;
    // The rentals in the list (up to the first income of 0 or less) and
    // what each adds.
    int rentalCount = 0;
    RentalResult rentals[kMaxRentals];
};

// The totals of the rental and passive entries of `r`: mode 0 under the
// regular rules, mode 1 under the minimum tax rules (40-year straight-line
// depreciation for rentals placed in service after 1986; the regular
// deduction entered for older ones). Reads only the entries; the caller
// decides where the totals go, so the minimum tax never rewrites the
// regular figures.
RentalTotals ComputeRentalTotals(const TaxReturn& r, std::int16_t mode);

// Royalties net of expenses and depletion, up to the first royalty income
// of 0 or less, plus the nonpassive partnership income.
double ComputeNonpassiveIncome(const TaxReturn& r);

// Puts regular totals in the return's rental and passive fields, as the
// interview leaves them for the passive loss limitation.
void StoreRegularRentalTotals(TaxReturn& r, const RentalTotals& t);

// The fraction of the cost basis depreciated in the tax year: residential
// rental property under MACRS (27.5 years) and real property under the
// minimum tax (40 years), both straight line with the mid-month
// convention. Year in full, month 1..12.
double ResidentialMacrsRate(std::int16_t year, std::int16_t month);
double AmtRealPropertyRate(std::int16_t year, std::int16_t month);

// Personal use above the larger of 14 days and a tenth of the days
// rented makes a rental a vacation home.
int PersonalUseLimit(int daysRented);
// The personal days that count: never more than the year leaves beside
// the days rented.
int PersonalDaysCounted(int daysRented, int personalDays);
bool IsVacationHome(int daysRented, int personalDays);

// A vacation home's expenses within its rental income: taxes and interest
// by days rented over the year, operating expenses and then casualty
// losses with depreciation by days rented over all days used, each only
// up to the income left.
struct VacationHomeInputs {
    double income;
    int daysRented;
    int personalDays;
    double taxesInterest;
    double indirectExpenses;
    double operatingExpenses;
    double casualtyLosses;
    double depreciation;
};
struct VacationHomeResult {
    double expenses = 0;      // taxes, interest, indirect and allowed operating expenses
    double depreciation = 0;  // depreciation allowed
    double operatingCarryover = 0;
    double casualtyCarryover = 0;
};
VacationHomeResult ComputeVacationHome(const VacationHomeInputs& in);

// The SUPPLEMENTAL INCOME SUMMARY screen, from the figures given; not
// shown without supplemental income, nor with a total of 0 unless a loss
// is carried over to the next year. A rental loss the amount at risk
// limited is said on a line of its own, as a carryover.
void SupplementalIncomeSummary(double rentalIncome, double rentalLosses, double priorYearRentalLoss,
                               double otherPassiveIncome, double otherPassiveLosses,
                               double allowablePassiveLoss, double nonpassiveIncome,
                               double supplementalIncome, double rentalLossCarryover,
                               double passiveLossCarryover, double operatingLossCarryover,
                               double casualtyLossCarryover, double atRiskLossCarryover);

// The default of a rental's "AMOUNT you have AT RISK": the cost basis
// while the question was never answered (a landlord is at risk for what
// the property cost unless told otherwise), else the stored answer.
double AtRiskDefault(const TaxReturn& r, int rental);

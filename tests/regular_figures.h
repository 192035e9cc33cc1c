// A return's rentals entered as the supplemental income section stores
// them, and its regular figures formed from the entries as the income
// interview forms them, so that a test of the minimum tax starts from
// what a real run leaves behind.
#pragma once

#include <algorithm>

#include "data/tax_return.h"
#include "estimator/regular_tax.h"
#include "income/adjustments.h"
#include "income/income_interview.h"
#include "income/supplemental_income.h"
#include "shell/program_state.h"

// One rental, rented at fair rental all year by default.
struct RentalEntry {
    double income = 0;
    double expenses = 0;  // other than depreciation
    double costBasis = 0;
    int yearPlaced = 1990;
    int monthPlaced = 1;
    double atRisk = 0;
    int daysRented = 365;
    int personalDays = 0;
    char activeParticipation = 'Y';
};

inline void EnterRental(TaxReturn& r, int i, const RentalEntry& e) {
    r.answerSupplementalIncome = 'Y';
    r.rentalPropertyIncome[i] = e.income;
    r.rentalExpenses[i] = e.expenses;
    r.rentalCostBasis[i] = e.costBasis;
    r.rentalYearPlaced[i] = e.yearPlaced;
    r.rentalMonthPlaced[i] = e.monthPlaced;
    r.rentalAtRisk[i] = e.atRisk;
    r.rentalDaysRented[i] = static_cast<std::int16_t>(e.daysRented);
    r.rentalPersonalDays[i] = static_cast<std::int16_t>(e.personalDays);
    r.answerActiveParticipation[i] = e.activeParticipation;
}

// The regular rental and passive totals, the passive loss limitation (a
// married person filing separately with a rental loss is asked whether
// the spouses lived together), total income and AGI; then the schedule
// tax on AGI less the deduction on record and one exemption.
inline void FormRegularFigures() {
    TaxReturn& r = Rec();
    StoreRegularRentalTotals(r, ComputeRentalTotals(r, 0));
    r.nonpassiveIncome = r.answerSupplementalIncome == 'Y' ? ComputeNonpassiveIncome(r) : 0;
    r.totalAdjustments = ComputeTotalAdjustments(r);
    FormIncomeTotals(ComputeBaseUnearnedIncome(r));
    r.adjustedGrossIncome = r.totalIncome - r.totalAdjustments;
    r.scheduleTax = TaxOnSchedule(std::max(0.0, r.adjustedGrossIncome - r.deduction - 2350));
}

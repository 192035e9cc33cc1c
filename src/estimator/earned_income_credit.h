// The earned income credit (Schedule EIC): the basic credit, the health
// insurance credit and the extra credit for a child born in the tax year.
#pragma once

#include "data/tax_return.h"

// The earliest year of birth the children's questions take.
inline constexpr int kEarliestBirthYear = 1900;

// Asks the qualification, the children's years of birth and the health
// insurance, and sets earnedIncomeCredit (a payment, as it is refundable).
void EarnedIncomeCreditSection();

// --- The arithmetic, as plain functions ---

// The credit for an amount, read off the curve that rises from 0 to
// maximum over the first 7750, stays flat to 12200 and falls back to 0 at
// 23050; an adjusted gross income above the start of the phase-out takes
// the curve's value there when that is smaller. Nothing at an amount or an
// income of 23050 or more.
double EicCurve(double amount, double maximum, double adjustedGrossIncome);

// The same with the return's adjustedGrossIncome.
double EicCurve(double amount, double maximum);

// Earned income for the credit: earned income without alimony, with the
// nontaxable earned income, less half of the self-employment tax.
double ComputeEicEarnedIncome(const TaxReturn& r);

struct EicInputs {
    double eicEarnedIncome = 0;
    double adjustedGrossIncome = 0;
    bool twoOrMoreChildren = false;
    bool childBornThisYear = false;
    bool careClaimedForChild = false;  // no extra credit then
    double healthInsurancePaid = 0;
};
struct EarnedIncomeCredit {
    double basic = 0;
    double health = 0;
    double extra = 0;
    double total = 0;
};
EarnedIncomeCredit ComputeEarnedIncomeCredit(const EicInputs& in);

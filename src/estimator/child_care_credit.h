// The child and dependent care credit (Form 2441).
#pragma once

// Asks the expenses paid and, through the qualifying persons question,
// each spouse's earned income; sets childCareCredit. Leaves NavKey 'B'
// when the user backs out of its first question.
void ComputeChildCareCredit();

// --- The arithmetic, as plain functions ---

// The credit rate: 30% at an adjusted gross income of 10000 or less,
// one point less for every started 2000 above it, 20% above 28000.
double ChildCareCreditRate(double adjustedGrossIncome);

struct ChildCareInputs {
    double expensesPaid = 0;
    double expenseLimit = 0;      // 2400 or 4800
    double excludedBenefits = 0;  // employer benefits excluded from income
    double taxpayerEarned = 0;    // earned income for the care rules
    double spouseEarned = 0;      // counted on a joint return only
    bool joint = false;
    double adjustedGrossIncome = 0;
    double regularTax = 0;
    double tentativeMinimumTax = 0;
    int qualifyingPersonCount = 0;
};
struct ChildCareCredit {
    double beforeLimitation = 0;
    double allowed = 0;
};
// The expenses allowed are the expenses paid up to the limit less the
// excluded benefits, and not above the earned income of either spouse;
// the credit is limited to the regular tax less the tentative minimum
// tax. Neither the expenses allowed nor the credit is ever below 0.
ChildCareCredit ComputeChildCareCreditAmounts(const ChildCareInputs& in);

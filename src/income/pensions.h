// Pensions and annuities: the taxable part of each pension, by the
// Simplified General Rule when the employee had a cost in the plan.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

// Expected number of monthly payments by the retiree's age at the annuity
// starting date. Each band's lower age belongs to the band below it:
// exactly 55 gives 300, exactly 60 gives 260.
int ExpectedPayments(double startAge);

// One pension under the Simplified General Rule.
struct SimplifiedRuleInputs {
    double amount = 0;               // received this year
    double cost = 0;                 // cost in the plan at the starting date
    double startAge = 0;             // retiree age at the starting date
    int monthsPaid = 0;              // months paid this year, 0..12
    bool startedAfter1986 = false;   // the recovery is limited to the cost
    double costRecoveredBefore = 0;  // recovered tax free after 1986, before this year
};
struct SimplifiedRuleResult {
    double exclusion = 0;       // cost recovered tax free this year
    double taxable = 0;         // the amount less the exclusion, never below 0
    double carriedForward = 0;  // cost recovered so far, for next year's entry
};
// The cost spread evenly over the expected payments, for the months paid.
// A starting date after 1986 limits the exclusion to the cost not yet
// recovered; one before 1987 goes on excluding after the whole cost is
// back. The exclusion is never negative, so nothing more than the amount
// received is ever taxed.
SimplifiedRuleResult ComputeSimplifiedGeneralRule(const SimplifiedRuleInputs& in);

// What "Taxable amount if determined?" offers for pension i: the amount
// the user typed there, or 0 (the rule runs again) when the stored figure
// is one the program figured.
double TaxableAmountOffered(const TaxReturn& r, int i);

// Sets pensionTaxableAmount[i] for pension i (0..4), whose amount the
// income interview has just asked. Leaves NavKey 'B' when the user backs
// out of its first question or its closing pause.
void AskPensionCost(std::int16_t i);

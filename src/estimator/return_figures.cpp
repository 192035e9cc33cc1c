/*
 * Builds a return's seventeen labelled figures in the order of kReturnFigureNames: the stored
 * summary amounts, the credits and balance figured from the return, then the three next-$100 rates
 * from the NextDollar steps. A step that could not be figured becomes not-a-number rather than 0.
 */
#include "estimator/return_figures.h"

#include <cmath>

#include "estimator/tax_summary.h"

namespace {

// A marginal rate, or not a number when it could not be figured.
double RateOf(const StepCost& cost) { return cost.figured ? cost.Rate() : std::nan(""); }

}  // namespace

std::array<ReturnFigure, kReturnFigures> ReturnFigures(const TaxReturn& r, const NextDollar& next) {
    // The filing status is cast to double so every entry fits one value field, and the
    // self-employment tax adds the taxpayer's and the spouse's.
    return {{
        {"Filing status", static_cast<double>(r.filingStatus)},
        {"Adjusted gross income", r.adjustedGrossIncome},
        {"Deduction", r.deduction},
        {"Exemptions", r.exemptionAmount},
        {"Taxable income", r.taxableIncome},
        {"Regular tax", r.regularTax},
        {"Self-employment tax", r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse]},
        {"Alternative minimum tax", r.alternativeMinimumTax},
        {"Credits", IncomeTaxCredits(r)},
        {"Earned income credit", r.earnedIncomeCredit},
        {"Total tax", r.totalTax},
        {"Payments", r.payments},
        {"Balance (due; refund -)", OwedAfterPayments(r)},
        {"Top marginal rate", r.topMarginalRate},
        {"Next $100 of wages", RateOf(next.wages)},
        {"Next $100 of interest", RateOf(next.interest)},
        {"Next $100 of long-term gain", RateOf(next.longTermGain)},
    }};
}

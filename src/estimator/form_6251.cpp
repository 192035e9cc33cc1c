#include "estimator/form_6251.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "income/income_interview.h"

namespace K = TaxYearConstants;

namespace {

// The row of AmtExemption and AmtPhaseoutThreshold: 0 married filing
// jointly and widow(er), 1 married filing separately, 2 single and head
// of household.
int AmtRow(int filingStatus) {
    switch (filingStatus) {
    case 2:
    case 5: return 0;
    case 3: return 1;
    default: return 2;
    }
}

}  // namespace

bool ItemizedDeductionsUsed(double itemizedDeductions, double standardDeduction) {
    return itemizedDeductions > standardDeduction;
}

double DeductionAddBack(double amtItemizedAdjustment, double itemizedDeductions, double standardDeduction) {
    return ItemizedDeductionsUsed(itemizedDeductions, standardDeduction) ? amtItemizedAdjustment : standardDeduction;
}

double RegularModifiedIncome(const TaxReturn& r) {
    // The figure the income interview's last limitation saw: it runs on
    // the base unearned income with the taxable IRA distributions (0 when
    // there is no IRA), before the supplemental income goes in.
    TaxReturn seen = r;
    seen.unearnedIncome =
        ComputeBaseUnearnedIncome(r) + r.taxableIraDistributions[0] + r.taxableIraDistributions[1];
    return ModifiedIncomeForAllowance(seen);
}

PassiveLossInputs MinimumTaxPassiveInputs(const TaxReturn& r, const RentalTotals& totals,
                                          const PassiveAdjustments& a) {
    PassiveLossInputs in;
    in.hasSupplementalIncome = r.answerSupplementalIncome == 'Y';
    in.activeRentalIncome = totals.rentalIncome;
    in.activeRentalLosses = totals.rentalLosses - a.rentalAdjustments - a.rentalPreferences;
    in.priorRentalLoss = r.priorYearRentalLoss;
    in.passiveIncome = totals.otherPassiveIncome;
    in.passiveLosses = totals.otherPassiveLosses - a.passiveAdjustments - a.passivePreferences;
    in.nonpassiveIncome = ComputeNonpassiveIncome(r);
    in.modifiedIncome = RegularModifiedIncome(r);
    in.limits = SpecialAllowanceLimits(r.filingStatus, r.answerLivedWithSpouse);
    return in;
}

PassiveLossResult ComputeMinimumTaxPassiveActivities(const TaxReturn& r, const PassiveAdjustments& a) {
    return ComputePassiveActivityLoss(MinimumTaxPassiveInputs(r, ComputeRentalTotals(r, 1), a));
}

double PassiveActivitiesAdjustment(double amtSupplementalIncome, double supplementalIncome) {
    return amtSupplementalIncome - supplementalIncome;
}

double SeparateFilerIncomeIncrease(double amtIncome) {
    const double exemption = K::AmtExemption[1];
    const double start = K::AmtPhaseoutThreshold[1] + 4 * exemption;
    if (!(amtIncome > start)) return 0;
    return std::min((amtIncome - start) / 4, exemption);
}

double AmtExemptionAfterPhaseout(int filingStatus, double amtIncome) {
    if (!K::IsFilingStatus(filingStatus)) return 0;
    const int row = AmtRow(filingStatus);
    const double reduction = std::max(0.0, (amtIncome - K::AmtPhaseoutThreshold[row]) * 0.25);
    return std::max(0.0, K::AmtExemption[row] - reduction);
}

double ChildAmtExemption(double exemption, double earnedIncome, double parentsExcessAmtExemption) {
    return std::min(exemption, earnedIncome + std::max(parentsExcessAmtExemption, 1000.0));
}

double TentativeTaxOnExcess(double excess, int filingStatus) {
    const double rateBreak = filingStatus == kMarriedSeparate ? K::AmtRateBreak / 2 : K::AmtRateBreak;
    double tax = excess * 0.26;
    if (excess > rateBreak) tax += (excess - rateBreak) * 0.02;
    return tax;
}

double TentativeMinimumTaxBeforeForeignCredit(const TaxReturn& r) {
    const double credit = std::max(0.0, r.foreignTaxCredit);
    if (r.tentativeMinimumTax > 0) return r.tentativeMinimumTax + credit;
    if (credit <= 0 || !(r.amtIncome > 0)) return 0;
    const double excess = std::max(0.0, r.amtIncome - AmtExemptionAfterPhaseout(r.filingStatus, r.amtIncome));
    return std::min(credit, TentativeTaxOnExcess(excess, r.filingStatus));
}

MinimumTaxResult ComputeAlternativeMinimumTax(const MinimumTaxFacts& f) {
    MinimumTaxResult out;
    out.totalAdjustments =
        f.deductionAddBack + f.nonpassiveAdjustments - f.taxableStateRefund + f.passiveActivities;
    out.totalPreferences = f.nonpassivePreferences;
    // The add-back counts the items before the limitation; the limitation
    // comes off only when those limited deductions were the ones taken.
    const double limitation = f.itemizedDeductionsUsed ? f.itemizedLimitation : 0;
    // The energy preference deduction was repealed for years after 1992:
    // an amount a return still holds takes nothing off.
    out.amtIncome = f.adjustedGrossIncome - f.deduction + f.netOperatingLoss - limitation + out.totalAdjustments +
                    out.totalPreferences;
    // A status outside 1..5 has no exemption row and no regular schedule
    // either: no minimum tax against a regular tax of 0.
    if (!(out.amtIncome > 0) || !K::IsFilingStatus(f.filingStatus)) return out;
    if (f.filingStatus == kMarriedSeparate) out.amtIncome += SeparateFilerIncomeIncrease(out.amtIncome);
    out.exemption = AmtExemptionAfterPhaseout(f.filingStatus, out.amtIncome);
    if (f.childOfParents)
        out.exemption = ChildAmtExemption(out.exemption, f.earnedIncome, f.parentsExcessAmtExemption);
    const double excess = std::max(0.0, out.amtIncome - out.exemption);
    // The credit cannot take the tentative minimum tax below 0: a negative
    // one would widen the room of every credit measured against it.
    out.tentativeMinimumTax = std::max(0.0, TentativeTaxOnExcess(excess, f.filingStatus) - f.foreignTaxCredit);
    out.alternativeMinimumTax = std::max(0.0, out.tentativeMinimumTax - f.regularTax);
    return out;
}

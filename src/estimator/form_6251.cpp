#include "estimator/form_6251.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "income/income_interview.h"


namespace {

// The row of AmtExemption and AmtPhaseoutThreshold: 0 married filing
// jointly and widow(er), 1 married filing separately, 2 single and head
// of household.
int AmtRow(int filingStatus) {
    switch (filingStatus) {
    case kMarriedJoint:
    case kQualifyingWidow: return 0;
    case kMarriedSeparate: return 1;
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
    const double exemption = Law().AmtExemption[1];
    // The exemption a separate filer does not have to lose is income:
    // from where the phase-out would have taken it all.
    const double rate = Law().AmtExemptionPhaseoutRate;
    const double start = Law().AmtPhaseoutThreshold[1] + exemption / rate;
    if (!(amtIncome > start)) return 0;
    return std::min((amtIncome - start) * rate, exemption);
}

double AmtExemptionAfterPhaseout(int filingStatus, double amtIncome) {
    if (!IsFilingStatus(filingStatus)) return 0;
    const int row = AmtRow(filingStatus);
    const double reduction = std::max(0.0, (amtIncome - Law().AmtPhaseoutThreshold[row]) * Law().AmtExemptionPhaseoutRate);
    return std::max(0.0, Law().AmtExemption[row] - reduction);
}

double ChildAmtExemption(double exemption, double earnedIncome, double parentsExcessAmtExemption) {
    return std::min(exemption, earnedIncome + std::max(parentsExcessAmtExemption, Law().ChildAmtExemptionFloor));
}

double TentativeTaxOnExcess(double excess, int filingStatus) {
    const double rateBreak = filingStatus == kMarriedSeparate ? Law().AmtRateBreak / 2 : Law().AmtRateBreak;
    double tax = excess * Law().AmtRate;
    if (excess > rateBreak) tax += (excess - rateBreak) * Law().AmtRateIncrease;
    return tax;
}

double AmtForeignTaxCredit(double foreignTaxCredit, double tentativeBeforeCredit) {
    const double limit = std::max(0.0, tentativeBeforeCredit) * Law().AmtForeignTaxCreditLimitRate;
    return std::clamp(foreignTaxCredit, 0.0, limit);
}

double RegularTaxLessForeignCredit(double regularTax, double foreignTaxCredit) {
    return std::max(0.0, regularTax - std::max(0.0, foreignTaxCredit));
}

double TentativeMinimumTaxBeforeForeignCredit(const TaxReturn& r) {
    const double after = r.tentativeMinimumTax;
    if (!(after > 0)) return 0;
    // Where the credit was held to 90%, the one on record is the tenth
    // left; otherwise the whole credit came off it.
    const double credit = std::max(0.0, r.foreignTaxCredit);
    const double leftTenth = 1 - Law().AmtForeignTaxCreditLimitRate;
    return std::min(after + credit, after / leftTenth);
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
    if (!(out.amtIncome > 0) || !IsFilingStatus(f.filingStatus)) return out;
    if (f.filingStatus == kMarriedSeparate) out.amtIncome += SeparateFilerIncomeIncrease(out.amtIncome);
    out.exemption = AmtExemptionAfterPhaseout(f.filingStatus, out.amtIncome);
    if (f.childOfParents)
        out.exemption = ChildAmtExemption(out.exemption, f.earnedIncome, f.parentsExcessAmtExemption);
    const double excess = std::max(0.0, out.amtIncome - out.exemption);
    // The credit takes at most 90% of the tax (IRC 59(a)(2)): it never
    // takes the tentative minimum tax below a tenth of itself.
    const double tentative = TentativeTaxOnExcess(excess, f.filingStatus);
    out.foreignTaxCredit = AmtForeignTaxCredit(f.foreignTaxCredit, tentative);
    out.tentativeMinimumTax = tentative - out.foreignTaxCredit;
    out.alternativeMinimumTax = std::max(0.0, out.tentativeMinimumTax - std::max(0.0, f.regularTax));
    return out;
}

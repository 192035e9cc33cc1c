/*
 * Computes the Series EE bond exclusion, the taxable share of social security benefits and the
 * taxable state refund. Each rule is a function of an inputs struct and the Law() tables. A
 * wrapper fills that struct from the record returned by Rec() and stores the result there.
 * ComputeEeBondExclusion and ComputeTaxableSocialSecurity do nothing while Esc is pending, and
 * only ComputeTaxableSocialSecurity may ask a question.
 */
#include "income/investment_income.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

double ComputeExcludableBondInterest(const EeBondInputs& in) {
    // Married filing separately may not exclude bond interest; without
    // interest there is none to exclude, whatever bond answers are stored.
    if (in.filingStatus == kMarriedSeparate || in.taxableInterest <= 0 || in.faceValue <= 0) return 0;
    // Expenses paid from nontaxable education benefits do not count; with none left there is no
    // exclusion.
    const double netExpenses = in.qualifiedExpenses - in.educationBenefits;
    if (netExpenses <= 0) return 0;
    // Proceeds less the face value's issue price (half of it) is the
    // interest part.
    const double interest = in.proceeds - in.faceValue / 2;
    // Only the share of the proceeds spent on net expenses is excludable.
    const double ratio = in.proceeds > netExpenses ? netExpenses / in.proceeds : 1;
    // Example: proceeds of 6000 from bonds with a face value of 8000 give interest of 2000. Net
    // expenses of 3000 give a ratio of 0.5 and an excludable 1000, before the phase-out.
    const double excludable = interest * ratio;
    const bool joint = in.filingStatus == kMarriedJoint;
    // Only married filing jointly takes column 1; every other status, a qualifying widow(er)
    // included, takes column 0.
    const double start = Law().EeBondPhaseoutStart[joint ? 1 : 0];
    const double end = Law().EeBondPhaseoutEnd[joint ? 1 : 0];
    const double width = end - start;
    // Testing the end first also keeps width above zero at the division, since any income that
    // reaches it lies strictly between start and end.
    if (in.modifiedAgi >= end) return 0;
    // The reduction is linear: income halfway between start and end removes half, so the 1000
    // above becomes 500.
    const double reduction = in.modifiedAgi > start ? excludable * (in.modifiedAgi - start) / width : 0;
    return excludable - reduction;
}

void ComputeEeBondExclusion() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    // The modified AGI is whatever totalIncome and totalAdjustments hold at the call.
    // FormIncomeTotals calls this after the taxable benefits are already in totalIncome.
    r.eeBondExclusion = ComputeExcludableBondInterest({r.filingStatus, r.taxableInterest, r.eeBondFaceValue,
                                                       r.eeBondQualifiedExpenses, r.eeBondEducationBenefits,
                                                       r.eeBondProceeds, r.totalIncome - r.totalAdjustments});
}

double ComputeTaxableBenefits(const BenefitInputs& in) {
    if (in.benefits <= 0) return 0;
    const double share = Law().SocialSecurityTaxableShare;
    const double halfBenefits = in.benefits * share;
    // Example with a share of one half: benefits of 10000, income of 25000, no exempt interest or
    // adjustments, and a base of 25000 give provisional income of 30000 and an excess of 5000. The
    // taxable part is min(5000, 2500) = 2500.
    const double provisional = halfBenefits + in.income + in.taxExemptInterest - in.adjustments;
    const double excess = provisional - in.baseAmount;
    if (excess <= 0) return 0;
    return std::min(halfBenefits, excess * share);
}

double BenefitBaseAmount(int filingStatus, bool livedWithSpouse) {
    if (filingStatus == kMarriedJoint) return Law().SocialSecurityBaseAmount[1];
    // A spouse filing separately who lived with the other spouse has no base amount, so any
    // positive provisional income is taxed.
    if (filingStatus == kMarriedSeparate && livedWithSpouse) return 0;
    return Law().SocialSecurityBaseAmount[0];
}

double ComputeTaxableSocialSecurity(double income) {
    TaxReturn& r = Rec();
    // With Esc pending, the stored figure is returned without asking. Otherwise it is cleared
    // first, so every early return below leaves it at 0.
    if (Escaped()) return r.taxableSocialSecurity;
    r.taxableSocialSecurity = 0;
    if (r.socialSecurityBenefits <= 0) return 0;
    if (r.filingStatus == kMarriedSeparate) {
        // The base amount depends on the answer; ask until there is one.
        for (;;) {
            Con().Printf("\r\n\n Did you live with your spouse at ANY time in %d?", kTaxYear);
            const int answer = AskYesNo(kClearScreen, r.answerLivedWithSpouse);
            if (answer == 'Y' || answer == 'N') break;
            // 'B' or Esc leaves the benefits untaxed on this pass. Any other answer that is
            // neither Y nor N is reported and asked again.
            if (Escaped() || BackedUp()) return 0;
            ReportInsufficientData();
        }
    }
    r.taxableSocialSecurity = ComputeTaxableBenefits({r.socialSecurityBenefits, income, r.taxExemptInterest,
                                                      r.totalAdjustments,
                                                      BenefitBaseAmount(r.filingStatus, r.answerLivedWithSpouse == 'Y')});
    return r.taxableSocialSecurity;
}

double ComputeTaxableRefund(const RefundInputs& in) {
    if (in.refund <= 0) return 0;
    // Example: a refund of 800, prior itemized deductions of 6000, a prior standard deduction of
    // 5000 and one item at 700 allow 5700. The excess of 300 is taxable, never more than the
    // refund itself.
    const double allowed = in.itemCount * in.additionalAmount + in.priorStandardDeduction;
    const double excess = std::max(0.0, in.priorItemizedDeductions - allowed);
    return std::min(in.refund, excess);
}

PriorYearDeduction PriorYearDeductionFor(int filingStatus) {
    const TaxLaw& law = Law();
    // Columns of PriorYearStandardDeduction: 1 for joint and widow(er), 2 for separate, 3 for head
    // of household, and 0 for every other status.
    switch (filingStatus) {
    case kMarriedJoint:
    case kQualifyingWidow:
        return {law.PriorYearStandardDeduction[1], law.AgedBlindAddMarried};
    case kMarriedSeparate:
        return {law.PriorYearStandardDeduction[2], law.AgedBlindAddMarried};
    case kHeadOfHousehold:
        return {law.PriorYearStandardDeduction[3], law.AgedBlindAddUnmarried};
    default:
        return {law.PriorYearStandardDeduction[0], law.AgedBlindAddUnmarried};
    }
}

int CountAgeBlindItems(const TaxReturn& r) {
    int count = (r.age65[0] == 1) + (r.blind[0] == 1);
    // A qualifying widow(er) counts as married here, so the spouse's flags are added for that
    // status too; each comparison adds 0 or 1.
    const bool married = r.filingStatus == kMarriedJoint || r.filingStatus == kMarriedSeparate || r.filingStatus == kQualifyingWidow;
    if (married) count += (r.age65[1] == 1) + (r.blind[1] == 1);
    return count;
}

// The refund and last year's itemized deductions come from the record. The caller supplies the
// standard deduction, the additional amount and the item count, which PriorYearDeductionFor and
// CountAgeBlindItems produce.
void ComputeTaxableStateRefund(double priorStandardDeduction, double additionalAmount, std::int16_t itemCount) {
    TaxReturn& r = Rec();
    r.taxableStateRefund = ComputeTaxableRefund(
        {r.stateTaxRefund, r.priorYearItemizedDeductions, priorStandardDeduction, additionalAmount, itemCount});
}

#include "income/investment_income.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// Widths of the EE bond phase-out ranges.
constexpr double kEeBondPhaseoutWidthSingle = 15000;
constexpr double kEeBondPhaseoutWidthJoint = 30000;
// Base amounts of the benefits worksheet.
constexpr double kBenefitBaseSingle = 25000;
constexpr double kBenefitBaseJoint = 32000;

}  // namespace

double ComputeExcludableBondInterest(const EeBondInputs& in) {
    using namespace TaxYearConstants;
    // Married filing separately may not exclude bond interest; without
    // interest there is none to exclude, whatever bond answers are stored.
    if (in.filingStatus == kMarriedSeparate || in.taxableInterest <= 0 || in.faceValue <= 0) return 0;
    const double netExpenses = in.qualifiedExpenses - in.educationBenefits;
    if (netExpenses <= 0) return 0;
    // Proceeds less the face value's issue price (half of it) is the
    // interest part.
    const double interest = in.proceeds - in.faceValue / 2;
    // Only the share of the proceeds spent on net expenses is excludable.
    const double ratio = in.proceeds > netExpenses ? netExpenses / in.proceeds : 1;
    const double excludable = interest * ratio;
    const bool joint = in.filingStatus == kMarriedJoint;
    const double start = EeBondPhaseoutStart[joint ? 1 : 0];
    const double end = EeBondPhaseoutEnd[joint ? 1 : 0];
    const double width = joint ? kEeBondPhaseoutWidthJoint : kEeBondPhaseoutWidthSingle;
    if (in.modifiedAgi >= end) return 0;
    const double reduction = in.modifiedAgi > start ? excludable * (in.modifiedAgi - start) / width : 0;
    return excludable - reduction;
}

void ComputeEeBondExclusion() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    r.eeBondExclusion = ComputeExcludableBondInterest({r.filingStatus, r.taxableInterest, r.eeBondFaceValue,
                                                       r.eeBondQualifiedExpenses, r.eeBondEducationBenefits,
                                                       r.eeBondProceeds, r.totalIncome - r.totalAdjustments});
}

double ComputeTaxableBenefits(const BenefitInputs& in) {
    if (in.benefits <= 0) return 0;
    const double halfBenefits = in.benefits / 2;
    const double provisional = halfBenefits + in.income + in.taxExemptInterest - in.adjustments;
    const double excess = provisional - in.baseAmount;
    if (excess <= 0) return 0;
    return std::min(halfBenefits, excess / 2);
}

double BenefitBaseAmount(int filingStatus, bool livedWithSpouse) {
    if (filingStatus == kMarriedJoint) return kBenefitBaseJoint;
    if (filingStatus == kMarriedSeparate && livedWithSpouse) return 0;
    return kBenefitBaseSingle;
}

double ComputeTaxableSocialSecurity(double income) {
    TaxReturn& r = Rec();
    if (Escaped()) return r.taxableSocialSecurity;
    r.taxableSocialSecurity = 0;
    if (r.socialSecurityBenefits <= 0) return 0;
    if (r.filingStatus == kMarriedSeparate) {
        // The base amount depends on the answer; ask until there is one.
        for (;;) {
            Con().Printf("\r\n\n Did you live with your spouse at ANY time in %d?", kTaxYear);
            const int answer = AskYesNo(kClearScreen, r.answerLivedWithSpouse);
            if (answer == 'Y' || answer == 'N') break;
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
    const double allowed = in.itemCount * in.additionalAmount + in.priorStandardDeduction;
    const double excess = std::max(0.0, in.priorItemizedDeductions - allowed);
    return std::min(in.refund, excess);
}

PriorYearDeduction PriorYearDeductionFor(int filingStatus) {
    using namespace TaxYearConstants;
    switch (filingStatus) {
    case 2:
    case 5:
        return {PriorYearStandardDeduction[1], AgedBlindAddMarried};
    case 3:
        return {PriorYearStandardDeduction[2], AgedBlindAddMarried};
    case 4:
        return {PriorYearStandardDeduction[3], AgedBlindAddUnmarried};
    default:
        return {PriorYearStandardDeduction[0], AgedBlindAddUnmarried};
    }
}

int CountAgeBlindItems(const TaxReturn& r) {
    int count = (r.age65[0] == 1) + (r.blind[0] == 1);
    const bool married = r.filingStatus == kMarriedJoint || r.filingStatus == kMarriedSeparate || r.filingStatus == kQualifyingWidow;
    if (married) count += (r.age65[1] == 1) + (r.blind[1] == 1);
    return count;
}

void ComputeTaxableStateRefund(double priorStandardDeduction, double additionalAmount, std::int16_t itemCount) {
    TaxReturn& r = Rec();
    r.taxableStateRefund = ComputeTaxableRefund(
        {r.stateTaxRefund, r.priorYearItemizedDeductions, priorStandardDeduction, additionalAmount, itemCount});
}

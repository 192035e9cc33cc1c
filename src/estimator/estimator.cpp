#include "estimator/estimator.h"

#include "data/tax_year_constants.h"
#include "estimator/child_care_credit.h"
#include "estimator/deductions.h"
#include "estimator/earned_income_credit.h"
#include "estimator/elderly_credit.h"
#include "estimator/form_8615.h"
#include "estimator/minimum_tax.h"
#include "estimator/mortgage_credit.h"
#include "estimator/other_credits.h"
#include "estimator/payments.h"
#include "estimator/regular_tax.h"
#include "estimator/standard_deduction.h"
#include "income/unsaved_figures.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/dependency.h"

namespace {

// The steps of the estimator in their fixed order: each credit is
// limited by the tax left after the ones before it. A 'B' at the end of a
// step goes back one step (the capital gains step goes back to the
// deductions, the minimum tax to the additional taxes).
enum EstimatorStep {
    kDeductions,
    kCapitalGains,
    kChildsTaxAtParentsRate,
    kAdditionalTaxes,
    kMinimumTax,
    kChildCareCredit,
    kElderlyCredit,
    kMortgageCreditStep,
    kForeignTaxCredit,
    kOtherCredits,
    kPriorYearMinimumTaxCredit,
    kEarnedIncomeCredit,
    kPayments,
    kEstimatorDone,
};

// The foreign tax credit, asked after the minimum tax that it reduces: a
// credit changed here figures the minimum tax again and shows its summary
// again before the credits after it take their room, so that one run
// gives the figures. 'B' at that summary asks the credit again.
void ForeignTaxCredit() {
    TaxReturn& r = Rec();
    for (;;) {
        const double used = r.foreignTaxCredit;
        ForeignTaxCreditSection();
        if (BackedUp() || Escaped() || r.foreignTaxCredit == used) return;
        RefigureMinimumTaxForForeignCredit();
        if (!BackedUp()) return;
    }
}

void RunSection(EstimatorStep step) {
    switch (step) {
    case kMinimumTax: AlternativeMinimumTaxSection(); break;
    case kChildCareCredit: ComputeChildCareCredit(); break;
    case kElderlyCredit: ElderlyCreditSection(); break;
    case kMortgageCreditStep: MortgageInterestCreditSection(Rec().answerItemize); break;
    case kForeignTaxCredit: ForeignTaxCredit(); break;
    case kOtherCredits: OtherCreditsSection(); break;
    case kPriorYearMinimumTaxCredit: PriorYearMinimumTaxCreditSection(); break;
    case kEarnedIncomeCredit: EarnedIncomeCreditSection(); break;
    case kPayments: PaymentsSection(); break;
    default: break;
    }
}

// Exemptions, taxable income and the tax by the rate schedule.
void ExemptionsAndScheduleTax(double incomeBeforeExemptions) {
    TaxReturn& r = Rec();
    const double exemptionAmount = DependentsAndExemptions();
    r.taxableIncome = ComputeTaxableIncome(incomeBeforeExemptions, exemptionAmount);
    r.scheduleTax = TaxOnSchedule(r.taxableIncome);
}

// The 28% maximum rate on net capital gain, the loss carryovers to the
// next year, and the capital gains summary.
void CapitalGains(double incomeBeforeExemptions) {
    TaxReturn& r = Rec();
    const ProgramState& s = State();
    // The schedule's tax and rate unless the maximum rate applies; also
    // undoes Form 8615's figures when its summary backs up to here.
    const ScheduleTax own = OwnRatesTax(r);
    r.scheduleTax = own.tax;
    r.topMarginalRate = own.topMarginalRate;
    CapitalLossInputs in;
    in.taxableIncome = r.taxableIncome;
    in.incomeBeforeExemptions = incomeBeforeExemptions;
    in.netShortTermGain = s.netShortTermGain;
    in.netLongTermGain = s.netLongTermGain;
    in.capitalGainAllowed = r.capitalGainAllowed;
    const LossCarryovers out = ComputeLossCarryovers(in);
    // The prior-year carryovers were subtracted in forming the net
    // figures; the first line of each block is the year's own result.
    FormatSummary(
        "\r\n\n       CAPITAL GAINS SUMMARY\r\n\n"
        "       %d Short-Term Gain/Loss         %8.0lf\r\n"
        "       Loss Carryover from %d          %8.0lf\r\n"
        "       Net %d Short-Term Gain/Loss     %8.0lf\r\n"
        "       Loss Carryover to   %d          %8.0lf\r\n\n"
        "       %d Long-Term Gain/Loss          %8.0lf\r\n"
        "       Loss Carryover from %d          %8.0lf\r\n"
        "       Net %d Long-Term Gain/Loss      %8.0lf\r\n"
        "       Loss Carryover to   %d          %8.0lf\r\n\n"
        "       Net %d Gain/Loss allowed        %8.0lf",
        kTaxYear, s.netShortTermGain + r.shortTermLossCarryover, kTaxYear - 1, r.shortTermLossCarryover, kTaxYear,
        s.netShortTermGain, kTaxYear + 1, out.shortTerm, kTaxYear, s.netLongTermGain + r.longTermLossCarryover,
        kTaxYear - 1, r.longTermLossCarryover, kTaxYear, s.netLongTermGain, kTaxYear + 1, out.longTerm, kTaxYear,
        r.capitalGainAllowed);
    DisplaySummary(14);
}

// The additional taxes of Forms 4970 and 4972, and the regular tax.
// Returns the next step.
EstimatorStep AdditionalTaxes() {
    TaxReturn& r = Rec();
    ShowTitle("\r\n ADDITIONAL TAXES from Forms 4970 and 4972");
    Con().Write(
        "\r\n\n Enter additional taxes from Form 4970 - Tax on Accumulation Distribution\r\n"
        " of Trusts:");
    r.form4970Tax = AskAmount(r.form4970Tax);
    if (BackedUp()) return kChildsTaxAtParentsRate;
    Con().Write("\r\n\n Enter additional taxes from Form 4972 - Tax on Lump-Sum Distributions:");
    r.form4972Tax = AskAmount(r.form4972Tax);
    if (BackedUp()) return kAdditionalTaxes;
    r.regularTax = r.scheduleTax + r.form4970Tax + r.form4972Tax;
    return kMinimumTax;
}

}  // namespace

void RunEstimator() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // The return may have been loaded, or its sections not run in this
    // program run: tax it on its own entries.
    RefreshDerivedFigures();
    ShowTitle("\r\n Fiscalio ESTIMATE:\r\n\n");
    // Income after the deduction, kept for the capital loss carryovers.
    double incomeBeforeExemptions = 0;
    EstimatorStep step = kDeductions;
    while (step != kEstimatorDone) {
        switch (step) {
        case kDeductions: {
            incomeBeforeExemptions = r.adjustedGrossIncome - DeductionsSection();
            if (BackedUp()) return;
            const std::int16_t status = r.filingStatus;
            ExemptionsAndScheduleTax(incomeBeforeExemptions);
            // A qualifying widow(er) with no dependents may settle a new
            // filing status in the exemptions: the deduction was taken for
            // the old one (a single filer must not keep the joint amount),
            // so take it again, without asking the deductions again, and
            // tax the income on the new schedule.
            if (r.filingStatus != status && !BackedUp()) {
                incomeBeforeExemptions = r.adjustedGrossIncome - RetakeDeduction();
                if (BackedUp()) return;
                r.taxableIncome = ComputeTaxableIncome(incomeBeforeExemptions, r.exemptionAmount);
                r.scheduleTax = TaxOnSchedule(r.taxableIncome);
            }
            // A separate filer's standard deduction counts the spouse's age
            // and blindness only with the spouse's exemption, which the
            // exemptions have just settled.
            if (r.filingStatus == kMarriedSeparate && !BackedUp() && !Escaped() && RetakeStandardDeduction(r)) {
                incomeBeforeExemptions = r.adjustedGrossIncome - r.deduction;
                r.taxableIncome = ComputeTaxableIncome(incomeBeforeExemptions, r.exemptionAmount);
                r.scheduleTax = TaxOnSchedule(r.taxableIncome);
            }
            step = kCapitalGains;
            break;
        }
        case kCapitalGains:
            if (r.answerCapitalGains == 'Y') CapitalGains(incomeBeforeExemptions);
            // A 'B' from the summary, or one passed on from the exemptions
            // or the additional taxes, goes back to the deductions.
            step = BackedUp() ? kDeductions : kChildsTaxAtParentsRate;
            break;
        case kChildsTaxAtParentsRate:
            // Asks nothing unless the return is a child's that Form 8615
            // taxes; a 'B' passes on to the capital gains.
            ChildsTaxAtParentsRateSection();
            step = BackedUp() ? kCapitalGains : kAdditionalTaxes;
            break;
        case kAdditionalTaxes:
            step = AdditionalTaxes();
            break;
        default:
            RunSection(step);
            // Back from the minimum tax lands on the additional taxes.
            step = BackedUp() ? static_cast<EstimatorStep>(step - 1) : static_cast<EstimatorStep>(step + 1);
            break;
        }
    }
    r.totalTax = ComputeTotalTax(r);
    r.payments = ComputePayments(r);
    // The image serves the withholding calculator's warning of figures
    // gone stale; a quiet review (a batch command's, the planner's run on
    // a copy, which gives the state back) never shows it.
    if (!Escaped() && !ReviewingQuietly()) State().lastEstimate = r;
}

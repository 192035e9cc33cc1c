// The IRA section: contributions, the deduction limits and the totals
// with the IRA figures.
#include "income/ira.h"

#include <algorithm>
#include <cmath>

#include "data/tax_year_constants.h"
#include "income/adjustments.h"
#include "income/income_totals.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/filing_status.h"

namespace {

// Clamps to zero, so losses and negative entries never become negative profits, contributions or
// compensation.
double NonNegative(double x) { return std::max(0.0, x); }

// The steps of the section after its opening question. Each names where
// 'B' goes.
enum class IraStep {
    // The only step whose 'B' leaves the section. It also restores totalIncome to the entry figure
    // that Totals overwrote.
    Contribution,
    ContributionCap,
    Age,
    SpouseContribution,
    SpouseContributionCap,
    SpouseAge,
    Coverage,
    SpouseCoverage,
    PhaseOutEnd,
    // Deductions asks nothing. Totals may ask through the passive-loss limitation and the benefits
    // question, so it has a 'B' of its own.
    Deductions,
    TaxpayerBasis,
    SpouseBasis,
    Totals,
    Summary,
};

}  // namespace

// Example for k = 0, with self-employment incomes of 10000 and 5000, a Keogh/SEP deduction of 3000
// and SE tax of 1400. The person's Keogh share is 3000 x 10000 / 15000 = 2000, and the reduction
// is min(10000, 700 + 2000) = 2700, giving personEarnedIncome[0] - 2700. The reduction never
// exceeds the profit, and subtracting a negative self-employment figure adds the loss back.
double IraCompensation(const TaxReturn& r, int k) {
    // Net earnings from self-employment count only after the deduction
    // for half the SE tax and the Keogh/SEP contributions made for the
    // person; the one Keogh/SEP amount of the return is shared by the
    // self-employment profits. A loss does not reduce the wages.
    const double profit[2] = {NonNegative(r.selfEmploymentIncome[0]), NonNegative(r.selfEmploymentIncome[1])};
    const double profits = profit[0] + profit[1];
    // With no profit on either side, nobody shares the Keogh amount, which also avoids dividing by
    // zero.
    const double keogh = profits > 0 ? r.keoghSepDeduction * profit[k] / profits : 0;
    const double reduction = std::min(profit[k], r.selfEmploymentTax[k] / 2 + NonNegative(keogh));
    return r.personEarnedIncome[k] - std::min(r.selfEmploymentIncome[k], 0.0) - reduction;
}

// room x factor counts tens of dollars: rounding up and multiplying by 10 gives a limit in whole
// tens, never below IraMinimumLimit. Example with a factor of 0.02: a room of 4321 gives 86.42,
// rounded up to 87, a limit of 870.
double IraReducedLimit(double room, double factor) {
    double tens = room * factor;
    // A product meant to be whole (5000 x 0.02) must not round up a
    // further $10 on the binary error of the factor.
    const double whole = std::round(tens);
    // Snapping happens only within 1e-9 of a whole number, so true fractions are still rounded up.
    if (std::fabs(tens - whole) < 1e-9) tens = whole;
    return std::max(Law().IraMinimumLimit, std::ceil(tens) * 10);
}

// Columns of IraPhaseoutEnd: 1 for joint and widow(er), 2 for married separate who lived together,
// and 0 for every other case, married separate living apart included.
double IraPhaseOutEnd(int filingStatus, bool livedWithSpouse) {
    if (filingStatus == kMarriedJoint || filingStatus == kQualifyingWidow) return Law().IraPhaseoutEnd[1];
    if (filingStatus == kMarriedSeparate && livedWithSpouse) return Law().IraPhaseoutEnd[2];
    return Law().IraPhaseoutEnd[0];
}

// Splits each person's counted contribution into deductible and nondeductible parts. Without a
// spouse section, the spouse's contribution is taken as 0. A spouse with compensation at or under
// IraSpousalCompensation falls under the spousal rule: the spouse's share is limited to what the
// taxpayer's compensation, up to IraSpousalLimit, leaves after the taxpayer's own amount.
IraDeductionResult ComputeIraDeductions(const IraDeductionInputs& in) {
    IraDeductionResult out;
    const bool spouse = HasSpouseSection(in.filingStatus);
    const double contribution0 = NonNegative(in.contribution[0]);
    const double contribution1 = spouse ? NonNegative(in.contribution[1]) : 0;
    const double compensation0 = NonNegative(in.compensation[0]);
    const double compensation1 = NonNegative(in.compensation[1]);
    const bool spousal = compensation1 <= Law().IraSpousalCompensation;
    // What the spousal IRA may take beside the taxpayer's own contribution.
    auto spousalRoom = [&](double taxpayerCounted) {
        return NonNegative(std::min(compensation0, Law().IraSpousalLimit) - taxpayerCounted);
    };
    // Nobody covered, or income below the phase-out: each contribution is
    // deductible up to the compensation.
    auto fullDeduction = [&] {
        out.deduction[0] = std::min(contribution0, compensation0);
        if (spouse)
            out.deduction[1] = spousal ? std::min(contribution1, spousalRoom(out.deduction[0]))
                                       : std::min(contribution1, compensation1);
        return out;
    };
    // With no phase-out, or with income at least the whole IraPhaseoutRange below the end, there
    // is no reduction.
    if (!in.phaseOut) return fullDeduction();
    const double room = in.phaseOutEnd - in.modifiedAgi;
    if (room >= Law().IraPhaseoutRange) return fullDeduction();
    if (room <= 0) {
        // Past the phase-out: nothing deductible; what the compensation
        // allows may still go in nondeductible.
        out.nondeductible[0] = std::min(contribution0, compensation0);
        if (spouse)
            out.nondeductible[1] = spousal ? std::min(contribution1, spousalRoom(out.nondeductible[0]))
                                           : std::min(contribution1, compensation1);
        return out;
    }
    // Inside the range, the same reduced limit caps each person's deduction, and the rest of what
    // the compensation allows becomes nondeductible.
    const double limit = IraReducedLimit(room, Law().IraLimitFactor[0]);
    const double allowed0 = std::min(compensation0, contribution0);
    out.deduction[0] = std::min(limit, allowed0);
    out.nondeductible[0] = allowed0 - out.deduction[0];
    if (!spouse) return out;
    if (!spousal) {
        const double allowed1 = std::min(compensation1, contribution1);
        out.deduction[1] = std::min(limit, allowed1);
        out.nondeductible[1] = allowed1 - out.deduction[1];
        return out;
    }
    // Under the spousal rule, the taxpayer's whole contribution, deductible or not, uses up the
    // joint room first. With none left, the spouse's figures are not set here.
    const double jointRoom = spousalRoom(out.deduction[0] + out.nondeductible[0]);
    if (jointRoom <= 0) return out;
    const double allowed1 = std::min({contribution1, jointRoom, Law().IraLimit});
    // The limit from the second factor caps the two deductions together. The spouse deducts only
    // what the taxpayer's deduction leaves of it, clamped at zero, and the rest of allowed1 is
    // nondeductible.
    const double spousalLimit = IraReducedLimit(room, Law().IraLimitFactor[1]);
    out.deduction[1] =
        NonNegative(std::min({limit, compensation0, allowed1, spousalLimit - out.deduction[0]}));
    out.nondeductible[1] = allowed1 - out.deduction[1];
    return out;
}

void FormatIraSummary(const TaxReturn& r, bool spouseSection) {
    // The old basis is labeled with the prior year, and the new basis and the value with the tax
    // year, so each label's %d precedes its amounts.
    const int prior = kTaxYear - 1;
    if (spouseSection) {
        FormatSummary(
            "\r\n\n       IRA SUMMARY                                TAXPAYER        SPOUSE\r\n\n"
            "       IRA Deductible Contribution:           %10.0lf    %10.0lf\r\n"
            "       IRA Nondeductible Contribution:        %10.0lf    %10.0lf\r\n\n"
            "       Total IRA Distribution:                %10.0lf    %10.0lf\r\n"
            "       Taxable Portion of Distribution:       %10.0lf    %10.0lf\r\n"
            "       Withholding tax on Distribution:       %10.0lf    %10.0lf\r\n\n"
            "       Old IRA Basis for %d and Prior Years:%10.0lf    %10.0lf\r\n"
            "       New IRA Basis for %d and Prior Years:%10.0lf    %10.0lf\r\n"
            "       Total IRA value at the end of %d:    %10.0lf    %10.0lf",
            r.iraDeduction[0], r.iraDeduction[1], r.nondeductibleContribution[0], r.nondeductibleContribution[1],
            r.iraDistributions[0], r.iraDistributions[1], r.taxableIraDistributions[0],
            r.taxableIraDistributions[1], r.iraWithholding[0], r.iraWithholding[1], prior, r.priorIraBasis[0],
            r.priorIraBasis[1], kTaxYear, r.newIraBasis[0], r.newIraBasis[1], kTaxYear, r.iraValue[0],
            r.iraValue[1]);
        return;
    }
    FormatSummary(
        "\r\n\n       IRA SUMMARY                                TAXPAYER\r\n\n"
        "       IRA Deductible Contribution:             %10.0lf\r\n"
        "       IRA Nondeductible Contribution:          %10.0lf\r\n\n"
        "       Total IRA Distribution:                  %10.0lf\r\n"
        "       Taxable Portion of Distribution:         %10.0lf\r\n"
        "       Withholding tax on Distribution:         %10.0lf\r\n\n"
        "       Old IRA Basis for %d and Prior Years:  %10.0lf\r\n"
        "       New IRA Basis for %d and Prior Years:  %10.0lf\r\n"
        "       Total IRA value at the end of %d:      %10.0lf",
        r.iraDeduction[0], r.nondeductibleContribution[0], r.iraDistributions[0], r.taxableIraDistributions[0],
        r.iraWithholding[0], prior, r.priorIraBasis[0], kTaxYear, r.newIraBasis[0], kTaxYear, r.iraValue[0]);
}

// Runs the IRA questions as a step machine in which each case picks the next step, and go() sends
// 'B' back. The section ends on Esc, on 'B' at the opening or first contribution question, or when
// the summary is left forward. Inside the loop, only Totals rewrites totalAdjustments and the
// income totals.
void RunIraSection() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    const bool spouse = HasSpouseSection(r.filingStatus);
    // The IRA deductions go on the adjustments without them, never on a
    // total an earlier pass already raised.
    r.totalAdjustments = ComputeTotalAdjustments(r);
    ShowTitle("\r\n IRA CONTRIBUTIONS AND WITHDRAWALS:");
    const int answer = AskYesOrNo(
        "\r\n\n > Do you have any IRAs??\r\n\n"
        " Every working person may contribute up to $2000 of compensation to an IRA\r\n"
        " each year. A worker whose spouse has no compensation may contribute up to\r\n"
        " $2250 in all to the two IRAs, no more than $2000 to either. Whether the\r\n"
        " contributions are deductible depends on whether you or your spouse were\r\n"
        " covered by a retirement plan at work and on your income; what is not\r\n"
        " deductible may still go in as a nondeductible contribution. See IRS\r\n"
        " Publication 590 for details.",
        kKeepScreen, r.answerHasIra);
    if (Escaped() || BackedUp()) return;
    // Any answer but Y clears both persons' distributions, deductions and withholding.
    // Contributions, basis and value stay as entered.
    if (answer != 'Y') {
        for (int k = 0; k < 2; ++k) {
            r.iraDistributions[k] = r.taxableIraDistributions[k] = 0;
            r.iraDeduction[k] = r.nondeductibleContribution[k] = r.iraWithholding[k] = 0;
        }
        return;
    }
    // The entry income and adjustments are kept so that each pass after a 'B' starts from the same
    // figures, since Totals overwrites both in the record.
    const double entryAdjustments = r.totalAdjustments;
    const double entryIncome = r.totalIncome;
    bool phaseOut = false;
    double phaseOutEnd = 0;
    IraStep step = IraStep::Contribution;
    // go picks the step for 'B', or the next step, from the navigation key the last question left.
    auto go = [&step](IraStep back, IraStep forward) { step = BackedUp() ? back : forward; };
    auto askBasis = [&r](int k) {
        AskIraBasis(k == kTaxpayer ? kTaxpayerName : kSpouseName, r.age[k], r.iraContribution[k],
                    r.iraDeduction[k], r.nondeductibleContribution[k], r.electedNondeductible[k],
                    r.priorIraBasis[k], r.newIraBasis[k], r.iraWithholdingEntry[k], r.iraWithholding[k],
                    r.iraValue[k], r.lateNondeductible[k], r.iraDistributions[k], r.taxableIraDistributions[k], 0);
    };
    // The deduction's limit turns on the age at the end of the year: asked
    // here, where it matters first, unless it is known. Its 'B' goes back
    // to the contribution.
    auto askAge = [&r](int k) {
        // Asks only when there is a contribution and the age flag is still unknown (negative).
        if (r.iraContribution[k] > 0 && r.age65[k] < 0)
            AskAgeAndBlind(k == kTaxpayer ? kTaxpayerName : kSpouseName, r.age[k], r.blind[k], r.age65[k]);
    };
    auto countedContribution = [&r](int k) {
        // A contribution counts only when IraContributionAllowed accepts the person's age.
        // Otherwise the entry stays in the record but is treated as 0.
        return IraContributionAllowed(r.age[k]) ? r.iraContribution[k] : 0.0;
    };
    // Every figure below is a function of the answers, so one pass of the
    // computation is already its own fixed point: a second pass would
    // reproduce it exactly.
    for (;;) {
        if (Escaped()) return;
        switch (step) {
        case IraStep::Contribution:
            // A previous pass's Totals raised totalIncome; the entry figure is restored for the
            // new pass.
            r.totalIncome = entryIncome;
            ShowTitle("\r\n Deductible and Nondeductible IRA Contributions");
            Con().Printf(
                "\r\n\n Enter TAXPAYER contributions for the %d tax year including those made\r\n"
                " from January 1, %d to April 15, %d that were for %d:",
                kTaxYear, kNextYear, kNextYear, kTaxYear);
            r.iraContribution[0] = AskAmount(r.iraContribution[0]);
            // 'B' here leaves the section.
            if (BackedUp()) return;
            step = IraStep::ContributionCap;
            break;
        case IraStep::ContributionCap:
            // An entry over IraLimit is lowered in the record itself, not just for the
            // computation.
            if (r.iraContribution[0] > Law().IraLimit) {
                r.iraContribution[0] = Law().IraLimit;
                Con().Write("\r\n\n Maximum contribution allowable to individual IRA =$2000");
                PauseScreen();
            }
            go(IraStep::Contribution, IraStep::Age);
            break;
        case IraStep::Age:
            askAge(kTaxpayer);
            go(IraStep::Contribution, spouse ? IraStep::SpouseContribution : IraStep::Coverage);
            break;
        case IraStep::SpouseContribution:
            Con().Printf(
                "\r\n\n Enter SPOUSE'S IRA contributions for the %d tax year including those made\r\n"
                " from January 1, %d to April 15, %d that were for %d:",
                kTaxYear, kNextYear, kNextYear, kTaxYear);
            r.iraContribution[1] = AskAmount(r.iraContribution[1]);
            // 'B' from the spouse's contribution returns to the taxpayer's, skipping the
            // taxpayer's cap and age steps.
            go(IraStep::Contribution, IraStep::SpouseContributionCap);
            break;
        case IraStep::SpouseContributionCap:
            if (r.iraContribution[1] > Law().IraLimit) {
                r.iraContribution[1] = Law().IraLimit;
                Con().Write("\r\n\n Maximum contribution to individual IRA =$2000");
                PauseScreen();
            }
            go(IraStep::SpouseContribution, IraStep::SpouseAge);
            break;
        case IraStep::SpouseAge:
            askAge(kSpouse);
            go(IraStep::SpouseContribution, IraStep::Coverage);
            break;
        case IraStep::Coverage: {
            phaseOut = false;
            // With nothing counted there is nothing to deduct, so the coverage questions are
            // skipped. phaseOut stays false from the line above, which clears the answer of any
            // earlier pass.
            if (countedContribution(kTaxpayer) + countedContribution(kSpouse) <= 0) {
                step = IraStep::Deductions;
                break;
            }
            const int covered = AskYesOrNo(
                "\r\n\n Taxpayer covered by a retirement plan at work or through self-employment:\r\n"
                " Pension Plan (checked in Box 2 of your W-2), Profit Sharing, 401(k) Plan,\r\n"
                " Annuity, Keogh, SEP, etc.?",
                kKeepScreen, r.answerTaxpayerCoveredByPlan);
            // 'B' skips the cap and age steps and returns to the last contribution question asked.
            if (BackedUp())
                step = spouse ? IraStep::SpouseContribution : IraStep::Contribution;
            else if (covered == 'Y')
                step = IraStep::PhaseOutEnd;
            else
                step = spouse || r.filingStatus == kMarriedSeparate ? IraStep::SpouseCoverage : IraStep::Deductions;
            break;
        }
        case IraStep::SpouseCoverage: {
            // A spouse's coverage puts both under the phase-out, whoever
            // contributes.
            const int covered =
                AskYesOrNo("\r\n\n Was SPOUSE covered by a retirement plan?", kKeepScreen, r.answerSpouseCoveredByPlan);
            // 'B' returns to the taxpayer's coverage question.
            go(IraStep::Coverage, covered == 'Y' ? IraStep::PhaseOutEnd : IraStep::Deductions);
            break;
        }
        case IraStep::PhaseOutEnd: {
            bool livedTogether = false;
            phaseOut = true;
            if (r.filingStatus == kMarriedSeparate) {
                const int lived = AskLivedWithSpouse(0);
                if (BackedUp()) {
                    step = IraStep::Coverage;
                    break;
                }
                livedTogether = lived == 'Y';
                // Apart all year, a spouse filing separately counts as
                // unmarried: only the taxpayer's own coverage matters.
                if (!livedTogether && r.answerTaxpayerCoveredByPlan != 'Y') phaseOut = false;
            }
            // This is computed even when phaseOut was just cleared; ComputeIraDeductions ignores
            // it then.
            phaseOutEnd = IraPhaseOutEnd(r.filingStatus, livedTogether);
            step = IraStep::Deductions;
            break;
        }
        case IraStep::Deductions: {
            IraDeductionInputs in;
            in.filingStatus = r.filingStatus;
            for (int k = 0; k < 2; ++k) {
                in.contribution[k] = countedContribution(k);
                in.compensation[k] = IraCompensation(r, k);
            }
            in.phaseOut = phaseOut;
            in.phaseOutEnd = phaseOutEnd;
            // The phase-out tests income before any IRA deduction, using the entry figures, so a
            // later pass never sees its own deduction.
            in.modifiedAgi = entryIncome - entryAdjustments;
            const IraDeductionResult out = ComputeIraDeductions(in);
            for (int k = 0; k < 2; ++k) {
                r.iraDeduction[k] = out.deduction[k];
                r.nondeductibleContribution[k] = out.nondeductible[k];
            }
            step = IraStep::TaxpayerBasis;
            break;
        }
        case IraStep::TaxpayerBasis:
            askBasis(kTaxpayer);
            // 'B' in either basis step goes back to the first contribution, not to the previous
            // step.
            go(IraStep::Contribution, spouse ? IraStep::SpouseBasis : IraStep::Totals);
            break;
        case IraStep::SpouseBasis:
            askBasis(kSpouse);
            go(IraStep::Contribution, IraStep::Totals);
            break;
        case IraStep::Totals:
            // The adjustments are set from the entry figure plus both deductions, not added to the
            // record's value, so repeated passes never count a deduction twice.
            r.totalAdjustments = r.iraDeduction[0] + entryAdjustments + r.iraDeduction[1];
            // The taxable IRA distributions join the base unearned income here because
            // ComputeBaseUnearnedIncome leaves them out. FormIncomeTotals then adds supplemental
            // income and taxable benefits and takes off the bond exclusion.
            FormIncomeTotals(ComputeBaseUnearnedIncome(r) + r.taxableIraDistributions[0] +
                             r.taxableIraDistributions[1]);
            go(IraStep::Contribution, IraStep::Summary);
            break;
        case IraStep::Summary:
            FormatIraSummary(r, spouse);
            DisplaySummary(13);
            // Leaving the summary forward ends the section; 'B' starts a new pass at the first
            // contribution.
            if (!BackedUp()) return;
            step = IraStep::Contribution;
            break;
        }
    }
}

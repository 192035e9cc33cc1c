// Form 8606: nondeductible contributions, the IRA basis and the taxable
// part of IRA distributions.
#include <algorithm>

#include "data/tax_year_constants.h"
#include "income/ira_basis.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// The question steps in the order asked. Each step that ends with 'B' goes to the one before it,
// but Withdrawals and Election both go back to Intro. The Late, Value and Withholding steps run
// only when there are distributions.
enum class BasisStep { Intro, Election, Withdrawals, PriorBasis, Late, Value, Withholding, Done };

}  // namespace

// The comparison is strict, so an age equal to the law's contribution age already bars
// contributions.
bool IraContributionAllowed(double age) { return age < Law().IraContributionAge; }

IraElection ApplyNondeductibleElection(double deduction, double nondeductible, double elected) {
    // No election keeps the split the limits gave.
    if (elected <= 0) return {deduction, nondeductible};
    const double total = deduction + nondeductible;
    // An election can only make the nondeductible part larger, never smaller. For example, with
    // deduction 1500, nondeductible 500 and elected 800, the total is 2000 and 800 moves, giving
    // {1200, 800}. Electing 300 moves max(500, 300) = 500, so nothing changes. Electing 3000 is
    // capped at 2000, giving {0, 2000}.
    const double moved = std::min(std::max(nondeductible, elected), total);
    return {total - moved, moved};
}

IraDistributionResult ComputeIraDistribution(const IraDistributionInputs& in) {
    IraDistributionResult out;
    out.newBasis = in.priorBasis + in.nondeductible;
    out.taxable = in.distributions;
    out.late = in.late;
    // With no distributions nothing is recovered. The new basis is the prior basis plus this
    // year's nondeductible contributions, and the late amount passes through unclamped.
    if (in.distributions <= 0) return out;
    // Contributions made after the year ended are not in the year-end
    // value, so they stay out of the basis the distributions recover.
    out.late = in.nondeductible > 0 ? std::clamp(in.late, 0.0, in.nondeductible) : 0;
    const double basis = out.newBasis - out.late;
    // Past the early return the distributions are above 0, so the denominator is positive. The
    // clamp keeps the nontaxable part between 0 and the distributions even for a negative basis.
    const double share = std::clamp(basis / (std::max(0.0, in.value) + in.distributions), 0.0, 1.0);
    // Worked example: prior 4000, nondeductible 2000, late 500, value 15000, distributions 5000.
    // That gives basis 5500 and share 5500/20000 = 0.275. The nontaxable part is 1375, the taxable
    // part 3625, and the new basis 5500 - 1375 + 500 = 4625.
    const double nontaxable = in.distributions * share;
    out.taxable = in.distributions - nontaxable;
    out.newBasis = basis - nontaxable + out.late;
    return out;
}

double ComputeIraWithholding(double distributions, double entry) {
    if (distributions <= 0) return 0;
    // An entry of 0.10 on 5000 of distributions withholds 500. An entry of 250 withholds 250
    // dollars. Without distributions nothing is withheld, whatever was entered.
    return entry < 1 ? distributions * entry : entry;
}

void AskIraBasis(const char* personName, double age, double& iraContribution, double& iraDeduction,
                 double& nondeductibleContribution, double& electedNondeductible, double& priorIraBasis,
                 double& newIraBasis, double& iraWithholdingEntry, double& iraWithholding, double& iraValue,
                 double& lateNondeductible, double& iraDistributions, double& taxableIraDistributions,
                 std::int16_t pass) {
    // A pending Esc leaves every output as it was.
    if (Escaped()) return;
    const bool ask = pass == 0;
    // The election works on the split the limits gave; a back-up starts
    // from it again.
    const double limitDeduction = iraDeduction;
    const double limitNondeductible = nondeductibleContribution;
    BasisStep step = BasisStep::Intro;
    auto go = [&step](BasisStep back, BasisStep forward) { step = BackedUp() ? back : forward; };
    while (step != BasisStep::Done) {
        // Esc inside the questions returns before the final computation, so the taxable amount,
        // the basis and the withholding keep their old values.
        if (Escaped()) return;
        switch (step) {
        case BasisStep::Intro:
            iraDeduction = limitDeduction;
            nondeductibleContribution = limitNondeductible;
            if (ask) {
                ShowTitle("\r\n Nondeductible IRA Contributions, IRA Basis, and Nontaxable IRA Distributions");
                // The warning shows only when a contribution was entered for someone the age rule
                // bars. The questions still go on.
                if (iraContribution > 0 && !IraContributionAllowed(age)) {
                    Con().Printf(
                        "\r\n\n If %s was 70 1/2 or older at the end of %d, you can make neither\r\n"
                        " deductible nor nondeductible contributions to your IRA. Therefore,\r\n"
                        " any contributions you do make are treated as excess contributions and\r\n"
                        " subject to the 6%% excess contributions tax unless withdrawn by your next\r\n"
                        " tax return due date. Also, you must begin distributions of at least a\r\n"
                        " minimum amount for each year starting with the year you reach 70 1/2 by\r\n"
                        " April 1 of the following year. See IRS Publication 590 for more details.",
                        personName, kTaxYear);
                    PauseScreen();
                }
                // Nothing here to stop at: a 'B' backs out to the caller.
                if (BackedUp()) return;
                if (iraContribution > 0)
                    Con().Printf("\r\n\n                 %s IRA CONTRIBUTION: %8.0lf", personName, iraContribution);
            }
            step = BasisStep::Election;
            break;
        case BasisStep::Election:
            // Without a deduction there is nothing to move, so the election is neither asked nor
            // applied.
            if (iraDeduction > 0) {
                if (ask) {
                    Con().Printf(
                        "\r\n\n You may elect to reduce your deductible contribution and increase your\r\n"
                        " nondeductible contribution. This is useful in any case that does not\r\n"
                        " increase your tax liability or that you expect to be in a higher tax\r\n"
                        " bracket when you make withdrawals. Note that if you have no tax liability\r\n"
                        " then you would designate that all of your deduction be a nondeductible\r\n"
                        " contribution. You add nondeductible contributions to your IRA basis and\r\n"
                        " withdraw them tax free later. You must file Form 8606.\r\n\n"
                        " Enter total amount you elect to be NONDEDUCTIBLE contributions for the %d\r\n"
                        " tax year including those made from January 1, %d to April 15, %d that\r\n"
                        " were for %d. :",
                        kTaxYear, kNextYear, kNextYear, kTaxYear);
                    electedNondeductible = AskAmount(electedNondeductible);
                    if (BackedUp()) {
                        // Intro first restores the split the limits gave, so the election is not
                        // applied twice.
                        step = BasisStep::Intro;
                        break;
                    }
                }
                // On passes after 0 the stored election is applied again without asking.
                const IraElection split =
                    ApplyNondeductibleElection(iraDeduction, nondeductibleContribution, electedNondeductible);
                iraDeduction = split.deduction;
                nondeductibleContribution = split.nondeductible;
            }
            step = BasisStep::Withdrawals;
            break;
        case BasisStep::Withdrawals:
            if (ask) {
                // Each question names its person: a joint return asks the
                // spouse's on a screen that is otherwise the taxpayer's.
                Con().Printf("\r\n\n Enter %s total amount of withdrawals as of the end of the %d tax year:",
                             personName, kTaxYear);
                iraDistributions = AskAmount(iraDistributions);
            }
            // 'B' here skips Election and returns to Intro.
            go(BasisStep::Intro, BasisStep::PriorBasis);
            break;
        case BasisStep::PriorBasis:
            if (ask) {
                Con().Printf("\r\n\n Enter %s total IRA basis for %d and prior years:", personName, kTaxYear - 1);
                priorIraBasis = AskAmount(priorIraBasis);
            }
            // With no distributions the late contributions, the value and the withholding are not
            // asked. The computation below then leaves the basis as prior plus nondeductible.
            go(BasisStep::Withdrawals, iraDistributions > 0 ? BasisStep::Late : BasisStep::Done);
            break;
        case BasisStep::Late:
            // Without nondeductible contributions the stored late amount is not asked for.
            // ComputeIraDistribution counts it as 0 in that case.
            if (ask && nondeductibleContribution > 0) {
                Con().Printf(
                    "\r\n\n Enter only those nondeductible contributions of %s for %d that were\r\n"
                    " made from January 1, %d to April 15, %d:",
                    personName, kTaxYear, kNextYear, kNextYear);
                lateNondeductible = AskAmount(lateNondeductible);
            }
            go(BasisStep::PriorBasis, BasisStep::Value);
            break;
        case BasisStep::Value:
            if (ask) {
                Con().Printf(
                    "\r\n\n Enter Total Value of ALL IRAs of %s as of the end of the %d tax year,\r\n"
                    " including the amount of any outstanding rollovers to be put into another\r\n"
                    " IRA within the 60 day time allotment (otherwise this becomes a withdrawal):",
                    personName, kTaxYear);
                iraValue = AskAmount(iraValue);
                // A value below 0 has no meaning and would leave the
                // nontaxable share undefined: asked again, from 0.
                if (!BackedUp() && !Escaped() && iraValue < 0) {
                    iraValue = 0;
                    Con().Write("\r\n\n ***Input Error..Try again..");
                    // The step stays on Value, so the question repeats with 0 offered.
                    break;
                }
            }
            go(BasisStep::Late, BasisStep::Withholding);
            break;
        case BasisStep::Withholding:
            if (ask) {
                Con().Printf(
                    "\r\n\n\n Enter IRA withholding Tax Rate of %s as a Decimal Fraction\r\n"
                    " (i.e., 10%%=0.10) or as a Dollar Amount (if 1 or greater):",
                    personName);
                // The entry is stored as typed. ComputeIraWithholding decides below whether it is
                // a rate or a dollar amount.
                iraWithholdingEntry = AskAmount(iraWithholdingEntry);
            }
            go(BasisStep::Value, BasisStep::Done);
            break;
        case BasisStep::Done:
            break;
        }
    }
    // This runs after every completed pass, asked or not, so the results always follow the current
    // answers and the election split.
    const IraDistributionResult out = ComputeIraDistribution(
        {iraDistributions, priorIraBasis, nondeductibleContribution, lateNondeductible, iraValue});
    taxableIraDistributions = out.taxable;
    newIraBasis = out.newBasis;
    iraWithholding = ComputeIraWithholding(iraDistributions, iraWithholdingEntry);
}

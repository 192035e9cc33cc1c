#include "withholding/withholding.h"

#include <algorithm>
#include <optional>

#include "data/tax_year_constants.h"
#include "estimator/estimator.h"
#include "estimator/next_dollar.h"
#include "estimator/tax_summary.h"
#include "income/income_totals.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/filing_status.h"
#include "withholding/w4_proposal.h"

namespace {


constexpr const char* kWithholdingTitle =
    "\r\n WITHHOLDING ALLOWANCES FOR FORM W-4 & EMPLOYER'S WITHHOLDING TAX CALCULATION";


enum class RateChoice { kSingle, kMarried, kBack, kEscape };

// The single or married rate of a married couple's income source; the
// cell holds the choice shown and Enter takes it.
RateChoice AskRateStatus(char& cell) {
    Con().Printf("\r\n\n You may withhold at the higher single tax rate-> choose (S/M)?..> %c", cell);
    const int column = Con().CursorColumn() - 1;
    Con().SetCursor(column, Con().CursorRow());
    for (;;) {
        int key = ReadNavKey(false);
        if (key == kKeyEsc) return RateChoice::kEscape;
        if (key == 'B') return RateChoice::kBack;
        if (key == kKeyEnter)
            key = UpperCaseKey(static_cast<unsigned char>(cell));
        else
            State().dataChanged = 1;
        if (key == 'M') {
            cell = 'M';
            return RateChoice::kMarried;
        }
        if (key == 'S') return RateChoice::kSingle;
        Con().Write("\r\n\n ***Input Error..Try again..");
        Con().SetCursor(column, Con().CursorRow() - 2);
    }
}

// One income source's line of the table and its withholding.
struct SourceLine {
    double income = 0;
    double withholding = 0;
};

enum class AllowancesEnd { kDone, kRestart, kLeave };

// Asks the allowances (and rate) of every source; kRestart when the
// user backs up to the first income, kLeave on Esc or a back-up out of
// the first income.
AllowancesEnd AskAllowances(const std::vector<double>& incomes, std::vector<SourceLine>& lines) {
    TaxReturn& r = Rec();
    ShowTitle(kWithholdingTitle);
    lines.assign(incomes.size(), SourceLine{});
    for (size_t i = 0; i < incomes.size();) {
        Con().Printf("\r\n\n Enter the Number of Allowances on the $%.0lf INCOME NUMBER %d:", incomes[i],
                     static_cast<int>(i) + 1);
        r.w4Allowances[i] = AskNumber(r.w4Allowances[i], 0, 99);
        if (Escaped()) return AllowancesEnd::kLeave;
        // Back to the first income; out of the calculator from the first.
        if (BackedUp()) return i == 0 ? AllowancesEnd::kLeave : AllowancesEnd::kRestart;
        bool married = false;
        if (HasSpouseSection(r.filingStatus)) {
            const RateChoice choice = AskRateStatus(r.w4AllowanceStatus[i]);
            if (choice == RateChoice::kEscape) return AllowancesEnd::kLeave;
            if (choice == RateChoice::kBack) continue;  // this income's allowances again
            married = choice == RateChoice::kMarried;
        }
        if (!married) r.w4AllowanceStatus[i] = 'S';
        lines[i] = {incomes[i], AnnualWithholding(incomes[i], r.w4Allowances[i], married)};
        ++i;
    }
    return AllowancesEnd::kDone;
}

// The table of sources, the totals and the per-period amounts.
void ShowWithholdingTable(const std::vector<SourceLine>& lines) {
    const TaxReturn& r = Rec();
    Con().Clear();
    Con().HighIntensity();
    Con().Write(kWithholdingTitle);
    Con().Write(
        "\r\n\n     INCOME      ANNUAL          ANNUAL        NUMBER OF      ALLOWANCE\r\n"
        "     NUMBER      INCOME          W/H TAX       ALLOWANCES     STATUS\r\n");
    double totalWithholding = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        Con().Printf("\r\n       %d.        %-12.0lf    %-10.0lf        %-2d            %c", static_cast<int>(i) + 1,
                     lines[i].income, lines[i].withholding, r.w4Allowances[i], r.w4AllowanceStatus[i]);
        totalWithholding += lines[i].withholding;
    }
    const double payments = PaymentsBesidesWithholding(r);
    const double additional = r.totalTax - payments - totalWithholding;
    Con().Printf(
        "\r\n\n                  TOTAL TAX LIABILITY    %.0lf\r\n"
        "                  TOTAL WITHHOLDING      %.0lf\r\n"
        "                  PAYMENTS & CREDITS     %.0lf\r\n"
        "                  ADDITIONAL W/H REQD    %.0lf ",
        r.totalTax, totalWithholding, payments, additional);
    if (additional < 0) Con().Write(" (REFUND)");
    Con().Write("\r\n\n Enter Allowance Status on Form W-4 line 3 and Number of Allowances on line 5.");
    if (additional > 0)
        Con().Printf(
            "\r\n\n Additional Amount: Weekly= %.2lf     Monthly= %.2lf    Quarterly= %.2lf\r\n"
            "                    Biweekly= %.2lf   Semimonthly= %.2lf\r\n\n"
            " Enter the Additional Amount to be withheld on Form W-4 line 6.",
            additional / kWeeksAYear, additional / kMonthsAYear, additional / kQuartersAYear,
            additional / kBiweeksAYear, additional / kSemimonthsAYear);
    Con().NormalIntensity();
}

// The part of the other payments that is income tax withheld from wages
// and pensions: the calculator's own withholding replaces it. Asked
// until it lies within the other payments; the last answer is offered,
// all of the other payments the first time.
void AskWithheldInOtherPayments() {
    TaxReturn& r = Rec();
    double shown = r.answerWithheldInPaymentsTold == 'Y' ? r.withheldInOtherPayments : r.otherPayments;
    shown = std::clamp(shown, 0.0, r.otherPayments);
    ShowTitle(kWithholdingTitle);
    Con().Printf(
        "\r\n\n Your other payments of %.0lf may include Federal income tax withheld from\r\n"
        " wages and pensions. The calculator finds that withholding anew, so enter\r\n"
        " how much of the other payments is income tax withheld from wages and\r\n"
        " pensions:",
        r.otherPayments);
    for (;;) {
        const double entered = AskAmount(shown);
        if (Escaped() || BackedUp()) return;
        if (entered >= 0 && entered <= r.otherPayments) {
            if (entered != r.withheldInOtherPayments || r.answerWithheldInPaymentsTold != 'Y')
                State().dataChanged = 1;
            r.withheldInOtherPayments = entered;
            r.answerWithheldInPaymentsTold = 'Y';
            return;
        }
        Con().Printf("\r\n\n ***Input Error..Enter an amount from 0 to %.0lf", r.otherPayments);
    }
}

// Whether the tax and payments in the record are those of the estimator's
// last run on the answers as they stand. The calculator's own entries do
// not count: they change neither.
bool EstimateIsCurrent(const TaxReturn& r) {
    const auto& last = State().lastEstimate;
    if (!last) return false;
    TaxReturn then = *last;
    std::copy(std::begin(r.w4Allowances), std::end(r.w4Allowances), std::begin(then.w4Allowances));
    std::copy(std::begin(r.w4AllowanceStatus), std::end(r.w4AllowanceStatus), std::begin(then.w4AllowanceStatus));
    then.withheldInOtherPayments = r.withheldInOtherPayments;
    then.answerWithheldInPaymentsTold = r.answerWithheldInPaymentsTold;
    return ToImage(then) == ToImage(r);
}

enum class Offer { kAccepted, kDeclined, kBack, kEscape };

// Figures from an earlier run: say so and offer the estimator first.
Offer OfferEstimatorRun() {
    for (;;) {
        ShowTitle(kWithholdingTitle);
        Con().Write(
            "\r\n\n The tax and payments are not the estimator's for the answers as they\r\n"
            " stand: the answers changed since its last run, or it has not run since\r\n"
            " the return was started or loaded. The table would use old figures.\r\n\n"
            " Run the Fiscalio Estimator first?");
        char cell = 'Y';
        const int answer = AskYesNo(kClearScreen, cell);
        if (Escaped()) return Offer::kEscape;
        if (BackedUp()) return Offer::kBack;
        if (answer == 'Y') return Offer::kAccepted;
        if (answer == 'N') return Offer::kDeclined;
    }
}

// Without wage income there is nothing to withhold on: say so before the
// estimator's first question appears.
void AnnounceNoWageIncome() {
    ShowTitle(kWithholdingTitle);
    Con().Write(
        "\r\n\n There is no wage or pension income on this return, so there is no\r\n"
        " withholding to work out. The Fiscalio Estimator will run to find the tax.");
    PauseScreen();
}

// The calculator's screens in order; 'B' on one goes back to the one the
// user saw before it.
enum class Step { kIntroduction, kFilingStatus, kNoWageIncome, kEstimate, kWithheld, kAllowances, kTable };

}  // namespace

void WithholdingAllowancesCalculator() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    std::vector<Step> seen;
    std::vector<double> incomes;
    std::vector<SourceLine> lines;
    Step step = Step::kIntroduction;
    bool offerAgain = false;
    // Back to the screen before the current one; out to the menu from the
    // first. The menu must not take the 'B' for one of its own.
    const auto back = [&] {
        if (seen.empty()) {
            State().NavKey = ' ';
            return false;
        }
        step = seen.back();
        seen.pop_back();
        State().NavKey = ' ';
        // The status the calculator asked is asked again; the offer of the
        // estimator is shown again even when the figures are now current.
        if (step == Step::kFilingStatus) r.filingStatus = kUndetermined;
        if (step == Step::kEstimate) offerAgain = true;
        return true;
    };
    const auto forward = [&](Step next) {
        seen.push_back(step);
        step = next;
    };
    for (;;) {
        switch (step) {
        case Step::kIntroduction:
            ShowTitle(kWithholdingTitle);
            Con().Write(
                "\r\n\n Withholding allowances can be determined by computing the tax using the\r\n"
                " percentage method for each income source and summing so you can match your\r\n"
                " required total tax liability. The allowances are entered independently for\r\n"
                " each job or pension/annuity. Withholding and estimated tax payments must\r\n"
                " total within $500 of the total tax liability to avoid an underpayment\r\n"
                " penalty.");
            PauseScreen();
            if (Escaped()) return;
            if (BackedUp()) {
                back();
                return;
            }
            forward(Step::kFilingStatus);
            break;
        case Step::kFilingStatus:
            // The status decides whose income is listed and which tables
            // apply; it is asked here only when not yet determined. Going
            // back to it asks it again.
            if (!IsFilingStatus(r.filingStatus)) {
                FilingStatusInterview();
                if (Escaped()) return;
                if (BackedUp()) {
                    if (!back()) return;
                    break;
                }
                incomes = WageTypeIncomes(r, r.filingStatus);
                forward(incomes.empty() ? Step::kNoWageIncome : Step::kEstimate);
            } else {
                // Passed over: not a screen to come back to.
                incomes = WageTypeIncomes(r, r.filingStatus);
                step = incomes.empty() ? Step::kNoWageIncome : Step::kEstimate;
            }
            break;
        case Step::kNoWageIncome:
            AnnounceNoWageIncome();
            if (Escaped()) return;
            if (BackedUp()) {
                if (!back()) return;
                break;
            }
            // Nothing to withhold on: the tax of the return as it stands.
            r.filingRequirement = r.incomeSectionState = kUndetermined;
            RunEstimator();
            if (Escaped()) return;
            if (BackedUp()) {
                State().NavKey = ' ';
                break;  // the notice again
            }
            TaxSummary(FigureNextDollar);
            return;
        case Step::kEstimate: {
            if (!offerAgain && EstimateIsCurrent(r)) {
                step = Step::kWithheld;
                break;
            }
            const Offer offer = OfferEstimatorRun();
            if (offer == Offer::kEscape) return;
            if (offer == Offer::kBack) {
                if (!back()) return;
                break;
            }
            if (offer == Offer::kAccepted) {
                RunEstimator();
                if (Escaped()) return;
                if (BackedUp()) {
                    // The offer again; HyperSpeed passes it (its answer is
                    // yes), so the back-up goes on to the screen before.
                    if (State().hyperSpeed && !back()) return;
                    State().NavKey = ' ';
                    break;
                }
            }
            forward(Step::kWithheld);
            break;
        }
        case Step::kWithheld:
            if (r.otherPayments <= 0) {
                step = Step::kAllowances;
                break;
            }
            AskWithheldInOtherPayments();
            if (Escaped()) return;
            if (BackedUp()) {
                if (!back()) return;
                break;
            }
            forward(Step::kAllowances);
            break;
        case Step::kAllowances: {
            const AllowancesEnd end = AskAllowances(incomes, lines);
            if (end == AllowancesEnd::kRestart) break;
            if (Escaped()) return;
            if (BackedUp()) {
                if (!back()) return;
                break;
            }
            forward(Step::kTable);
            break;
        }
        case Step::kTable: {
            ShowWithholdingTable(lines);
            Con().Write("\r\n\n F = Find the allowances for you");
            int key = AskRerun("Allowances");
            if (key == 'F') {
                // The proposal; 'B' at its first question shows the table
                // again, and after it the rerun is offered once more.
                State().NavKey = ' ';
                if (!FindAllowances(incomes, FirstPensionSource(r))) {
                    if (Escaped()) return;
                    break;
                }
                key = AskRerun("Allowances");
            }
            if (key == 'Y' || BackedUp()) {
                State().hyperSpeed = 0;
                State().NavKey = ' ';
                step = seen.back();
                seen.pop_back();
                break;
            }
            return;
        }
        }
    }
}

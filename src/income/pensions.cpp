#include "income/pensions.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

const char* const kPensionsTitle = "\r\n UNEARNED INCOME - PENSIONS & ANNUITIES:";

// The steps of one pension's questions, in order; each names where 'B'
// leads.
enum class PensionStep {
    Cost,          // B: out to the income interview (the pension before)
    Taxable,       // B: Cost
    StartAge,      // B: Taxable
    Months,        // B: StartAge
    StartedAfter,  // B: Months
    Recovered,     // B: Months
    Done,
};

}  // namespace

int ExpectedPayments(double startAge) {
    // The first age band the start is not above; each comparison strict.
    const TaxLaw& law = Law();
    size_t band = 0;
    while (band < law.PensionStartAge.size() && startAge > law.PensionStartAge[band]) ++band;
    return static_cast<int>(law.PensionPayments[band]);
}

SimplifiedRuleResult ComputeSimplifiedGeneralRule(const SimplifiedRuleInputs& in) {
    SimplifiedRuleResult out;
    // A year has twelve months at most, whatever a stored count says.
    const int months = std::clamp(in.monthsPaid, 0, 12);
    const double recoveredThisYear = in.cost / ExpectedPayments(in.startAge) * months;
    double exclusion = recoveredThisYear;
    if (in.startedAfter1986) exclusion = std::min(exclusion, in.cost - in.costRecoveredBefore);
    // More recovered before than the cost leaves nothing to exclude; a
    // negative exclusion would tax more than was received.
    out.exclusion = std::max(0.0, exclusion);
    out.taxable = std::max(0.0, in.amount - out.exclusion);
    out.carriedForward = in.costRecoveredBefore + out.exclusion;
    return out;
}

double TaxableAmountOffered(const TaxReturn& r, int i) {
    return r.pensionTaxableByRule[i] == kTaxableByRule ? 0 : r.pensionTaxableAmount[i];
}

void AskPensionCost(std::int16_t i) {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    PensionStep step = PensionStep::Cost;
    // Where the step just run leads: back when it ended with 'B'.
    auto go = [&step](PensionStep back, PensionStep forward) { step = BackedUp() ? back : forward; };
    while (step != PensionStep::Done) {
        switch (step) {
        case PensionStep::Cost:
            Con().Write(
                "\r\n\n > Your cost (employee contributions to the plan from Form 1099-R Box 5),\r\n"
                "   if any, at the pension starting date plus any death benefit exclusion?");
            r.pensionCost[i] = AskAmount(r.pensionCost[i]);
            if (BackedUp()) return;
            // No cost in the plan: all of it is taxable.
            if (r.pensionCost[i] <= 0) {
                r.pensionTaxableAmount[i] = r.pensionAmount[i];
                r.pensionTaxableByRule[i] = kTaxableByRule;
                return;
            }
            step = PensionStep::Taxable;
            break;
        case PensionStep::Taxable:
            ShowTitle(kPensionsTitle);
            Con().Write(
                "\r\n\n PENSION & ANNUITY INCOME Continued:\r\n\n"
                " > Taxable amount if determined?..  If the taxable amount is not given on\r\n"
                "   your form 1099-R or has not previously been determined under the General\r\n"
                "   Rule (Pub 939), Fiscalio will use the Simplified General Rule to compute\r\n"
                "   your taxable amount..\r\n\n"
                "   You qualify to use the Simplified General Rule if ALL conditions apply:\r\n"
                "   1. Annuity starting date was after July 1, 1986.\r\n"
                "   2. Payments are for your life or your life and that of your beneficiary.\r\n"
                "   3. Payments are from a qualified employee plan, a qualified employee\r\n"
                "      annuity or a tax-sheltered annuity.\r\n"
                "   4. Payments began either when you were under age 75 or the number of\r\n"
                "      years of guaranteed payments was less than 5.\r\n\n"
                " When a zero value is Entered, the taxable portion of your pension will be\r\n"
                " calculated by the Simplified General Rule:");
            {
                // A figure the rule gave is no answer of the user's: the
                // question offers 0 (the rule) again, so that the rule runs
                // on this year's entries.
                const double typed = AskAmount(TaxableAmountOffered(r, i));
                if (Escaped()) return;
                if (BackedUp()) {
                    step = PensionStep::Cost;
                    break;
                }
                ShowTitle(kPensionsTitle);
                // A taxable amount already known stands as it is.
                if (typed > 0) {
                    r.pensionTaxableAmount[i] = typed;
                    r.pensionTaxableByRule[i] = ' ';
                    return;
                }
            }
            step = PensionStep::StartAge;
            break;
        case PensionStep::StartAge:
            Con().Write("\r\n\n PENSION & ANNUITY INCOME Continued:\r\n\n > Retiree age at starting date of annuity?");
            r.annuityStartAge[i] = AskAmount(r.annuityStartAge[i]);
            go(PensionStep::Taxable, PensionStep::Months);
            break;
        case PensionStep::Months:
            Con().Write("\r\n\n > Number of months for which payments were made?");
            r.monthsPaid[i] = AskNumber(r.monthsPaid[i], 0, 12);
            go(PensionStep::StartAge, PensionStep::StartedAfter);
            break;
        case PensionStep::StartedAfter: {
            Con().Write("\r\n\n > Was starting date after 1986?");
            const int answer = AskYesNo(kKeepScreen, r.answerStartAfter1986);
            // An answer passed over in a review while backing up keeps
            // backing up.
            if (BackedUp()) {
                step = PensionStep::Months;
            } else if (answer == 'Y') {
                step = PensionStep::Recovered;
            } else if (answer == 'N') {
                step = PensionStep::Done;
            } else if (!Escaped()) {
                // Passed over unanswered in a review, or '?': the rule
                // needs the answer.
                ReportInsufficientData();
            }
            break;
        }
        case PensionStep::Recovered:
            Con().Write("\r\n\n > Amount of cost, if any, recovered tax free in years after 1986?");
            r.costRecoveredBefore[i] = AskAmount(r.costRecoveredBefore[i]);
            go(PensionStep::Months, PensionStep::Done);
            break;
        case PensionStep::Done:
            break;
        }
        if (Escaped()) return;
    }
    SimplifiedRuleInputs in;
    in.amount = r.pensionAmount[i];
    in.cost = r.pensionCost[i];
    in.startAge = r.annuityStartAge[i];
    in.monthsPaid = r.monthsPaid[i];
    in.startedAfter1986 = r.answerStartAfter1986 == 'Y';
    in.costRecoveredBefore = r.costRecoveredBefore[i];
    const SimplifiedRuleResult result = ComputeSimplifiedGeneralRule(in);
    r.pensionTaxableAmount[i] = result.taxable;
    r.pensionTaxableByRule[i] = kTaxableByRule;
    // Only an annuity started after 1986 counts its recovered cost against
    // a limit; an older one carries nothing forward, so no figure shows.
    if (!in.startedAfter1986) return;
    Con().Printf("\r\n\n Recovered cost to be carried forward to next year: %8.0lf", result.carriedForward);
    PauseScreen();
}

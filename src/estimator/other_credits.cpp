/*
 * Asks the foreign tax credit, any other credit and the prior year's minimum tax figures, and
 * stores each answer on the record from Rec(). The other credits and the prior-year credit are
 * limited to the room that CreditRoomFor leaves. ComputePriorYearMinTaxCredit does the arithmetic
 * as a plain function, and the interview calls it in two ways. With only the Form 6251 figures it
 * chooses which questions follow; with every input and the room it sets the credit and its
 * carryforward. Each section returns at once while Esc is pending, and a 'B' at a summary asks its
 * figures again.
 */
#include "estimator/other_credits.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "estimator/credit_room.h"
#include "estimator/held_answer.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// The amounts of the prior year's forms, as one screen of questions.
// Returns false when the user backs out to the question before them.
bool AskPriorYearFigures(TaxReturn& r) {
    // The questions are states so that 'B' can step back to an earlier one. Which question follows
    // the exclusion items and the exemption depends on the figures entered so far.
    enum class Step { Line4, ExclusionItems, Exemption, Line21, Line22, CarryforwardIn, FuelCredit, Done };
    Step step = Step::Line4;
    // Only the four inputs that combined and excessOverExemption depend on are filled; the rest
    // stay 0. The result serves to choose the next step, never as the credit.
    auto figures = [&r] {
        PriorYearMinTaxInputs in;
        in.line4 = r.priorForm6251Line4;
        in.exclusionItems = r.priorExclusionItems;
        in.line12 = r.priorForm6251Line12;
        in.line13 = r.priorForm6251Line13;
        return ComputePriorYearMinTaxCredit(in);
    };
    for (;;) {
        switch (step) {
        case Step::Line4:
            ShowTitle("\r\n CREDIT FOR PRIOR YEAR MINIMUM TAX");
            Con().Printf("\r\n\n Enter amount from line 4 of %d Form 6251:", kPriorYear);
            r.priorForm6251Line4 = AskAmount(r.priorForm6251Line4);
            if (BackedUp()) return false;
            step = Step::ExclusionItems;
            break;
        case Step::ExclusionItems:
            Con().Printf(
                "\r\n\n Enter adjustment and tax preference items treated as exclusion items..\r\n"
                " generally lines 5a to 5g and 6a to 6c of your %d Form 6251 plus any\r\n"
                " adjustments or preference amounts for interest expenses, tax-exempt\r\n"
                " interest or depletion included on lines 5p to 5r:",
                kPriorYear);
            r.priorExclusionItems = AskAmount(r.priorExclusionItems);
            if (BackedUp()) {
                step = Step::Line4;
                break;
            }
            step = figures().combined > 0 ? Step::Exemption : Step::Line22;
            break;
        case Step::Exemption:
            // 'B' at line 12 is not a way back: line 13 follows.
            Con().Printf("\r\n\n Enter amount from line 12 of %d Form 6251:", kPriorYear);
            r.priorForm6251Line12 = AskAmount(r.priorForm6251Line12);
            Con().Printf("\r\n\n Enter amount from line 13 of %d Form 6251:", kPriorYear);
            r.priorForm6251Line13 = AskAmount(r.priorForm6251Line13);
            if (BackedUp()) {
                step = Step::ExclusionItems;
                break;
            }
            step = figures().excessOverExemption > 0 ? Step::Line21 : Step::Line22;
            break;
        case Step::Line21:
            Con().Printf("\r\n\n Enter amount from line 21 of %d Form 6251 or line 38c of Form 8656:", kPriorYear);
            r.priorForm6251Line21 = AskAmount(r.priorForm6251Line21);
            step = BackedUp() ? Step::Exemption : Step::Line22;
            break;
        case Step::Line22:
            Con().Printf("\r\n\n Enter amount from line 22 of %d Form 6251 or line 39 of Form 8656:", kPriorYear);
            r.priorForm6251Line22 = AskAmount(r.priorForm6251Line22);
            if (BackedUp()) {
                // Back to the exemption questions, or when there are none
                // to the exclusion items.
                step = figures().combined > 0 ? Step::Exemption : Step::ExclusionItems;
                break;
            }
            step = Step::CarryforwardIn;
            break;
        // This answer and the fuel credit each go back one question on 'B'; the fuel credit's
        // answer ends the screen.
        case Step::CarryforwardIn:
            Con().Printf("\r\n\n Enter amount from line 26 of %d Form 8801 or line 39 of Form 8656:", kPriorYear);
            r.mtcCarryforwardIn = AskAmount(r.mtcCarryforwardIn);
            step = BackedUp() ? Step::Line22 : Step::FuelCredit;
            break;
        case Step::FuelCredit:
            Con().Printf("\r\n\n Enter %d unallowed nonconventional-source fuel or orphan drug credit:", kPriorYear);
            r.priorUnallowedFuelCredit = AskAmount(r.priorUnallowedFuelCredit);
            step = BackedUp() ? Step::CarryforwardIn : Step::Done;
            break;
        case Step::Done:
            return true;
        }
    }
}

}  // namespace

PriorYearMinTaxCredit ComputePriorYearMinTaxCredit(const PriorYearMinTaxInputs& in) {
    PriorYearMinTaxCredit out;
    out.combined = std::max(0.0, in.line4 + in.exclusionItems);
    if (out.combined > 0) {
        const double exemption =
            std::max(0.0, in.line12 - Law().PriorYearAmtExemptionPhaseoutRate * std::max(0.0, out.combined - in.line13));
        out.excessOverExemption = std::max(0.0, out.combined - exemption);
        if (out.excessOverExemption > 0) {
            out.tmtOnExclusionItems = out.excessOverExemption * Law().PriorYearAmtRate;
            out.netMinTaxOnExclusionItems = std::max(0.0, out.tmtOnExclusionItems - in.line21);
        }
    }
    out.available = in.carryforwardIn + (in.line22 - out.netMinTaxOnExclusionItems) + in.unallowedFuelCredit;
    // With room 1000 the 1400 above gives a credit of 1000 and a carryforward of 400. At 0 or less
    // available, both stay 0, and a negative room counts as 0.
    if (out.available > 0) {
        out.credit = std::min(out.available, std::max(0.0, in.room));
        out.carryforward = out.available - out.credit;
    }
    return out;
}

void ForeignTaxCreditSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    ShowTitle("\r\n FOREIGN TAX CREDIT");
    Con().Write("\r\n\n Enter any Foreign Tax Credit from Form 1116:");
    // Not limited here: the amount is stored as entered and reaches the tax through
    // IncomeTaxCredits.
    r.foreignTaxCredit = AskAmount(r.foreignTaxCredit);
}

void OtherCreditsSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    for (;;) {
        // Cleared on each pass, so a 'B' or an answer of 0 or less leaves no credit from an
        // earlier pass.
        r.otherCredits = 0;
        ShowTitle("\r\n OTHER CREDITS");
        Con().Write("\r\n\n If you qualify for any other credits except MTC and EIC include them here:");
        r.otherCreditsEntered = AskAmount(r.otherCreditsEntered);
        if (BackedUp() || r.otherCreditsEntered <= 0) return;
        // The foreign tax credit is taken with the others: it uses room too.
        const double room = CreditRoomFor(r, Credit::kOther);
        r.otherCredits = std::min(room, r.otherCreditsEntered);
        FormatSummary(
            "\r\n\n       OTHER CREDITS SUMMARY\r\n\n"
            "       This credit is limited to the amount of your regular tax..\r\n\n"
            "       Credit before limitation      %8.0lf\r\n"
            "       Credit allowed                %8.0lf",
            r.otherCreditsEntered, r.otherCredits);
        DisplaySummary(7);
        // A 'B' at the summary asks the amount again, with the credit cleared.
        if (!BackedUp()) return;
    }
}

void PriorYearMinimumTaxCreditSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // Cleared before the question, so a 'No', Esc or 'B' leaves neither the credit nor the
    // carryforward of an earlier run.
    r.priorYearMinTaxCredit = 0;
    r.mtcCarryforward = 0;
    for (;;) {
        ShowTitle("\r\n CREDIT FOR PRIOR YEAR MINIMUM TAX (Form 8801)");
        Con().Printf(
            "\r\n\n  Did you:\r\n"
            " > Pay Alternative Minimum Tax (AMT) in %d or\r\n"
            " > Have a Minimum Tax Credit (MTC) carryforward or\r\n"
            " > Have an unallowed nonconventional-source fuel or orphan drug credit in %d?",
            kPriorYear, kPriorYear);
        // A 'B' still pending after the answer was passed over keeps
        // backing up, out of the section.
        if (HeldOnEsc(AskYesNo(kKeepScreen, r.answerPriorYearMinTax), r.answerPriorYearMinTax) != 'Y' || BackedUp())
            return;
        // 'B' at the summary starts the figures again.
        for (;;) {
            // Cleared again on each pass, so backing out of the figures leaves nothing from the
            // last summary.
            r.priorYearMinTaxCredit = 0;
            r.mtcCarryforward = 0;
            if (!AskPriorYearFigures(r)) break;
            PriorYearMinTaxInputs in;
            in.line4 = r.priorForm6251Line4;
            in.exclusionItems = r.priorExclusionItems;
            in.line12 = r.priorForm6251Line12;
            in.line13 = r.priorForm6251Line13;
            in.line21 = r.priorForm6251Line21;
            in.line22 = r.priorForm6251Line22;
            in.carryforwardIn = r.mtcCarryforwardIn;
            in.unallowedFuelCredit = r.priorUnallowedFuelCredit;
            // Taken on each pass, with the record's answers as they stand.
            in.room = CreditRoomFor(r, Credit::kPriorYearMinimumTax);
            const PriorYearMinTaxCredit credit = ComputePriorYearMinTaxCredit(in);
            r.priorYearMinTaxCredit = credit.credit;
            r.mtcCarryforward = credit.carryforward;
            FormatSummary(
                "\r\n\n       CREDIT FOR PRIOR YEAR MINIMUM TAX SUMMARY\r\n\n"
                "       Tentative Minimum Tax on Exclusion Items: %.0lf\r\n"
                "       Net Minimum Tax on Exclusion Items:       %.0lf\r\n\n"
                "       Minimum Tax Credit (MTC):                 %.0lf\r\n"
                "       MTC Carryforward to %d:                 %.0lf",
                credit.tmtOnExclusionItems, credit.netMinTaxOnExclusionItems, r.priorYearMinTaxCredit,
                kTaxYear + 1, r.mtcCarryforward);
            DisplaySummary(8);
            if (!BackedUp()) return;
        }
        // Backed out of the figures: the question again.
    }
}

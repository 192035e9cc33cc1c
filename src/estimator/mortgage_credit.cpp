#include "estimator/mortgage_credit.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "estimator/credit_room.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {


// The certificate: certified interest, rate and carryforwards. Returns
// false when the section ends here (no certified interest, 'B' or Esc).
bool AskCertificate() {
    TaxReturn& r = Rec();
    // Only an itemizer's total interest is known; those who do not
    // itemize take the credit on their certificate alone.
    const bool checkTotal = r.answerItemize == 'Y';
    enum class Step { Interest, Rate, Carryforwards };
    Step step = Step::Interest;
    int column = 1;
    int row = 1;
    for (;;) {
        switch (step) {
        case Step::Interest:
            ShowTitle("\r\n MORTGAGE INTEREST CREDIT");
            column = Con().CursorColumn();
            row = Con().CursorRow();
            for (;;) {
                Con().Write(
                    "\r\n\n You may be able to claim a credit if you were issued a Mortgage Credit\r\n"
                    " Certificate (MCC) by a state or local government under a qualified program\r\n"
                    " to purchase, rehabilitate or improve your MAIN home.\r\n\n"
                    " Enter interest paid on CERTIFIED indebtness amount:..");
                r.certifiedInterest = AskAmount(r.certifiedInterest);
                if (r.certifiedInterest <= 0) {
                    r.mortgageCredits[0] = 0;
                    return false;
                }
                if (BackedUp()) return false;
                if (!checkTotal || r.certifiedInterest <= r.mortgageInterestPaid) break;
                // Esc goes on with the amount on record, but not past the check.
                if (Escaped()) return false;
                if (EndReviewForAnAnswerThatFails()) continue;
                Con().Write("\r\n\n *** Error..Certified greater than total interest! Try again..");
                Con().SetCursor(column, row);
            }
            step = Step::Rate;
            break;
        case Step::Rate:
            Con().Write("\r\n\n Enter certificate credit rate shown on Mortgage Credit Certificate..");
            // A fraction: 25% is .25. A percentage typed as 25, or a
            // negative rate, is asked again.
            do {
                Con().Write("\r\n\n Enter as a decimal fraction (25%=.25):");
                r.certificateRate = AskAmount(r.certificateRate);
                if (BackedUp() || Escaped()) break;
                if (!(r.certificateRate >= 0 && r.certificateRate < 1)) EndReviewForAnAnswerThatFails();
            } while (!(r.certificateRate >= 0 && r.certificateRate < 1));
            if (BackedUp()) {
                step = Step::Interest;
                break;
            }
            if (!(r.certificateRate >= 0 && r.certificateRate < 1)) return false;
            r.mortgageCredits[0] = ComputeCurrentMortgageCredit(r.certifiedInterest, r.certificateRate);
            step = Step::Carryforwards;
            break;
        case Step::Carryforwards: {
            r.mortgageCreditAvailable = r.mortgageCredits[0];
            int k = 3;
            for (; k >= 1; --k) {
                Con().Printf("\r\n\n Enter any credit carryforward from %d:", kTaxYear - k);
                r.mortgageCredits[k] = AskAmount(r.mortgageCredits[k]);
                if (BackedUp()) break;
                r.mortgageCreditAvailable += r.mortgageCredits[k];
            }
            if (k < 1) return true;
            // Back from 1990 to the rate; from a later year to 1990.
            step = k == 3 ? Step::Rate : Step::Carryforwards;
            break;
        }
        }
    }
}

}  // namespace

double ComputeCurrentMortgageCredit(double certifiedInterest, double certificateRate) {
    const double credit = certifiedInterest * certificateRate;
    return certificateRate > Law().MortgageCreditCappedRate ? std::min(credit, Law().MortgageCreditCap) : credit;
}

MortgageCredit ComputeMortgageCredit(const double (&credits)[4], double room) {
    MortgageCredit out;
    out.available = credits[0] + credits[1] + credits[2] + credits[3];
    // Never a negative credit, which would raise the tax.
    out.allowed = std::max(0.0, std::min(std::max(0.0, room), out.available));
    // The current credit and the 1990 carryforward go first, used or
    // expired; the 1992 carryforward is kept before the 1991 one.
    const double usedFirst = std::max(out.allowed, credits[0] + credits[3]);
    const double remaining = out.available - usedFirst;
    out.carry1992 = std::min(credits[1], remaining);
    out.carry1991 = std::min(credits[2], remaining - out.carry1992);
    out.carry1993 = std::max(0.0, credits[0] - out.allowed);
    return out;
}

void MortgageInterestCreditSection(char mode) {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    r.mortgageInterestCredit = 0;
    if (mode != 'Y' && !AskCertificate()) return;
    if (r.answerItemize != mode) return;
    // An itemizer without mortgage interest was not asked about a
    // certificate this time: no current-year credit from an old answer.
    if (r.answerItemize == 'Y' && !(r.mortgageInterestPaid > 0)) {
        r.certifiedInterest = 0;
        r.mortgageCredits[0] = 0;
    }
    if (!(r.certifiedInterest > 0)) return;
    const MortgageCredit credit = ComputeMortgageCredit(r.mortgageCredits, CreditRoomFor(r, Credit::kMortgage));
    r.mortgageCreditAvailable = credit.available;
    r.mortgageInterestCredit = credit.allowed;
    FormatSummary(
        "\r\n\n       MORTGAGE INTEREST CREDIT SUMMARY\r\n\n"
        "       This credit is limited to the amount of your regular tax..\r\n\n"
        "       %d credit carryforward from %d  %8.0lf\r\n"
        "       %d credit carryforward from %d  %8.0lf\r\n"
        "       %d credit carryforward from %d  %8.0lf\r\n\n"
        "       Credit before limitation            %8.0lf\r\n"
        "       Credit allowed                      %8.0lf\r\n\n"
        "       %d credit carryforward to %d    %8.0lf\r\n"
        "       %d credit carryforward to %d    %8.0lf\r\n"
        "       %d credit carryforward to %d    %8.0lf",
        kTaxYear, kTaxYear - 3, r.mortgageCredits[3], kTaxYear, kTaxYear - 2, r.mortgageCredits[2], kTaxYear,
        kTaxYear - 1, r.mortgageCredits[1], r.mortgageCreditAvailable, r.mortgageInterestCredit, kTaxYear - 2,
        kTaxYear + 1, credit.carry1991, kTaxYear - 1, kTaxYear + 1, credit.carry1992, kTaxYear, kTaxYear + 1,
        credit.carry1993);
    DisplaySummary(15);
}

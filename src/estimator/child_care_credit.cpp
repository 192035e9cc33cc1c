/*
 * Figures the child and dependent care credit and asks the user for its inputs.
 * ComputeChildCareCredit takes the user through the expenses, each spouse's answer on the
 * qualifying persons and a summary. It fills a ChildCareInputs from those answers and the return,
 * then hands it to ComputeChildCareCreditAmounts. That function takes its rate from
 * ChildCareCreditRate and its limit from CreditRoom. Only the allowed credit is stored on the
 * return, in childCareCredit; the arithmetic functions read just their arguments and the tax law
 * constants.
 */
#include "estimator/child_care_credit.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "estimator/credit_room.h"
#include "income/dependent_care.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

double ChildCareCreditRate(double adjustedGrossIncome) {
    // The lowest percentage holds above the last step's threshold; each
    // step down adds a point up to the highest. An income exactly at a
    // threshold takes the higher rate below it.
    // Each threshold is figured from the start rather than stepped down
    // from the one above: under a reform whose start dwarfs its step
    // (1e308 and 2000) a step down would change nothing and never end.
    const TaxLaw& law = Law();
    const double start = law.CareCreditIncomeStart;
    const double step = law.CareCreditIncomeStep;
    // points is the number of one-point steps between the lowest and highest percentage; with 20
    // and 30 it is 10, giving thresholds at start, start + step, up to start + 9 steps.
    const double points = law.CareCreditPercent[1] - law.CareCreditPercent[0];
    double percent = law.CareCreditPercent[0];
    for (int below = 0; below <= points - 1; ++below) {
        // Thresholds are tried from the highest down, so the first one below the income ends the
        // loop, since every lower one is below it too. Example with start 10000, step 2000 and 20
        // to 30 percent at an income of 15000: the seven thresholds from 28000 down to 16000 are
        // at or above it, 14000 is below, so the rate is 27%.
        if (start + step * (points - 1 - below) < adjustedGrossIncome) break;
        ++percent;
    }
    return percent / 100.0;
}

ChildCareCredit ComputeChildCareCreditAmounts(const ChildCareInputs& in) {
    ChildCareCredit out;
    // Benefits excluded beyond the limit leave nothing, not a negative
    // amount that would raise the tax.
    const double allowed = std::max(0.0, std::min(in.expensesPaid, in.expenseLimit - in.excludedBenefits));
    // The expenses counted cannot exceed the taxpayer's earned income, nor on a joint return the
    // spouse's, so a joint spouse with no earned income leaves no credit.
    double base = std::min(allowed, in.taxpayerEarned);
    if (in.joint) base = std::min(base, in.spouseEarned);
    // The max keeps a negative earned income from giving a negative credit.
    out.beforeLimitation = std::max(0.0, base * ChildCareCreditRate(in.adjustedGrossIncome));
    // The first credit: no credit before it.
    const double room = CreditRoom(in.regularTax, 0, in.tentativeMinimumTax);
    // With no qualifying person the credit is 0 whatever the expenses; otherwise it is the smaller
    // of the computed credit and the room.
    out.allowed = in.qualifyingPersonCount <= 0 ? 0 : std::min(room, out.beforeLimitation);
    return out;
}

void ComputeChildCareCredit() {
    TaxReturn& r = Rec();
    // The steps run as a loop so that 'B' on a question goes back to the one before it rather than
    // leaving; only 'B' at the expenses returns.
    enum class Step { Expenses, Taxpayer, Spouse, Summary };
    Step step = Step::Expenses;
    ChildCareInputs in;
    CareIncomes asked;  // each spouse's answer to the qualifying persons
    for (;;) {
        switch (step) {
        case Step::Expenses:
            ShowTitle("\r\n CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES");
            Con().Printf(
                "\r\n\n You may take the credit if ALL of the following apply:\r\n\n"
                " > You file Single, Head of Household, Qualifying Widow(er), Married Joint\r\n"
                "   or Married Separate if you lived apart from your spouse during the last\r\n"
                "   six months of %d and the qualifying person lived in your home more than\r\n"
                "   six months in %d and you provided over half the cost of keeping up your\r\n"
                "   home.\r\n"
                " > Care was provided so you (and spouse if MJ) could work or look for work\r\n"
                " > You and the qualifying person lived in the same home\r\n"
                " > You (and spouse if MJ) paid over half the cost of keeping up the home\r\n"
                " > The person who provided the care was not your spouse\r\n"
                " > You report the required information about the Care Provider on Form 2441",
                kTaxYear, kTaxYear);
            Con().Printf("\r\n\n Enter amount of qualified expenses you incurred and actually paid in %d:", kTaxYear);
            r.childCareExpensesPaid = AskAmount(r.childCareExpensesPaid);
            if (BackedUp()) return;
            // No expenses paid means no credit: it is set to 0 and the qualifying persons
            // questions are skipped.
            if (r.childCareExpensesPaid <= 0) {
                r.childCareCredit = 0;
                return;
            }
            step = Step::Taxpayer;
            break;
        case Step::Taxpayer:
            asked.taxpayer =
                AskQualifyingPersons(kTaxpayerName, kTaxpayer, in.expenseLimit, r.personEarnedIncome[kTaxpayer],
                                     r.studentDisabledIncome[kTaxpayer], r.dependentCareBenefits);
            // The spouse is asked only on a married joint return; every other status goes from the
            // taxpayer straight to the summary.
            in.joint = r.filingStatus == kMarriedJoint;
            step = BackedUp() ? Step::Expenses : (in.joint ? Step::Spouse : Step::Summary);
            break;
        case Step::Spouse:
            asked.spouse =
                AskQualifyingPersons(kSpouseName, kSpouse, in.expenseLimit, r.personEarnedIncome[kSpouse],
                                     r.studentDisabledIncome[kSpouse], r.dependentCareBenefits);
            step = BackedUp() ? Step::Taxpayer : Step::Summary;
            break;
        case Step::Summary: {
            const CareIncomes earned = JointCareIncomes(r, asked, in.expenseLimit);
            in.taxpayerEarned = earned.taxpayer;
            in.spouseEarned = earned.spouse;
            in.expensesPaid = r.childCareExpensesPaid;
            in.excludedBenefits = State().excludedCareBenefits;
            in.adjustedGrossIncome = r.adjustedGrossIncome;
            in.regularTax = r.regularTax;
            // Child care takes the tentative minimum tax before the minimum tax foreign credit, as
            // TentativeMinimumTaxFor gives for it.
            in.tentativeMinimumTax = TentativeMinimumTaxFor(r, Credit::kChildCare);
            in.qualifyingPersonCount = r.qualifyingPersonCount;
            const ChildCareCredit credit = ComputeChildCareCreditAmounts(in);
            r.childCareCredit = credit.allowed;
            FormatSummary(
                "\r\n\n       CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY\r\n\n"
                "       This credit is limited to the amount of your regular tax..\r\n\n"
                "       Credit before limitation      %8.0lf\r\n"
                "       Credit allowed                %8.0lf",
                credit.beforeLimitation, r.childCareCredit);
            DisplaySummary(7);
            // 'B' at the summary starts the questions again from the expenses.
            if (!BackedUp()) return;
            step = Step::Expenses;
            break;
        }
        }
    }
}

/*
 * Figures the earned income credit from three parts, a basic credit, a health insurance credit and
 * an extra credit for a child born in the tax year. Each part is read off the same
 * piecewise-linear curve, scaled to its own maximum. EarnedIncomeCreditSection checks the filing
 * status and the income limits, then asks the qualifying test, the children's years of birth,
 * whether care was claimed for a newborn and the health insurance paid. It passes these to
 * ComputeEarnedIncomeCredit. EicCurve applies the curve to earned income and, past the plateau, to
 * adjusted gross income as well, keeping the smaller; the total is stored in earnedIncomeCredit.
 */
#include "estimator/earned_income_credit.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "estimator/held_answer.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"


namespace {

// The curve's value at x between its points (0, 0), (7750, maximum),
// (12200, maximum) and (23050, 0); 0 outside (0, 23050).
double CurveValue(double x, double maximum) {
    // The negated comparisons reject NaN as well as zero, negatives and values at or past the
    // curve's last point.
    if (!(x > 0) || !(x < Law().EicIncomePoint[3])) return 0;
    const double xs[4] = {Law().EicIncomePoint[0], Law().EicIncomePoint[1], Law().EicIncomePoint[2], Law().EicIncomePoint[3]};
    const double ys[4] = {0, maximum, maximum, 0};
    // i finds the segment holding x: it stops at the first point not below x, capped at the last
    // segment. With the points above and a maximum M, x = 5000 stays on segment 0 and gives 5000 *
    // M / 7750; x = 15000 reaches segment 2 and gives M - 2800 * M / 10850.
    int i = 0;
    while (i < 2 && xs[i + 1] < x) ++i;
    return ys[i] + (x - xs[i]) * (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]);
}

// A year of birth, or 0 where the question offers none; the question is
// written before the prompt.
std::int16_t AskBirthYear(const char* question, std::int16_t current, bool noneOffered) {
    Con().Write(question);
    for (;;) {
        // The lower bound passed is 0 when the question offers none and kEarliestBirthYear
        // otherwise; the tax year is the upper bound.
        const std::int16_t year = AskNumber(current, noneOffered ? 0 : kEarliestBirthYear, kTaxYear);
        // A 0, a year no earlier than kEarliestBirthYear, Esc or 'B' ends the question; any other
        // value loops.
        if (year == 0 || year >= kEarliestBirthYear || Escaped() || BackedUp()) return year;
        // A year on record that the question refuses (an older file, a
        // batch row) is passed over by a review: asked, not for ever.
        if (EndReviewForAnAnswerThatFails()) {
            Con().Write(question);
            continue;
        }
        // Outside a review, a refused year shows the input error and the prompt comes again.
        Con().Write("\r\n\n ***Input Error..Try again... ");
    }
}

}  // namespace

double EicCurve(double amount, double maximum, double adjustedGrossIncome) {
    if (!(amount > 0) || !(amount < Law().EicIncomePoint[3]) || !(adjustedGrossIncome < Law().EicIncomePoint[3])) return 0;
    double credit = CurveValue(amount, maximum);
    // Past the plateau's end, adjusted gross income also limits the credit. The smaller of the
    // curve at earned income and at that income is kept, so a larger income pulls the credit down
    // even when earned income is low.
    if (adjustedGrossIncome > Law().EicIncomePoint[2]) credit = std::min(credit, CurveValue(adjustedGrossIncome, maximum));
    return credit;
}

// Uses the adjusted gross income on record.
double EicCurve(double amount, double maximum) { return EicCurve(amount, maximum, Rec().adjustedGrossIncome); }

double ComputeEicEarnedIncome(const TaxReturn& r) {
    // Both spouses' alimony and half of both spouses' self-employment tax come off, and nontaxable
    // earned income is added.
    return r.earnedIncome - r.alimonyReceived[kTaxpayer] - r.alimonyReceived[kSpouse] + r.nontaxableEarnedIncome -
           (r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse]) / 2;
}

EarnedIncomeCredit ComputeEarnedIncomeCredit(const EicInputs& in) {
    EarnedIncomeCredit out;
    // The basic maximum depends only on whether there are two or more children; the health and
    // extra credits use maximums of their own.
    const double maximum = in.twoOrMoreChildren ? Law().EicMaxBasic[1] : Law().EicMaxBasic[0];
    out.basic = EicCurve(in.eicEarnedIncome, maximum, in.adjustedGrossIncome);
    // The health credit is never more than the insurance actually paid.
    out.health = std::min(in.healthInsurancePaid,
                          EicCurve(in.eicEarnedIncome, Law().EicHealthInsuranceMax, in.adjustedGrossIncome));
    // The extra credit stays 0 unless the youngest child was born in the tax year and no care
    // credit or exclusion was claimed for it.
    if (in.childBornThisYear && !in.careClaimedForChild)
        out.extra = EicCurve(in.eicEarnedIncome, Law().EicExtraCreditMax, in.adjustedGrossIncome);
    out.total = out.basic + out.extra + out.health;
    return out;
}

void EarnedIncomeCreditSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // Cleared first so that the returns below, for married separate, out-of-range income or a 'no'
    // to the test, leave no credit. Esc above returns before this and keeps the amount on record.
    r.earnedIncomeCredit = 0;
    if (r.filingStatus == kMarriedSeparate) return;
    const double eicEarnedIncome = ComputeEicEarnedIncome(r);
    // Earned income or adjusted gross income at or past the curve's last point gives no credit, so
    // no question is asked.
    if (eicEarnedIncome <= 0 || eicEarnedIncome >= Law().EicIncomePoint[3] || r.adjustedGrossIncome >= Law().EicIncomePoint[3])
        return;

    enum class Step { Test, Youngest, CareClaimed, Second, Health, Summary };
    Step step = Step::Test;
    EicInputs in;
    in.eicEarnedIncome = eicEarnedIncome;
    in.adjustedGrossIncome = r.adjustedGrossIncome;
    for (;;) {
        switch (step) {
        case Step::Test:
            ShowTitle("\r\n EARNED INCOME CREDIT TEST");
            Con().Printf(
                "\r\n\n Do you qualify?.. To take this credit:\r\n"
                " > you must have taxable and nontaxable earned income less than %-.0lf\r\n"
                "   and adjusted gross income also less than %-.0lf AND\r\n"
                " > you must have at least one qualifying child - son, daughter, adopted\r\n"
                "   child, grandchild, stepchild or foster child (if married, must be a\r\n"
                "   dependent) - AND who was (at the end of the tax year)\r\n"
                " > under age 19 OR under age 24 and a full-time student for 5 months OR\r\n"
                "   any age and permanently and totally disabled AND who\r\n"
                " > lived with you in the U.S. for more than 6 months (or all year if a\r\n"
                "   foster child) unless the child was born or died during the year AND\r\n"
                " > your qualifying child is not the qualifying child of another person\r\n"
                "   whose adjusted gross income is more than yours AND\r\n"
                " > you cannot be a qualifying child of someone else yourself:",
                Law().EicIncomePoint[3], Law().EicIncomePoint[3]);
            // A 'B' still pending after the answer was passed over in a
            // review keeps backing up, out of the section.
            if (HeldOnEsc(AskYesNo(kKeepScreen, r.answerEicQualify), r.answerEicQualify) != 'Y' || BackedUp()) return;
            step = Step::Youngest;
            break;
        case Step::Youngest:
            ShowTitle("\r\n EARNED INCOME CREDIT (Schedule EIC)");
            r.youngestChildBirthYear = AskBirthYear("\r\n\n Enter year of birth for the youngest child (4 digits):",
                                                    r.youngestChildBirthYear, false);
            step = BackedUp() ? Step::Test : Step::CareClaimed;
            break;
        case Step::CareClaimed:
            in.childBornThisYear = r.youngestChildBirthYear == kTaxYear;
            in.careClaimedForChild = false;
            // The care question is asked only for a child born in the tax year when the return has
            // a care credit or excluded care benefits; otherwise careClaimedForChild stays false.
            if (in.childBornThisYear && (r.childCareCredit > 0 || State().excludedCareBenefits > 0)) {
                Con().Write(
                    "\r\n\n Was the dependent care credit or exclusion for child care expenses\r\n"
                    " claimed for this child? If you did, you cannot receive the Extra Credit.");
                in.careClaimedForChild =
                    HeldOnEsc(AskYesNo(kKeepScreen, r.answerCareClaimedForChild), r.answerCareClaimedForChild) == 'Y';
            }
            step = BackedUp() ? Step::Youngest : Step::Second;
            break;
        case Step::Second:
            r.secondChildBirthYear = AskBirthYear(
                "\r\n\n Enter year of birth for the second qualifying child (Enter 0 for non):",
                r.secondChildBirthYear, true);
            step = BackedUp() ? Step::CareClaimed : Step::Health;
            break;
        case Step::Health:
            // A second child's year of 0 means one child.
            in.twoOrMoreChildren = r.secondChildBirthYear > 0;
            Con().Printf(
                "\r\n\n Enter the total amount you paid in %d for Health Insurance that covered at\r\n"
                " least one qualifying child. Do not include medicare tax, doctor, dentist,\r\n"
                " hospital, drugs or medicine bills, or reimbursed or subsidized amounts:",
                kTaxYear);
            r.healthInsurancePaid = AskAmount(r.healthInsurancePaid);
            step = BackedUp() ? Step::Second : Step::Summary;
            break;
        case Step::Summary: {
            in.healthInsurancePaid = r.healthInsurancePaid;
            const EarnedIncomeCredit credit = ComputeEarnedIncomeCredit(in);
            r.earnedIncomeCredit = credit.total;
            FormatSummary(
                "\r\n\n       EARNED INCOME CREDIT SUMMARY\r\n\n"
                "       Basic Credit                          %8.0lf\r\n"
                "       Health Insurance Credit               %8.0lf\r\n"
                "       Extra Credit for Child Born in %d   %8.0lf\r\n\n"
                "       Total Earned Income Credit            %8.0lf",
                credit.basic, credit.health, kTaxYear, credit.extra, r.earnedIncomeCredit);
            // The screen is cleared and the summary written directly so the W-5 tip can appear
            // under it, only when there is a basic credit.
            Con().Clear();
            WriteHigh(Summary().text);
            if (credit.basic > 0)
                WriteHigh(
                    "\r\n\n\n\n TIP: You may choose to receive the Basic Credit in advance with your\r\n"
                    "      regular paycheck by filing IRS Form W-5 with your employer.\n");
            ShowSummary(Summary().text, 8);
            if (!BackedUp()) return;
            // 'B' at the summary returns to the youngest child's year, not to the qualifying test.
            step = Step::Youngest;
            break;
        }
        }
    }
}

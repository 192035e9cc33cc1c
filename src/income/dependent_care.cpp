/*
 * Runs the employer-provided dependent care benefits interview and holds the care arithmetic that
 * the credit reuses. AskDependentCareBenefits resets the two care figures in the program state. It
 * then steps through the benefits, the forfeited amount, the expenses and each spouse's
 * qualifying-person questions, with 'B' leading to the step before, and finally splits the
 * benefits into excluded and taxable parts. The count of qualifying persons is asked only while
 * qualifyingPersonsAsked is 0, so a later call of AskQualifyingPersons reuses the answer.
 * RestoreCareFigures rebuilds that flag and the excluded benefits from a stored return, since the
 * return keeps only the taxable part. JointCareIncomes and CareIncomesOfStudentSpouses turn deemed
 * student or disabled incomes into the figures that cap the exclusion.
 */
#include "income/dependent_care.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/dependency.h"

namespace {

// The monthly income a student or disabled spouse is deemed to earn.
double DeemedMonthlyIncome(int qualifyingPersonCount) {
    // Index 1 for two or more qualifying persons and 0 for one or none, the same split that
    // CareExpenseLimit uses.
    return Law().CareDeemedMonthlyIncome[qualifyingPersonCount > 1 ? 1 : 0];
}

// The number of qualifying persons, until it is settled. Returns false
// when the user backs out of it.
bool AskQualifyingPersonCount() {
    TaxReturn& r = Rec();
    ProgramState& s = State();
    for (;;) {
        Con().Printf(
            "\r\n\n Enter number of qualifying persons.. A qualifying person is:\r\n\n"
            " > Any child under age 13.\r\n"
            " > Your disabled spouse who is not able to care for himself or herself.\r\n"
            " > Or any disabled person(s) unable to care for themselves whom you can\r\n"
            "   claim as a dependent or could claim if their income was under $%.0lf.\r\n"
            "   To run the dependency test, Enter a question mark (?)",
            Law().DependentIncomeLimit);
        // The count is bounded to 0..99; a result of -1 together with NavKey '?' is the request
        // for the dependency test rather than a count.
        const std::int16_t count = AskNumber(r.qualifyingPersonCount, 0, 99, true);
        if (BackedUp()) return false;
        if (count == -1 && s.NavKey == '?') {
            const std::int16_t verdict = DependencyTest();
            if (Escaped()) return true;
            // Backing out of the test's first question brings no verdict:
            // the number is simply asked again.
            if (BackedUp())
                s.NavKey = ' ';
            else
                r.qualifyingPersonCount = verdict;
            // Looping back shows the question again with the test's verdict as the current answer,
            // so the user confirms it rather than having it taken silently.
            continue;
        }
        r.qualifyingPersonCount = count;
        // The counter marks the number as settled, so AskQualifyingPersons skips the question on
        // its next call; after an Esc the number is stored but stays unsettled.
        if (!Escaped()) ++s.qualifyingPersonsAsked;
        return true;
    }
}

}  // namespace

double CareExpenseLimit(int qualifyingPersonCount) {
    return Law().CareExpenseLimit[qualifyingPersonCount > 1 ? 1 : 0];
}

// Example: 1234.99 gives 1234, and -50 gives 0.
double CareEarnedDollars(double earned) { return earned > 0 ? std::trunc(earned) : 0; }

CareBenefitsSplit SplitCareBenefits(int filingStatus, double benefits, double forfeited, double expenses,
                                    double earnedCap) {
    const double kept = benefits - forfeited;
    const double cap = Law().CareExclusionCap[filingStatus == kMarriedSeparate ? 1 : 0];
    CareBenefitsSplit split;
    // Nothing forfeited beyond the benefits, and no negative expense,
    // can make a negative exclusion (which would raise the credit's limit).
    split.excluded = std::max(0.0, std::min({expenses, kept, earnedCap, cap}));
    // Example, with a cap above 3000: benefits 5000, forfeited 500, expenses 3000 and earnedCap
    // 10000 keep 4500, exclude 3000 and leave 1500 taxable.
    split.taxable = std::max(0.0, kept - split.excluded);
    return split;
}

double ExcludedCareBenefitsOnRecord(const TaxReturn& r) {
    // Written as not-greater-than so that zero, negative and NaN benefits all give 0. With the
    // split's example, 5000 less 500 forfeited less 1500 taxable gives back the 3000 excluded.
    if (!(r.dependentCareBenefits > 0)) return 0;
    return std::max(0.0, r.dependentCareBenefits - r.dependentCareForfeited - r.taxableDependentCareBenefits);
}

void RestoreCareFigures() {
    const TaxReturn& r = Rec();
    State().excludedCareBenefits = ExcludedCareBenefitsOnRecord(r);
    // With benefits on record, the count was settled in the benefits interview, so 1 keeps
    // AskQualifyingPersons from asking it again.
    State().qualifyingPersonsAsked = r.dependentCareBenefits > 0 ? 1 : 0;
}

bool DeemedIncomeApplies(int filingStatus) { return filingStatus == kMarriedJoint; }

bool DeemedCareIncomeCounts(const TaxReturn& r, int person, double expenseLimit) {
    return DeemedIncomeApplies(r.filingStatus) && r.qualifyingPersonCount > 0 &&
           r.answerStudentOrDisabled[person] == 'Y' && expenseLimit > r.personEarnedIncome[person];
}

CareIncomes CareIncomesOfStudentSpouses(CareIncomes deemed, CareIncomes actual, int sharedMonths,
                                        double deemedMonthly) {
    // Months outside 0..12 are clamped before they are priced.
    const double shared = std::clamp(sharedMonths, 0, 12) * deemedMonthly;
    const CareIncomes offTaxpayer{std::max(actual.taxpayer, deemed.taxpayer - shared), deemed.spouse};
    const CareIncomes offSpouse{deemed.taxpayer, std::max(actual.spouse, deemed.spouse - shared)};
    const auto base = [](CareIncomes c) { return std::min(c.taxpayer, c.spouse); };
    // Example: deemed {2400, 3000}, actual {0, 0} and 3 shared months at 200 give shared 600.
    // Taking it off the taxpayer leaves {1800, 3000}, base 1800; taking it off the spouse leaves
    // {2400, 2400}, base 2400, so the spouse's figure is reduced. On a tie the spouse's figure is
    // reduced as well.
    return base(offTaxpayer) > base(offSpouse) ? offTaxpayer : offSpouse;
}

CareIncomes JointCareIncomes(const TaxReturn& r, CareIncomes figures, double expenseLimit) {
    // The shared-months rule needs both figures to be deemed ones; otherwise the figures pass
    // through unchanged.
    if (!DeemedCareIncomeCounts(r, kTaxpayer, expenseLimit) || !DeemedCareIncomeCounts(r, kSpouse, expenseLimit))
        return figures;
    const CareIncomes actual{CareEarnedDollars(r.personEarnedIncome[kTaxpayer]),
                             CareEarnedDollars(r.personEarnedIncome[kSpouse])};
    return CareIncomesOfStudentSpouses(figures, actual, r.careSharedStudentMonths,
                                       DeemedMonthlyIncome(r.qualifyingPersonCount));
}

double AskQualifyingPersons(std::string_view personName, int person, double& expenseLimit, double earned,
                            double& studentIncome, double benefits) {
    TaxReturn& r = Rec();
    const double dollars = CareEarnedDollars(earned);
    const std::string name(personName);
    // Each call asks the count at most once, unless 'B' from the student question sends it back
    // there.
    bool askCount = State().qualifyingPersonsAsked == 0;
    for (;;) {
        // Set before anything can leave: the callers use it whatever happens.
        expenseLimit = CareExpenseLimit(r.qualifyingPersonCount);
        if (askCount) {
            if (Escaped()) return dollars;
            if (!AskQualifyingPersonCount()) return dollars;
            expenseLimit = CareExpenseLimit(r.qualifyingPersonCount);
        }
        if (r.qualifyingPersonCount <= 0 || Escaped()) return dollars;
        // The student question matters only when the expense limit exceeds the actual earnings and
        // the return is joint; otherwise the whole-dollar earnings are the answer.
        if (!(expenseLimit > earned) || !DeemedIncomeApplies(r.filingStatus)) return dollars;
        char& answer = r.answerStudentOrDisabled[person];
        if (benefits > 0) {
            // Asked with the benefits already: the deemed income given
            // there still counts.
            return answer == 'Y' ? studentIncome : dollars;
        }
        const auto showQuestion = [&] {
            Con().HighIntensity();
            Con().Printf("\r\n Was %s Disabled or a Student for 5 or more months in %d?", name.c_str(), kTaxYear);
            Con().NormalIntensity();
        };
        Con().Clear();
        showQuestion();
        // Any answer other than 'Y' returns the whole-dollar earnings.
        if (AskYesNo(kKeepScreen, answer) != 'Y') return dollars;
        for (;;) {
            Con().Printf(
                "\r\n\n Enter %s total income in %d. For each month %s was a student\r\n"
                " or disabled, use the larger of $%d or actual income:",
                name.c_str(), kTaxYear, name.c_str(),
                static_cast<int>(DeemedMonthlyIncome(r.qualifyingPersonCount)));
            studentIncome = AskAmount(studentIncome);
            // 'B' at the income leaves this loop for the count question below.
            if (BackedUp()) break;
            // Both spouses students or disabled: the months they both were,
            // in which only one of them is deemed to earn.
            if (Escaped() || person != kSpouse || !DeemedCareIncomeCounts(r, kTaxpayer, expenseLimit))
                return studentIncome;
            Con().Printf(
                "\r\n\n Enter the number of months in %d that BOTH of you were students or\r\n"
                " disabled (in such a month only one of you counts as earning):",
                kTaxYear);
            // A stored negative month count is offered as 0, and the answer is limited to 0..12.
            r.careSharedStudentMonths = AskNumber(std::max<std::int16_t>(r.careSharedStudentMonths, 0), 0, 12);
            if (!BackedUp()) return studentIncome;
            // 'B' at the months: the spouse's income again, on the screen
            // the 'B' cleared, under the question it answers.
            State().NavKey = ' ';
            showQuestion();
        }
        // Back to the number of qualifying persons, shown and asked again.
        Con().Clear();
        State().NavKey = ' ';
        askCount = true;
    }
}

void AskDependentCareBenefits() {
    TaxReturn& r = Rec();
    ProgramState& s = State();
    // Cleared first so that an early return (Esc, 'B' or no benefits) leaves no excluded benefits
    // and makes a later AskQualifyingPersons ask the count.
    s.excludedCareBenefits = 0;
    s.qualifyingPersonsAsked = 0;
    if (Escaped()) return;

    enum class Step { Benefits, Forfeited, Expenses, Taxpayer, Spouse, Split };
    Step step = Step::Benefits;
    // Passed by reference to AskQualifyingPersons, which resets it from the count on record, so
    // the Split step uses the limit of the final count.
    double limit = CareExpenseLimit(r.qualifyingPersonCount);
    CareIncomes asked;  // each spouse's answer to the qualifying persons
    for (;;) {
        switch (step) {
        case Step::Benefits:
            ShowTitle("\r\n EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS");
            Con().Printf(
                "\r\n\n If you received employer-provided dependent care benefits that were NOT\r\n"
                " included in W-2wages (box 23 - box 22), Enter total amount of unincluded\r\n"
                " employer-provided care benefits received for %d",
                kTaxYear);
            r.dependentCareBenefits = AskAmount(r.dependentCareBenefits);
            // 'B' here leaves NavKey 'B' for the caller and backs out of the section.
            if (BackedUp()) return;
            // No benefits means nothing is taxable, and the state figures stay at the zeros set
            // above.
            if (r.dependentCareBenefits <= 0) {
                r.taxableDependentCareBenefits = 0;
                return;
            }
            step = Step::Forfeited;
            break;
        case Step::Forfeited:
            Con().Write("\r\n\n Enter amount forfeited:");
            r.dependentCareForfeited = AskAmount(r.dependentCareForfeited);
            step = BackedUp() ? Step::Benefits : Step::Expenses;
            break;
        case Step::Expenses:
            Con().Printf(
                "\r\n\n Enter total of all qualified expenses incurred in %d for your qualifying\r\n"
                " person(s). It does not matter when paid:",
                kTaxYear);
            r.dependentCareExpenses = AskAmount(r.dependentCareExpenses);
            step = BackedUp() ? Step::Forfeited : Step::Taxpayer;
            break;
        case Step::Taxpayer:
            // Passing benefits as 0 means the student-or-disabled question and its income are
            // asked afresh in this interview.
            asked.taxpayer = AskQualifyingPersons(kTaxpayerName, kTaxpayer, limit, r.personEarnedIncome[kTaxpayer],
                                                  r.studentDisabledIncome[kTaxpayer], 0);
            // Only a joint return asks the spouse; otherwise asked.spouse stays 0 and goes unused,
            // since the cap takes the taxpayer's figure alone.
            step = BackedUp() ? Step::Expenses : (r.filingStatus == kMarriedJoint ? Step::Spouse : Step::Split);
            break;
        case Step::Spouse:
            asked.spouse = AskQualifyingPersons(kSpouseName, kSpouse, limit, r.personEarnedIncome[kSpouse],
                                                r.studentDisabledIncome[kSpouse], 0);
            step = BackedUp() ? Step::Taxpayer : Step::Split;
            break;
        case Step::Split: {
            // A joint return's cap is the smaller of the spouses' figures.
            const CareIncomes earned = JointCareIncomes(r, asked, limit);
            const double earnedCap =
                r.filingStatus == kMarriedJoint ? std::min(earned.taxpayer, earned.spouse) : earned.taxpayer;
            const CareBenefitsSplit split = SplitCareBenefits(r.filingStatus, r.dependentCareBenefits,
                                                              r.dependentCareForfeited, r.dependentCareExpenses,
                                                              earnedCap);
            s.excludedCareBenefits = split.excluded;
            r.taxableDependentCareBenefits = split.taxable;
            FormatSummary(
                "\r\n\n       EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS SUMMARY\r\n\n"
                "       Excluded Benefits: %.0lf\r\n"
                "       Taxable Benefits:  %.0lf",
                s.excludedCareBenefits, r.taxableDependentCareBenefits);
            // Split is the last step: the function returns after the summary, and no step here
            // handles a 'B' from it.
            DisplaySummary(5);
            return;
        }
        }
    }
}

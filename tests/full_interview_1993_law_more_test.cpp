// More whole returns through menu Q checked by hand against the 1993
// rules: the care credit of an unmarried student, the repealed energy
// preference, IRA compensation from self-employment, minimum tax
// depreciation of an older rental, and the filing requirement of a
// dependent child.
#include "full_interview.h"

namespace full_interview_1993_law_more_test {
namespace {

// Single, with wages and interest as given, up to the end of the
// interest questions (the EE bond question included).
Stops SingleWithWagesAndInterest(std::string_view wages, std::string_view interest, bool lowEarnedIncome) {
    return Join({
        {{kMenu, "Q"}},
        kSingleStatus,
        {{"TAXPAYER'S EARNED INCOME - WAGES", wages}},
        QuietEarnedIncome("TAXPAYER"),
        NoCareBenefits(lowEarnedIncome),
        interest == "\r" ? QuietUnearnedIncome()
                         : QuietUnearnedIncome(interest, "\r",
                                               "If your modified adjusted gross income is less than $60500"),
    });
}

// Single, wages 1000 and interest 20000, care expenses of 2000 for one
// child: an unmarried student has no deemed income, so the expenses
// counted are the 1000 earned. AGI 21000: 24%, a credit of 240.
TEST_F(FullInterview, AnUnmarriedStudentsCareCreditIsLimitedByTheActualEarnedIncome) {
    Play(kStartUp, SingleWithWagesAndInterest("1000\r", "20000\r", true), kQuietOtherIncomeAndAdjustments);
    Play(FilingRequired("25\r"), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes, kQuietMinimumTax);
    Play({
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "2000\r"},
        {"Enter number of qualifying persons", "1\r"},
        {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        {"EARNED INCOME CREDIT TEST", "N"},
    });
    Play(PaymentsToTheMenu());
    RunToMenu();

    // Taxable 21000 - 3700 - 2350 = 14950 at 15%: 2242.50, less 240.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 21000);
    EXPECT_DOUBLE_EQ(r.childCareCredit, 240);
    EXPECT_DOUBLE_EQ(r.totalTax, 2002.5);
    EXPECT_EQ(r.answerStudentOrDisabled[0], ' ');
}

// Single, wages 50000, an energy preference of 5000 typed: repealed after
// 1992, it is kept but the minimum tax income is the same without it.
TEST_F(FullInterview, TheEnergyPreferenceIsKeptButChangesNothing) {
    Play(kStartUp, SingleWithWagesAndInterest("50000\r", "\r", false), kQuietOtherIncomeAndAdjustments);
    Play(FilingRequired("45\r"), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r"},  // and the preferences
        {"repealed for years after 1992", "5000\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    });
    Play(QuietCredits(), PaymentsToTheMenu());
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.energyPreference, 5000);
    // 50000 - 3700 - 2350 + the standard deduction 3700 + the exemption.
    EXPECT_DOUBLE_EQ(r.amtIncome, 50000 - 2350 + 2350);
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"               TOTAL PREFERENCE ITEMS:                       0\n",
                "       AMT Income:                           50000\n"});
}

}  // namespace
}  // namespace full_interview_1993_law_more_test

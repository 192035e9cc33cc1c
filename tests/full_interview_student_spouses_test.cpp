// Whole returns through menu Q on the care credit of a couple who were
// both students: in a month both were, only one of them is deemed to earn
// (IRC 21(d)(2), last sentence).
#include "full_interview.h"
#include "income/dependent_care.h"

namespace full_interview_student_spouses_test {
namespace {

class StudentSpouses : public FullInterview {
protected:
    // Married filing jointly, no earned income, interest 30000, one child,
    // care expenses 2000 paid; each spouse a student, typing the deemed
    // income given, and `shared` the months both were.
    void Run(std::string_view deemed, std::string_view shared) {
        Play(kStartUp, Stops{Stop(kMenu, "Q")}, kJointStatus, NoEarnedIncome("TAXPAYER"), NoEarnedIncome("SPOUSE"),
             NoCareBenefits(true));
        Play(QuietUnearnedIncome("30000\r", "\r", "less than $98250, you may qualify"),
             kQuietOtherIncomeAndAdjustments, FilingRequired());
        Play(kNoItemizing, SpousesAges("30\r", "30\r"));
        Play({
            {"How many dependents can you claim?", "1\r"},
            {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
        });
        Play(kQuietAdditionalTaxes, kQuietMinimumTax);
        Play({
            {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "2000\r"},
            {"Enter number of qualifying persons", "1\r"},
            {"Was TAXPAYER Disabled or a Student for 5 or more months in 1993?", "Y"},
            {"Enter TAXPAYER total income in 1993.", deemed},
            {"Was SPOUSE Disabled or a Student for 5 or more months in 1993?", "Y"},
            {"Enter SPOUSE total income in 1993.", deemed},
            {"Enter the number of months in 1993 that BOTH of you were students", shared},
            {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
            {"MORTGAGE INTEREST CREDIT", "\r"},
            {"FOREIGN TAX CREDIT", "\r"},
            {"OTHER CREDITS", "\r"},
            {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        });
        Play(PaymentsToTheMenu());
        RunToMenu();
    }
};

// Both students for the same 9 months: one of them is deemed to earn 1800,
// the other nothing, so the smaller income is 0 and there is no credit.
// Taxable 30000 - 6200 - 3 x 2350 = 16750 at 15%: 2512.50 (with both
// deemed, the credit was 1800 x 20% = 360 and the tax 2152.50).
TEST_F(StudentSpouses, BothStudentsInTheSameMonthsGetNoCareCredit) {
    Run("1800\r", "9\r");
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.childCareCredit, 0);
    EXPECT_DOUBLE_EQ(r.totalTax, 2512.5);
    EXPECT_EQ(r.careSharedStudentMonths, 9);
}

// Students in different months (none shared): each earns the deemed 1800.
TEST_F(StudentSpouses, StudentsInDifferentMonthsKeepBothDeemedIncomes) {
    Run("1800\r", "0\r");
    EXPECT_DOUBLE_EQ(Rec().childCareCredit, 360);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 2512.5 - 360);
}

}  // namespace
}  // namespace full_interview_student_spouses_test

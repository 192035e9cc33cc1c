// What a first user meets from program start: texts that tell the truth
// about Linux and the tax law, values never asked shown as unknown, and
// fields that may be emptied.
#include "full_interview.h"

namespace first_user_test {
namespace {

// A joint return whose wages pass every limit: the filing requirement
// asks only the taxpayer's dependency, and nobody's age or blindness.
Stops JointHighWagesToTheVerdict() {
    return Join({kStartUp, {{kMenu, "F"}}, kJointStatus, {{"TAXPAYER'S EARNED INCOME - WAGES", "90000\r"}},
                 QuietEarnedIncome("TAXPAYER"), {{"SPOUSE'S EARNED INCOME - WAGES", "10000\r"}},
                 QuietEarnedIncome("SPOUSE"), NoCareBenefits(),
                 QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments, FilingRequired()});
}

TEST_F(FullInterview, ValuesNeverAskedAreShownAsUnknown) {
    Play(JointHighWagesToTheVerdict());
    Play({
        {"Run the Fiscalio Estimator?", "N"},
        {kMenu, "T"},
        {kTaxSummary, "\r"},
    });
    RunToMenu();
    ExpectRows(ScreenOf(kTaxSummary), {"       Taxpyr Age:  ?   Dependent: No    Blind: ?     File Status: MJ\n",
                                       "       Spouse Age:  ?   Dependent: ?     Blind: ?\n"});
}

TEST_F(FullInterview, OtherIncomeNamesOnlyWhatIsTaxable) {
    Play(kStartUp, Stops{{kMenu, "Q"}}, kSingleStatus, Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "20000\r"}},
         QuietEarnedIncome("TAXPAYER"), NoCareBenefits(/*lowEarnedIncome=*/true), QuietUnearnedIncome());
    Play({
        {"Social Security & RR Benefits?", "\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", kEsc},
    });
    RunToMenu();
    const std::string screen = ScreenOf("OTHER INCOME?");
    // The lines of old, in the same rows: unemployment compensation and
    // disability pay after the minimum retirement age are taxable;
    // welfare, veterans' benefits and workers' compensation are not.
    ExpectRows(screen, {" OTHER INCOME?\n\n"
                        " > Unemployment compensation, Disability pay after minimum retirement age,\n"
                        " > (NOT Welfare, Veterans' benefits or Workers' compensation: not taxable),\n"
                        " > Prizes, Awards, Jury duty pay (unless returned to your employer),\n"});
}

TEST_F(FullInterview, TheSaveScreenWarnsOfAReadOnlyFolder) {
    Play(kStartUp, Stops{{kMenu, "Q"}}, Stops{{"Married?", "N"}, {"Widow(er)?", kEsc}});
    Play({{kMenu, "S"}, {"Save current data to file?", kEsc}});
    RunToMenu();
    const std::string screen = ScreenOf("Save current data to file?");
    ExpectRows(screen, {"\n Save current data to file?\n WARNING: Do NOT attempt to save into a read-only folder.\n"});
    EXPECT_EQ(screen.find("CD-ROM"), std::string::npos);
}

// An amount typed and erased again is 0, a count keeps its value: never
// an input error.
TEST_F(FullInterview, AnEmptiedFieldIsNoInputError) {
    Play(kStartUp, Stops{{kMenu, "Q"}}, kSingleStatus, Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}},
         QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
         FilingRequired("40\r"), kNoItemizing);
    Play({
        {"How many dependents can you claim?", "2\b\r"},
        {"Form 4970", "7\b\r"},
    });
    Play({{"Form 4972", kEsc}});
    RunToMenu();
    EXPECT_EQ(Rec().dependentCount, 0);
    EXPECT_EQ(Rec().form4970Tax, 0);
    EXPECT_EQ(ScreenOf("Form 4972").find("Input Error"), std::string::npos);
    EXPECT_EQ(ScreenOf("Form 4970").find("Input Error"), std::string::npos);
    // The age, never given before, is asked without a default.
    const std::string age = ScreenOf("Taxpayer age at end of tax year");
    EXPECT_EQ(age.find("-1.00"), std::string::npos) << age;
    ExpectRows(age, {"(including the following January 1)?\n\n Age? >\n"});
}

// A head of household with one job and a dependent child, through menu Q.
Stops HeadOfHouseholdReturn() {
    return Join({kStartUp, {{kMenu, "Q"}}, kHeadOfHouseholdStatus, {{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}},
                 QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(),
                 kQuietOtherIncomeAndAdjustments, FilingRequired("40\r", /*dependent=*/{}),
                 {
                     {"Do you want to itemize deductions?", "\r"},
                     {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
                     {"How many dependents can you claim?", "1\r"},
                 },
                 QuietEstimatorEnd()});
}

// After menu D, menu T finds again what the dependency reaches, the
// filing requirement and the tax, and never asks the income again.
TEST_F(FullInterview, MenuTAfterMenuDRunsTheRequirementAndTheEstimatorOnly) {
    Play(HeadOfHouseholdReturn(), kMenuDOnADependent);
    Play({
        {kMenu, "T"},
        {"FILING REQUIRED", "\r"},
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "2\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();
    // 30000 - 5450 - 3 x 2350.
    EXPECT_DOUBLE_EQ(Rec().taxableIncome, 17500);
    EXPECT_EQ(Rec().filingStatus, 4);
}

// After menu H whose verdict agrees with the status, nothing changed: the
// summary alone. 'B' at the test's first question is the menu again.
TEST_F(FullInterview, MenuTAfterAnAgreeingMenuHShowsTheSummaryAlone) {
    Play(HeadOfHouseholdReturn());
    Play({
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "B"},
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "Y"},
        {"QUALIFIED - you may claim head of household.", "\r"},
        {kMenu, "T"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingStatus, 4);
    EXPECT_DOUBLE_EQ(Rec().taxableIncome, 19850);
}

// '?' at the number of dependents runs the dependency test of one person
// and asks the number again as it was: the verdict is no count.
TEST_F(FullInterview, AQuestionMarkAtTheNumberOfDependentsKeepsTheCount) {
    Play(kStartUp, Stops{{kMenu, "Q"}}, kHeadOfHouseholdStatus, Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}},
         QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
         FilingRequired("40\r", /*dependent=*/{}));
    Play({
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "?"},
        {"Was the person a U.S. citizen", "Y"},
        {"Did claimant furnish more than half", "Y"},
        {"Did the person file a joint return", "N"},
        {"Was the person related to you", "Y"},
        {"Did the person have gross income of $2350", "N"},
        {"DEPENDENT - exemption may be claimed.", "2\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();
    ExpectRows(ScreenOf("DEPENDENT - exemption may be claimed."),
               {" DEPENDENT - exemption may be claimed.\n", "How many dependents can you claim?", " Number? > 0"});
    EXPECT_EQ(Rec().dependentCount, 2);
    EXPECT_EQ(Rec().exemptionCount, 3);
}

}  // namespace
}  // namespace first_user_test

// 'B' goes back exactly one screen, to the one shown before, which comes
// back under its title and with its own prompt word: the screen before
// each 'B' and the screen after it, through menu Q.
#include "full_interview.h"

namespace back_one_screen_test {
namespace {

constexpr std::string_view kHomeCost = "Did you pay more than half the cost of maintaining your home";
constexpr std::string_view kSeparated = "Were you separated on the last day of the year";

// The head of household test's first question: 'B' there is the filing
// status question that led to it, under the interview's title, and the
// interview goes on from it.
TEST_F(FullInterview, BAtTheFirstHeadOfHouseholdQuestionGoesBackToTheStatusQuestionBeforeIt) {
    Play(kStartUp);
    Play({
        {kMenu, "Q"},
        {"Married?", "N"},
        {"Widow(er)?", "N"},
        {kHomeCost, "B"},
        {"Widow(er)?", kEsc},
        {kMenu, "Q"},
        {"Married?", "Y"},
        {"Filing with spouse?", "N"},
        {kSeparated, "B"},
        {"Filing with spouse?", "N"},
        {kSeparated, "N"},
        {"MARRIED FILING SEPARATE - check BOX 3", kEsc},
    });
    RunToMenu();
    ExpectRows(ScreenOf("Widow(er)?"), {" FILING STATUS:\n\n Widow(er)?\n\n (Y/N=Enter)?..> N"});
    ExpectRows(ScreenOf("Filing with spouse?"), {" FILING STATUS:\n\n Filing with spouse?\n\n (Y/N=Enter)?..> N"});
    EXPECT_EQ(ScreenOf("Widow(er)?").find("Did you pay"), std::string::npos);
    EXPECT_EQ(ScreenOf("Widow(er)?").find("Head of Household"), std::string::npos);
}

// Inside the head of household test, the question 'B' comes back to
// stands under the test's title.
TEST_F(FullInterview, AHeadOfHouseholdQuestionComeBackToKeepsItsTitle) {
    Play(kStartUp);
    Play({
        {kMenu, "Q"},
        {"Married?", "N"},
        {"Widow(er)?", "N"},
        {kHomeCost, "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "B"},
        {kHomeCost, kEsc},
    });
    RunToMenu();
    ExpectRows(ScreenOf(kHomeCost), {" FILING STATUS: Head of Household?\n\n Did you pay more than half"});
}

// A single filer of 7000 through the income interview of menu Q, up to
// the filing requirement's first question.
const Stops kSingleToTheRequirement = SingleToTheFilingTest("7000\r", "\r", /*lowEarnedIncome=*/true);

// The filing requirement's questions stand under its title, also when
// 'B' comes back to them, and the age asks for an age.
TEST_F(FullInterview, TheFilingRequirementsQuestionsKeepTheirTitleAndTheAgeItsWord) {
    Play(kStartUp, kSingleToTheRequirement);
    Play({
        {"Can Taxpayer be claimed as a dependent by someone else?", "N"},
        {"Taxpayer age at end of tax year", "30\r"},
        {"Taxpayer blind at end of tax year?", "B"},
        {" Age? > 30", "B"},
        {"Can Taxpayer be claimed as a dependent by someone else?", "N"},
        {"Taxpayer age at end of tax year", kEsc},
    });
    RunToMenu();
    const std::string dependency = ScreenOf("Can Taxpayer be claimed as a dependent by someone else?");
    ExpectRows(dependency, {" FILING REQUIREMENT:\n\n Can Taxpayer be claimed"});
    // The age come back to from the blindness: the title, and the age as
    // years; the first time it showed under the dependency, blank.
    const std::string age = ScreenOf(" Age? > 30");
    ExpectRows(age, {" FILING REQUIREMENT:\n\n Taxpayer age at end of tax year", " Age? > 30\n"});
    EXPECT_EQ(age.find("Amount?"), std::string::npos) << age;
}

// 'B' at the filing requirement's first question: the income's last
// screen, its adjustments summary, not its first question.
TEST_F(FullInterview, BAtTheRequirementsFirstQuestionGoesBackToTheIncomesLastScreen) {
    Play(kStartUp, kSingleToTheRequirement);
    Play({
        {"Can Taxpayer be claimed as a dependent by someone else?", "B"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"Can Taxpayer be claimed as a dependent by someone else?", kEsc},
    });
    RunToMenu();
    ExpectRows(ScreenOf("ADJUSTMENTS SUMMARY"), {"ADJUSTED GROSS INCOME (AGI)                          7000"});
}

// Inside the interview, 'B' at a section's first question is the last
// screen of the section before: the second job, not the first; the
// business, not the church pay; the other adjustments, not the Keogh
// plan; whether to itemize, not the filing requirement.
TEST_F(FullInterview, BAtASectionsFirstQuestionGoesBackToTheLastScreenOfTheOneBefore) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kSingleStatus);
    Play({
        {"TAXPAYER'S EARNED INCOME - WAGES", "20000\r"},
        {"JOB NUMBER 2:", "\r"},
        {"TIP INCOME?", "B"},
        {"Enter annual income from JOB NUMBER 2:", "\r"},
        {"TIP INCOME?", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"ALIMONY Received", "B"},
        {"Receipts or Income from BUSINESS NUMBER 1:", "\r"},
        {"ALIMONY Received", "\r"},
    });
    Play(NoCareBenefits(/*lowEarnedIncome=*/true), QuietUnearnedIncome(), kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "100\r"},
        {"Do you have any IRAs??", "B"},
        {"Other adjustments to income?\n", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    });
    Play(FilingRequired("30\r"));
    Play({
        {"Do you want to itemize deductions?", "Y"},
        {"Medical and dental expenses?", "B"},
        {" DEDUCTIONS:\n\n Do you want to itemize deductions?", kEsc},
    });
    RunToMenu();
    const std::string job2 = ScreenOf("Enter annual income from JOB NUMBER 2:");
    ExpectRows(job2, {"TAXPAYER'S EARNED INCOME - WAGES", " Amount? > 0.00"});
    EXPECT_EQ(job2.find("TIP INCOME?"), std::string::npos) << job2;
    const std::string business = ScreenOf("Receipts or Income from BUSINESS NUMBER 1:");
    ExpectRows(business, {"SELF-EMPLOYMENT (Schedules C, C-EZ, F & SE):"});
    EXPECT_EQ(business.find("CHURCH EMPLOYEE INCOME?"), std::string::npos) << business;
    // The adjustments' screen as it stood: the Keogh amount above the
    // other adjustments, which are asked.
    const std::string other = ScreenOf("Other adjustments to income?\n");
    ExpectRows(other, {" ADJUSTMENTS TO INCOME:", " Amount? > 0.00\n", " Amount? > 100.00"});
    EXPECT_EQ(other.find("IRAs"), std::string::npos) << other;
    EXPECT_DOUBLE_EQ(Rec().otherAdjustments, 100);
}

// A business with a tax: 'B' at the alimony is its summary, and 'B' at
// the summary is the business that ended the list.
TEST_F(FullInterview, BackIntoTheSelfEmploymentTaxGoesThroughItsSummary) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kSingleStatus);
    Play({
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
        {"TIP INCOME?", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "30000\r"},
        {"Enter total expenses from BUSINESS NUMBER 1", "10000\r"},
        {"Is this Statutory Employee Income?", "N"},
        {"BUSINESS NUMBER 2:", "\r"},
        {"SELF-EMPLOYMENT TAX SUMMARY", "\r"},
        {"ALIMONY Received", "B"},
        {"TOTAL SELF-EMPLOYMENT TAX:", "B"},
        {"Receipts or Income from BUSINESS NUMBER 2:", kEsc},
    });
    RunToMenu();
    EXPECT_EQ(ScreenOf("TOTAL SELF-EMPLOYMENT TAX:").find("ALIMONY"), std::string::npos);
    EXPECT_EQ(ScreenOf("Receipts or Income from BUSINESS NUMBER 2:").find("SUMMARY"), std::string::npos);
}

// How the last return was walked (the verdict to go back to, the status
// a test left to be found again) is the program's state, reset with it: a
// new return and a loaded one start without the last return's.
TEST_F(FullInterview, ANewOrLoadedReturnStartsWithoutTheLastReturnsWayBack) {
    const Stops singleThroughMenuQ =
        Join({SingleToTheFilingTest("30000\r"), PlainEstimatorStart("40\r"), QuietEstimatorEnd()});
    // Menu H finds a head of household: the single status is to be found
    // again.
    const Stops menuHQualifies = {
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "Y"},
        {"QUALIFIED - you may claim head of household.", "\r"},
    };
    Play(kStartUp, singleThroughMenuQ, menuHQualifies);
    RunToMenu();
    ASSERT_EQ(State().statusBeforeTest, kSingle);
    ASSERT_NE(State().filingVerdictWay.decidedBy, -1);
    Play({{kMenu, "I"}, {"Save current data to file?", "N"}});
    RunToMenu();
    EXPECT_EQ(State().statusBeforeTest, kUndetermined);
    EXPECT_EQ(State().filingVerdictWay.decidedBy, -1);

    Play(singleThroughMenuQ);
    Play({{kMenu, "S"}, {"Save current data to file?", "\r"}, {"Current name:", "\r"}}, menuHQualifies);
    Play({
        {kMenu, "L"},
        {"Save current data to file?", "N"},
        {"Current name:", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    EXPECT_EQ(State().statusBeforeTest, kUndetermined);
    EXPECT_EQ(State().filingVerdictWay.decidedBy, -1);
}

// With a spouse, 'B' at the care benefits is the spouse's last screen,
// the alimony, not the spouse's wages.
TEST_F(FullInterview, BAtTheCareBenefitsGoesBackToTheSpousesAlimony) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kJointStatus, Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}},
         QuietEarnedIncome("TAXPAYER"), Stops{{"SPOUSE'S EARNED INCOME - WAGES", "20000\r"}},
         QuietEarnedIncome("SPOUSE"));
    Play({
        {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "B"},
        {"SPOUSE'S EARNED INCOME - ALIMONY:", kEsc},
    });
    RunToMenu();
}

}  // namespace
}  // namespace back_one_screen_test

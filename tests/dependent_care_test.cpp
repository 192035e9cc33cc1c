// The employer-provided dependent care benefits of the income interview,
// the number of qualifying persons, and the care figures a loaded return
// gets back.
#include <gtest/gtest.h>

#include "estimator/child_care_credit.h"
#include "income/dependent_care.h"
#include "income/unsaved_figures.h"
#include "session.h"

namespace dependent_care_test {
namespace {

class DependentCare : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh(2, 20000, 20000);
    }
    void Fresh(int status, double taxpayerEarned, double spouseEarned) {
        NewReturn();
        State().NavKey = ' ';
        Rec().filingStatus = static_cast<std::int16_t>(status);
        Rec().personEarnedIncome[0] = taxpayerEarned;
        Rec().personEarnedIncome[1] = spouseEarned;
    }
};

TEST_F(DependentCare, TheBenefitsSplitIntoExcludedAndTaxable) {
    struct Case {
        const char* name;
        int status;
        double taxpayer, spouse;
        const char* keys;  // benefits, forfeited, expenses, persons, ..., the summary
        double excluded, taxable;
    };
    const Case cases[] = {
        {"joint, above the cap", 2, 20000, 20000, "6000\r\r7000\r2\r\r", 5000, 1000},
        {"married filing separately", 3, 20000, 0, "6000\r\r7000\r2\r\r", 2500, 3500},
        {"expenses below the benefits", 1, 20000, 0, "3000\r\r2000\r1\r\r", 2000, 1000},
        {"a spouse who was a student: deemed income", 2, 20000, 0, "3000\r\r5000\r1\r" "Y2400\r" "\r", 2400,
         600},
        {"a spouse who was neither", 2, 20000, 0, "3000\r\r5000\r1\r" "N" "\r", 0, 3000},
        {"no qualifying person: no student question", 2, 20000, 0, "3000\r\r5000\r0\r\r", 0, 3000},
        {"part forfeited", 4, 20000, 0, "3000\r500\r5000\r1\r\r", 2500, 0},
        // Single: no student question, the actual earned income.
        {"earned income with cents counts in whole dollars", 1, 1500.75, 0, "3000\r\r5000\r1\r" "\r", 1500,
         1500},
        {"an unmarried student has no deemed income", 4, 1000, 0, "3000\r\r5000\r1\r" "\r", 1000, 2000},
        {"nor one married filing separately", 3, 1000, 0, "3000\r\r5000\r1\r" "\r", 1000, 2000},
        {"a student taxpayer of a joint return has it", 2, 1000, 20000, "3000\r\r5000\r1\r" "Y2400\r" "\r",
         2400, 600},
        // Both students: in a month both were only one is deemed to earn.
        {"both students, no month shared", 2, 0, 0, "3000\r\r5000\r1\r" "Y2400\r" "Y2400\r" "0\r" "\r", 2400,
         600},
        {"both students the whole year: one earns nothing", 2, 0, 0,
         "3000\r\r5000\r1\r" "Y2400\r" "Y2400\r" "12\r" "\r", 0, 3000},
        {"'B' at the shared months, the spouse's income again", 2, 0, 0,
         "3000\r\r5000\r1\r" "Y2400\r" "Y2400\r" "B" "1800\r" "3\r" "\r", 1800, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.status, c.taxpayer, c.spouse);
        Type(c.keys);
        AskDependentCareBenefits();
        EXPECT_EQ(keys.Remaining(), 0u);
        EXPECT_DOUBLE_EQ(State().excludedCareBenefits, c.excluded);
        EXPECT_DOUBLE_EQ(Rec().taxableDependentCareBenefits, c.taxable);
        EXPECT_EQ(State().qualifyingPersonsAsked, 1);
        char rows[200];
        std::snprintf(rows, sizeof rows, "       Excluded Benefits: %.0f\n       Taxable Benefits:  %.0f", c.excluded,
                      c.taxable);
        EXPECT_TRUE(OnScreen(rows)) << ScreenText();
    }
}

TEST_F(DependentCare, TheScreens) {
    Rec().personEarnedIncome[1] = 0;
    Type("3000\r\r5000\r2\rY");
    EXPECT_THROW(AskDependentCareBenefits(), ScriptExhausted);
    EXPECT_EQ(Row(2), " Was SPOUSE Disabled or a Student for 5 or more months in 1993?");
    EXPECT_TRUE(OnScreen(" Enter SPOUSE total income in 1993. For each month SPOUSE was a student\n"
                         " or disabled, use the larger of $400 or actual income:"));

    Fresh(1, 20000, 0);
    EXPECT_THROW(AskDependentCareBenefits(), ScriptExhausted);
    EXPECT_EQ(Row(2), " EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS");
    Fresh(1, 20000, 0);
    Type("3000\r\r5000\r");
    EXPECT_THROW(AskDependentCareBenefits(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" included in W-2wages (box 23 - box 22), Enter total amount of unincluded\n"
                         " employer-provided care benefits received for 1993"));
    EXPECT_TRUE(OnScreen(" Enter amount forfeited:"));
    EXPECT_TRUE(OnScreen(" person(s). It does not matter when paid:"));
    EXPECT_TRUE(OnScreen("   claim as a dependent or could claim if their income was under $2350.\n"
                         "   To run the dependency test, Enter a question mark (?)"));
}

TEST_F(DependentCare, NoBenefitsNoFurtherQuestion) {
    Rec().taxableDependentCareBenefits = 700;  // from an earlier answer
    State().excludedCareBenefits = 900;
    State().qualifyingPersonsAsked = 1;
    Type("\r");
    AskDependentCareBenefits();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().taxableDependentCareBenefits, 0);
    EXPECT_EQ(State().excludedCareBenefits, 0);
    // The care credit will ask the number.
    EXPECT_EQ(State().qualifyingPersonsAsked, 0);
}

TEST_F(DependentCare, AQuestionMarkRunsTheDependencyTest) {
    Fresh(1, 20000, 0);
    // A dependent: the verdict 1 is offered as the number, Enter takes it.
    Type("3000\r\r5000\r" "?" "YYNYN" "\r" "\r");
    AskDependentCareBenefits();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().qualifyingPersonCount, 1);
    EXPECT_DOUBLE_EQ(State().excludedCareBenefits, 3000);

    // Not a dependent: 0 is offered. Backing out of the test's first
    // question asks the number again without a verdict.
    Fresh(1, 20000, 0);
    Rec().qualifyingPersonCount = 3;
    Type("3000\r\r5000\r" "?" "B" "?" "N" "\r" "\r");
    AskDependentCareBenefits();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().qualifyingPersonCount, 0);
    // The exclusion does not depend on the number.
    EXPECT_DOUBLE_EQ(State().excludedCareBenefits, 3000);
}

TEST_F(DependentCare, TheNumberTakesOnlyZeroToNinetyNine) {
    for (const char* wrong : {"100\r", "-1\r"}) {
        Fresh(1, 20000, 0);
        Type(std::string("3000\r\r5000\r") + wrong);
        EXPECT_THROW(AskDependentCareBenefits(), ScriptExhausted);
        EXPECT_TRUE(OnScreen("***Input Error..Try again...")) << wrong;
        EXPECT_EQ(Rec().qualifyingPersonCount, 0) << wrong;
    }
    Fresh(1, 20000, 0);
    Type("3000\r\r5000\r" "100\r" "99\r" "\r");
    AskDependentCareBenefits();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().qualifyingPersonCount, 99);
}

TEST_F(DependentCare, BackingUp) {
    struct Case {
        const char* name;
        const char* keys;
        const char* waitsAt;  // the last question on the screen
        double taxpayerEarned = 20000;
    };
    const Case cases[] = {
        {"B at the forfeited part: the benefits", "3000\rB", "received for 1993"},
        {"B at the expenses: the forfeited part", "3000\r\rB", "Enter amount forfeited:"},
        {"B at the number: the expenses", "3000\r\r5000\rB", "It does not matter when paid:"},
        {"B at the spouse's student question: the expenses", "3000\r\r5000\r1\rB", "It does not matter when paid:"},
        {"B at the spouse's deemed income: the number again", "3000\r\r5000\r1\rYB",
         "Enter number of qualifying persons"},
        {"B at the summary: out of the section", "3000\r\r5000\r1\rNB", nullptr},
        // Both students: the months both were come after the spouse's
        // income, and 'B' there asks that income again under its question.
        {"B at the months both were students: the spouse's income", "3000\r\r5000\r1\r" "Y2400\r" "Y2400\r" "B",
         "1993?\n\n Enter SPOUSE total income in 1993.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(2, c.taxpayerEarned, 0);
        Type(c.keys);
        if (c.waitsAt == nullptr) {
            AskDependentCareBenefits();
            EXPECT_EQ(State().NavKey, 'B');
            continue;
        }
        EXPECT_THROW(AskDependentCareBenefits(), ScriptExhausted);
        const std::string screen = ScreenText();
        const size_t at = screen.rfind(c.waitsAt);
        ASSERT_NE(at, std::string::npos) << screen;
        // Nothing asked after it.
        EXPECT_EQ(screen.find("Amount? >", screen.find("Amount? >", at) + 1), std::string::npos) << screen;
    }
}

TEST_F(DependentCare, TheDeemedIncomeCountsForTheCreditWhenBenefitsWereEntered) {
    // Two children; the spouse earned nothing and was a student: 4800 of
    // deemed income. 1000 of benefits, all excluded.
    Fresh(2, 20000, 0);
    Type("1000\r\r6000\r2\r" "Y4800\r" "\r");
    AskDependentCareBenefits();
    ASSERT_DOUBLE_EQ(State().excludedCareBenefits, 1000);
    // The credit asks neither the number nor the student question again:
    // (4800 - 1000) x 25% (AGI 20000) = 950, not 0 for a spouse without
    // earnings.
    Rec().adjustedGrossIncome = 20000;
    Rec().regularTax = 2000;
    Type("6000\r" "\r");
    ComputeChildCareCredit();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().childCareCredit, 950);
}

TEST_F(DependentCare, ALoadedReturnGetsItsExcludedBenefitsBack) {
    Type("6000\r\r7000\r2\r\r");
    AskDependentCareBenefits();
    ASSERT_DOUBLE_EQ(State().excludedCareBenefits, 5000);
    const TaxReturnImage image = ToImage(Rec());
    State().excludedCareBenefits = 0;
    State().qualifyingPersonsAsked = 0;
    Rec() = FromImage(image);
    RestoreUnsavedFigures();
    EXPECT_DOUBLE_EQ(State().excludedCareBenefits, 5000);
    EXPECT_EQ(State().qualifyingPersonsAsked, 1);

    InitializeReturn(Rec());
    RestoreUnsavedFigures();
    EXPECT_EQ(State().excludedCareBenefits, 0);
    EXPECT_EQ(State().qualifyingPersonsAsked, 0);
}

}  // namespace
}  // namespace dependent_care_test

namespace dependent_care_test {
namespace {

// In a month both spouses were students or disabled only one is deemed to
// earn: the shared months' deemed amount comes off one figure (not below
// that spouse's actual earnings), whichever leaves the larger base.
TEST(CareIncomesOfStudentSpouses, TheSharedMonthsCountForOneSpouseOnly) {
    struct Case {
        const char* name;
        CareIncomes deemed, actual;
        int shared;
        double monthly;
        CareIncomes expected;
    };
    const Case cases[] = {
        {"no month shared", {1800, 1800}, {0, 0}, 0, 200, {1800, 1800}},
        {"the same nine months, no earnings", {1800, 1800}, {0, 0}, 9, 200, {1800, 0}},
        {"the spouse longer: off the spouse's", {1800, 2400}, {0, 0}, 9, 200, {1800, 600}},
        {"the taxpayer longer: off the taxpayer's", {2400, 1800}, {0, 0}, 9, 200, {600, 1800}},
        {"never below the actual earnings", {2000, 1800}, {1500, 0}, 9, 200, {1500, 1800}},
        {"two or more persons: 400 a month", {4800, 4800}, {0, 0}, 6, 400, {4800, 2400}},
        {"months beyond the year count as twelve", {2400, 2400}, {0, 0}, 15, 200, {2400, 0}},
        {"months not asked (-1) count as none", {2400, 2400}, {0, 0}, -1, 200, {2400, 2400}},
    };
    for (const Case& c : cases) {
        const CareIncomes out = CareIncomesOfStudentSpouses(c.deemed, c.actual, c.shared, c.monthly);
        EXPECT_DOUBLE_EQ(out.taxpayer, c.expected.taxpayer) << c.name;
        EXPECT_DOUBLE_EQ(out.spouse, c.expected.spouse) << c.name;
    }
}

}  // namespace
}  // namespace dependent_care_test

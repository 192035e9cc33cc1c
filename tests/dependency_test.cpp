/*
 * Tests the personal exemption phase-out and the scripted interviews that decide dependency and
 * count exemptions. ComputeExemptionAmount is checked directly. Everything else runs on a Session
 * fixture: Type queues keys, Rec() and State() expose the return and the program state, and
 * OnScreen and Row read the screen. A test that stops typing early expects ScriptExhausted, which
 * freezes the interview at the question it waits on. Each scripted case calls NewReturn first so
 * earlier answers cannot leak in.
 */
#include <gtest/gtest.h>

#include "session.h"
#include "shell/menu.h"
#include "status/dependency.h"

namespace dependency_test {
namespace {

// Each started step of excess AGI over the status's threshold (2500, or 1250 for status 3) cuts 2%
// of 2350 per exemption. For example, an excess of 2500.01 starts two steps, so 2350 × 0.96 =
// 2256; 122500.01 starts fifty steps, 100%, so 0.
TEST(ExemptionPhaseout, EveryStartedStepCostsTwoPercent) {
    struct Case {
        const char* name;
        int status, count;
        double agi, expected;
    };
    // Thresholds by status: 1 is 108450, 2 and 5 are 162700, 4 is 135600, 3 is 81350. A status of
    // -1 gets no phase-out, so 2 × 2350 stays 4700 even at 500000.
    const Case cases[] = {
        {"single at the threshold", 1, 1, 108450, 2350},
        {"single, half a dollar over", 1, 1, 108450.5, 2303},
        {"single, excess 2500", 1, 1, 110950, 2303},
        {"single, excess 2500.01", 1, 1, 110950.01, 2256},
        {"single, excess 122500", 1, 1, 230950, 47},
        {"single, excess 122500.01", 1, 1, 230950.01, 0},
        {"joint, excess 122500", 2, 2, 162700 + 122500, 94},
        {"joint, a dollar more", 2, 2, 162700 + 122501, 0},
        {"widow(er) uses the joint threshold", 5, 3, 162700 + 2500, 7050 * 0.98},
        {"head of household", 4, 2, 135600 + 2500.5, 4700 * 0.96},
        {"head of household under its threshold", 4, 2, 135600, 4700},
        {"separate, excess 1250", 3, 1, 81350 + 1250, 2303},
        {"separate, excess 1250.01", 3, 1, 81350 + 1250.01, 2256},
        {"separate, excess 61250", 3, 1, 81350 + 61250, 47},
        {"separate, excess 61250.01", 3, 1, 81350 + 61250.01, 0},
        {"no exemptions", 1, 0, 300000, 0},
        {"undetermined status: no phase-out", -1, 2, 500000, 4700},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ComputeExemptionAmount(c.count, c.status, c.agi), c.expected, 1e-9) << c.name;
}

TEST(ExemptionPhaseout, AnExcessOf2500BuiltFromCentsIsOneStep) {
    // 110949.96 + 0.02 + 0.02 is 110950.00000000001 in binary: on paper
    // the excess is exactly 2500.
    volatile double cents = 0.02;
    const double agi = 110949.96 + cents + cents;
    // The binary sum really is above 110950, yet 2303 (2350 × 0.98) is one step, so the stray
    // fraction must not start a second step.
    ASSERT_GT(agi, 110950.0);
    EXPECT_NEAR(ComputeExemptionAmount(1, 1, agi), 2303, 1e-9);
}

// Every test here starts from a fresh return on top of the base session setup.
class DependencySession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }
};

// Answer order: citizen or resident, support, joint return, related or in the household, gross
// income at the limit or more, child, under 19, student under 24. Only a 'Y' at the joint return
// question, or an 'N' elsewhere, ends in "not a dependent".
TEST_F(DependencySession, VerdictsOfTheDependencyTest) {
    struct Case {
        const char* keys;
        int result;
        const char* name;
    };
    const Case cases[] = {
        {"N", 0, "not a citizen or resident"},
        {"YN", 0, "support not furnished"},
        {"YYY", 0, "filed a joint return"},
        {"YYNN", 0, "not related nor in the household"},
        {"YYNYN", 1, "gross income under the limit: no child questions"},
        {"YYNYYN", 0, "income over the limit and not a child"},
        {"YYNYYYY", 1, "child under 19"},
        {"YYNYYYNY", 1, "student under 24"},
        {"YYNYYYNN", 0, "neither"},
        {"YB", 0, "'B' typed where a yes goes on is a no"},
        {"YYBYN" "YN", 1, "'B' at the joint return question goes back to support"},
        {"YYNYYYBYY", 1, "'B' at under 19 goes back to child"},
        {"YYNYYYNBNN", 0, "'B' at student goes back to under 19"},
    };
    for (const Case& c : cases) {
        NewReturn();
        // NavKey is cleared before each run; a backed-out test leaves 'B' there, as the
        // hyper-speed test shows.
        State().NavKey = ' ';
        Type(c.keys);
        EXPECT_EQ(DependencyTest(), c.result) << c.name;
        // No key left over proves the interview asked exactly the questions the script answers.
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        const char* verdict = c.result == 1 ? "DEPENDENT - exemption may be claimed."
                                            : "NOT a dependent - exemption may NOT be claimed.";
        EXPECT_TRUE(OnScreen(verdict)) << c.name;
    }
}

// The script ends at the gross income question. Its limit is the 2350 per-exemption amount used
// above.
TEST_F(DependencySession, QuestionsShowTheTitleAndTheIncomeLimit) {
    Type("YYNY");
    EXPECT_THROW(DependencyTest(), ScriptExhausted);
    EXPECT_EQ(Row(2), " DEPENDENCY TEST");
    EXPECT_EQ(Row(4), " Did the person have gross income of $2350 or more during");
    EXPECT_TRUE(OnScreen("(Y/N=Enter)?..>"));
}

// Esc at the joint return question gives back the stored dependentCount and prints no verdict.
TEST_F(DependencySession, EscShowsNothingAndReturnsTheCount) {
    Rec().dependentCount = 3;
    Type(std::string("YY") + kEsc);
    EXPECT_EQ(DependencyTest(), 3);
    EXPECT_FALSE(OnScreen("dependent"));
    EXPECT_FALSE(OnScreen("DEPENDENT"));
}

// With hyperSpeed on, questions that already hold answers are skipped. So the first question
// actually asked is the joint return one, and 'B' there leaves the test with NavKey 'B'.
TEST_F(DependencySession, BackingUpInHyperSpeedLeavesFromTheFirstQuestion) {
    Rec().answerCitizenTest = 'Y';
    Rec().answerSupportTest = 'Y';
    Rec().dependentCount = 2;
    State().hyperSpeed = 1;
    // The remembered yeses are passed over; 'B' at the joint return
    // question walks back over them and out.
    Type("B");
    EXPECT_EQ(DependencyTest(), 2);
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_FALSE(OnScreen("DEPENDENT"));
}

// An unanswered question under review/print mode turns off both review/print mode and hyperSpeed,
// then asks the question and stores the answer.
TEST_F(DependencySession, UnansweredQuestionsAreAskedInReviewPrintMode) {
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    Type("N");
    EXPECT_EQ(DependencyTest(), 0);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(Rec().answerCitizenTest, 'N');
}

// After menu D the filing requirement and notDependent[0] drop to -1, meaning undetermined, so
// they are worked out again. Status and income keep their values.
TEST_F(DependencySession, MenuDRunsTheTestAndForgetsTheDependencyOfThoseOnTheReturn) {
    Rec().filingStatus = 1;
    Rec().filingRequirement = 1;
    Rec().incomeSectionState = 1;
    Rec().notDependent[0] = 1;
    // Welcome and notes screens, D, a dependent; the menu's pause comes next.
    Type("\r\rDYYNYN");
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("DEPENDENT - exemption may be claimed."));
    EXPECT_TRUE(OnScreen("Press Enter to Continue..."));
    // The status and the income stand; the requirement follows from the
    // dependency, found again.
    EXPECT_EQ(Rec().filingStatus, 1);
    EXPECT_EQ(Rec().incomeSectionState, 1);
    EXPECT_EQ(Rec().filingRequirement, -1);
    EXPECT_EQ(Rec().notDependent[0], -1);
}

// Backing out at once changes nothing, and the menu prompt appears again.
TEST_F(DependencySession, BAtTheFirstQuestionOfMenuDReturnsToTheMenu) {
    Rec().filingStatus = 1;
    Rec().filingRequirement = 1;
    Rec().notDependent[0] = 1;
    Type("\r\rDB");
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
    EXPECT_EQ(Rec().filingRequirement, 1);
    EXPECT_EQ(Rec().notDependent[0], 1);
}

// Enter takes the remembered citizen yes, Y answers support, and M at the joint return question
// turns HyperSpeed on. 'B' then walks out over the remembered yeses, and the menu reruns the test
// with HyperSpeed off, where N ends it.
TEST_F(DependencySession, MenuDRepeatsTheTestWhileItIsBackedOutOf) {
    Rec().answerCitizenTest = 'Y';
    // HyperSpeed on at the joint return question, then 'B' leaves the
    // test; the menu runs it again with HyperSpeed off.
    Type("\r\rD\r" "YM" "B" "N");
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("NOT a dependent - exemption may NOT be claimed."));
    EXPECT_EQ(State().hyperSpeed, 0);
}

// The number of dependents and the exemptions.
class ExemptionsSession : public DependencySession {
protected:
    // A single filer who is nobody's dependent, with NavKey cleared so no earlier 'B' counts as
    // backing up.
    void SetUp() override {
        DependencySession::SetUp();
        Rec().filingStatus = 1;
        Rec().notDependent[0] = 1;
        State().NavKey = ' ';
    }
};

// 2 dependents plus the filer make 3 exemptions. AGI 40000 is under the single threshold, so the
// amount is 3 × 2350 = 7050 with no phase-out.
TEST_F(ExemptionsSession, CountsDependentsAndOwnExemption) {
    Rec().adjustedGrossIncome = 40000;
    EXPECT_THROW(DependentsAndExemptions(), ScriptExhausted);
    EXPECT_EQ(Row(2), " NUMBER OF DEPENDENTS:");
    EXPECT_EQ(Row(4), " How many dependents can you claim? -> If you are uncertain if anyone");
    Type("2\r");
    EXPECT_EQ(DependentsAndExemptions(), 3 * 2350);
    EXPECT_EQ(Rec().dependentCount, 2);
    EXPECT_EQ(Rec().exemptionCount, 3);
    EXPECT_EQ(Rec().exemptionAmount, 7050);
}

// After '?' the prompt shows the old count 2. Typing 3 then gives 3 + 1 = 4 exemptions.
TEST_F(ExemptionsSession, AQuestionMarkRunsTheTestAndKeepsTheCount) {
    Rec().dependentCount = 2;
    // '?' and a dependent: the verdict is about one person; the count of
    // all is offered again as it was, never set to the verdict.
    Type("?YYNYN");
    EXPECT_THROW(DependentsAndExemptions(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("DEPENDENT - exemption may be claimed."));
    EXPECT_TRUE(OnScreen(" Number? > 2"));
    EXPECT_EQ(Rec().dependentCount, 2);
    Type("3\r");
    DependentsAndExemptions();
    EXPECT_EQ(Rec().dependentCount, 3);
    EXPECT_EQ(Rec().exemptionCount, 4);
}

// Both ways out return the stored 7050 and leave both counts alone. In the second, the negative
// entry is refused and Esc leaves the retried prompt.
TEST_F(ExemptionsSession, EscInTheTestKeepsTheCountAndTheAmount) {
    struct Case {
        const char* keys;
        const char* name;
    };
    const Case cases[] = {{"?YY\x1b", "question mark"}, {"-1\r\x1b", "a negative entry is an input error"}};
    for (const Case& c : cases) {
        Rec().dependentCount = 2;
        Rec().exemptionCount = 3;
        Rec().exemptionAmount = 7050;
        State().NavKey = ' ';
        Type(c.keys);
        EXPECT_EQ(DependentsAndExemptions(), 7050) << c.name;
        EXPECT_EQ(Rec().dependentCount, 2) << c.name;
        EXPECT_EQ(Rec().exemptionCount, 3) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
}

// The stored 4700 comes back even though AGI 500000 would phase it out entirely. Nothing is
// recomputed when 'B' leaves.
TEST_F(ExemptionsSession, BAtTheCountLeavesEverythingAsItWas) {
    Rec().dependentCount = 1;
    Rec().exemptionCount = 2;
    Rec().exemptionAmount = 4700;
    Rec().adjustedGrossIncome = 500000;
    Type("B");
    EXPECT_EQ(DependentsAndExemptions(), 4700);
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(Rec().exemptionCount, 2);
}

// Status 5 with 0 dependents is a conflict. 'B' at its pause asks the count again, and 1 then
// gives 1 + 1 = 2 exemptions with status 5 kept.
TEST_F(ExemptionsSession, ZeroDependentsConflictWithWidowerStatus) {
    Rec().filingStatus = 5;
    // 0, the conflict; 'B' at its pause goes back to the count.
    Type("0\rB");
    EXPECT_THROW(DependentsAndExemptions(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Error...Number of dependents=0 conflicts with Qualifying Widow(er) status."));
    EXPECT_TRUE(OnScreen(" Enter B to backup to number of dependents input or to check status.."));
    EXPECT_TRUE(OnScreen(" Number? > 0")) << "the count is asked again";
    Type("1\r");
    DependentsAndExemptions();
    EXPECT_EQ(Rec().dependentCount, 1);
    EXPECT_EQ(Rec().exemptionCount, 2);
    EXPECT_EQ(Rec().filingStatus, 5);
}

// Enter at the conflict pause reruns the filing status interview with no status set. Leaving it
// without a result restores status 5 and returns the old 4700.
TEST_F(ExemptionsSession, AStatusInterviewLeftWithoutResultKeepsTheStatus) {
    Rec().filingStatus = 5;
    Rec().exemptionAmount = 4700;
    // Enter at the conflict's pause re-runs the filing status interview
    // with the status undetermined; Esc leaves it (or, if it asks
    // nothing, the count) without a result.
    Type(std::string("0\r\r") + kEsc);
    EXPECT_EQ(DependentsAndExemptions(), 4700);
    EXPECT_EQ(Rec().filingStatus, 5);
    EXPECT_EQ(keys.Remaining(), 0u);
}

// Only a status that actually changes resets income and filing requirement to -1. Getting status 5
// back keeps both at 1.
TEST_F(ExemptionsSession, ANewStatusFromTheConflictIsFollowedByNewIncomeAndRequirement) {
    // The income and the filing requirement were found for the widow(er);
    // a status the conflict settles anew needs both again.
    struct Case {
        const char* name;
        const char* keys;  // after the count 0 and Enter at the conflict
        int status;
        int income, requirement;  // afterwards
    };
    const Case cases[] = {
        // Married N, widow(er) N, the head of household test failed
        // (home cost N, parent's home N): single; then 0 dependents.
        {"single now", "NNNN\r" "\r", 1, -1, -1},
        // The same answers again give the widow(er) status back: nothing
        // to redo; then 1 dependent.
        {"widow(er) still", "NYNYYYY\r" "1\r", 5, 1, 1},
    };
    for (const Case& c : cases) {
        NewReturn();
        Rec().filingStatus = 5;
        Rec().notDependent[0] = 1;
        Rec().incomeSectionState = 1;
        Rec().filingRequirement = 1;
        State().NavKey = ' ';
        Type(std::string("0\r\r") + c.keys);
        DependentsAndExemptions();
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_EQ(Rec().filingStatus, c.status) << c.name;
        EXPECT_EQ(Rec().incomeSectionState, c.income) << c.name;
        EXPECT_EQ(Rec().filingRequirement, c.requirement) << c.name;
    }
}

// The hyper-speed pass takes the stored count of 0, reports the missing data and turns both modes
// off. The conflict then waits for a key instead of looping.
TEST_F(ExemptionsSession, ReviewPrintModeAsksInsteadOfLoopingOnTheConflict) {
    Rec().filingStatus = 5;
    Rec().dependentCount = 0;
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    // The count is passed over as 0: the user is told data is missing and
    // the conflict waits for a key.
    EXPECT_THROW(DependentsAndExemptions(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen("Error...Number of dependents=0 conflicts"));
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(State().hyperSpeed, 0);
    State().NavKey = ' ';
    Type("2\r");
    DependentsAndExemptions();
    EXPECT_EQ(Rec().dependentCount, 2);
    EXPECT_EQ(Rec().exemptionCount, 3);
}

// Status 3 adds the spouse's exemption only when the spouse had no income, filed no return and was
// nobody's dependent. Otherwise only the filer's own exemption counts. Esc keeps the planted 7.
TEST_F(ExemptionsSession, SpouseExemptionOfMarriedFilingSeparately) {
    struct Case {
        const char* keys;
        int exemptions;
        const char* name;
    };
    const Case cases[] = {
        {"\rNNN", 2, "no income, no return, nobody's dependent"},
        {"\rNNY", 1, "no income, no return, somebody's dependent"},
        {"\rY", 1, "had income"},
        {"\rNY", 1, "files a return"},
        {"\rNBNNN", 2, "'B' at the return question asks the income again"},
        {"\rB\rNNN", 2, "'B' at the income question goes back to the count"},
        {"\r\x1b", 7, "Esc changes nothing"},
    };
    for (const Case& c : cases) {
        NewReturn();
        Rec().filingStatus = 3;
        Rec().notDependent[0] = 1;
        Rec().exemptionCount = 7;
        State().NavKey = ' ';
        Type(c.keys);
        DependentsAndExemptions();
        EXPECT_EQ(Rec().exemptionCount, c.exemptions) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
}

// With notDependent[0] at -1 the question is asked. Y for the taxpayer gives notDependent[0] = 0,
// and N for the spouse gives notDependent[1] = 1, leaving 1 exemption and 2350.
TEST_F(ExemptionsSession, JointReturnWithATaxpayerWhoIsSomebodysDependent) {
    Rec().filingStatus = 2;
    Rec().notDependent[0] = -1;
    Type("\rYN");
    DependentsAndExemptions();
    EXPECT_EQ(Rec().notDependent[0], 0);
    EXPECT_EQ(Rec().notDependent[1], 1);
    EXPECT_EQ(Rec().exemptionCount, 1);
    EXPECT_EQ(Rec().exemptionAmount, 2350);
}

// The test finds the filer a dependent, so a single filer with no dependents has 0 exemptions and
// an amount of 0.
TEST_F(ExemptionsSession, UncertainWhetherClaimableRunsTheTest) {
    Rec().notDependent[0] = -1;
    // '?' at the question: the test finds a dependent, and Enter accepts
    // the offered yes.
    Type("\r?YYNYN\r");
    DependentsAndExemptions();
    EXPECT_EQ(Rec().notDependent[0], 0);
    EXPECT_EQ(Rec().exemptionCount, 0);
    EXPECT_EQ(Rec().exemptionAmount, 0);
}

}  // namespace
}  // namespace dependency_test

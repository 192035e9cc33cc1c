// Pensions and annuities: the Simplified General Rule as a table of cases,
// and the cost questions through the scripted console, alone and inside
// the income interview's pension list.
#include <gtest/gtest.h>

#include <string>

#include "income/income_interview.h"
#include "income/pensions.h"
#include "session.h"
#include "shell/prompts.h"

namespace pensions_test {
namespace {

TEST(ExpectedPayments, EachAgeBandAtAndAroundItsBoundary) {
    const struct {
        double age;
        int payments;
    } cases[] = {
        {0, 300},    {55, 300},  {55.01, 260}, {56, 260},  {60, 260},  {60.5, 240}, {61, 240},
        {65, 240},   {65.1, 170}, {66, 170},   {70, 170},  {70.01, 120}, {71, 120}, {95, 120},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpectedPayments(c.age), c.payments) << "age " << c.age;
}

TEST(ComputeSimplifiedGeneralRule, ExclusionTaxableAmountAndCarryForward) {
    struct Case {
        const char* name;
        SimplifiedRuleInputs in;
        double exclusion, taxable, carriedForward;
    };
    const Case cases[] = {
        {"after 1986, nothing recovered before", {15000, 30000, 62, 12, true, 0}, 1500, 13500, 1500},
        {"after 1986, limited to the cost not yet recovered", {15000, 30000, 62, 12, true, 29000}, 1000, 14000,
         30000},
        {"after 1986, the whole cost recovered", {15000, 30000, 62, 12, true, 30000}, 0, 15000, 30000},
        // More recovered than the cost (a typing slip): nothing excluded,
        // never more taxed than received.
        {"after 1986, more recovered than the cost", {15000, 30000, 62, 12, true, 32000}, 0, 15000, 32000},
        {"before 1987 the exclusion goes on after the cost", {15000, 30000, 62, 12, false, 30000}, 1500, 13500,
         31500},
        {"an exclusion larger than the payment", {3000, 100000, 50, 12, true, 0}, 4000, 0, 4000},
        {"part of a year, age 55 exactly", {6000, 30000, 55, 6, true, 0}, 600, 5400, 600},
        {"no month paid", {6000, 30000, 70, 0, true, 0}, 0, 6000, 0},
        {"a stored count beyond a year counts as twelve", {15000, 30000, 62, 40, true, 0}, 1500, 13500, 1500},
        {"a negative stored count counts as none", {15000, 30000, 62, -5, false, 0}, 0, 15000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SimplifiedRuleResult got = ComputeSimplifiedGeneralRule(c.in);
        EXPECT_NEAR(got.exclusion, c.exclusion, 1e-9);
        EXPECT_NEAR(got.taxable, c.taxable, 1e-9);
        EXPECT_NEAR(got.carriedForward, c.carriedForward, 1e-9);
    }
    // The monthly recovery keeps its fractions: 10000 / 170 x 7.
    const SimplifiedRuleResult fraction = ComputeSimplifiedGeneralRule({9000, 10000, 68, 7, true, 0});
    EXPECT_NEAR(fraction.exclusion, 10000.0 / 170 * 7, 1e-9);
}

class PensionCost : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        Rec().filingStatus = 1;
        Rec().pensionAmount[0] = 15000;
    }
    void RunUntilWaiting() { EXPECT_THROW(AskPensionCost(0), ScriptExhausted); }
};

// The questions in their order, and the closing line.
const char* const kCost = "Your cost (employee contributions to the plan";
const char* const kTaxable = "Taxable amount if determined?";
const char* const kAge = "Retiree age at starting date of annuity?";
const char* const kMonths = "Number of months for which payments were made?";
const char* const kAfter1986 = "Was starting date after 1986?";
const char* const kRecovered = "Amount of cost, if any, recovered tax free in years after 1986?";
const char* const kCarried = "Recovered cost to be carried forward to next year:";

TEST(TaxableAmountOffered, TheUsersFigureOrZeroForTheRulesOwn) {
    const struct {
        double stored;
        char mark;
        double offered;
    } cases[] = {
        {13500, kTaxableByRule, 0},  // the rule's figure: the rule again
        {8000, ' ', 8000},           // typed
        {8000, 'x', 8000},           // an older file's reserved byte: as typed
        {0, ' ', 0},
    };
    for (const auto& c : cases) {
        TaxReturn r{};
        r.pensionTaxableAmount[2] = c.stored;
        r.pensionTaxableByRule[2] = c.mark;
        EXPECT_DOUBLE_EQ(TaxableAmountOffered(r, 2), c.offered) << c.stored << " " << c.mark;
    }
}

// Each way of settling the taxable amount leaves its mark: the rule's
// and the whole amount without a cost are figured, a typed one is not.
TEST_F(PensionCost, TheMarkSaysWhoseFigureItIs) {
    Type("30000\r" "\r" "62\r" "12\r" "Y" "\r" "\r");
    AskPensionCost(0);
    EXPECT_EQ(Rec().pensionTaxableByRule[0], kTaxableByRule);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 13500);
    // Run again: offered 0, the rule on the new amount.
    Rec().pensionAmount[0] = 20000;
    Con().Clear();
    Type("\r" "\r" "\r" "\r" "\r" "\r" "\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 18500);
    // Typed: no mark.
    Type("\r" "9000\r");
    AskPensionCost(0);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 9000);
    EXPECT_EQ(Rec().pensionTaxableByRule[0], ' ');
    // No cost: the whole amount, figured.
    Type("0\r");
    AskPensionCost(0);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 20000);
    EXPECT_EQ(Rec().pensionTaxableByRule[0], kTaxableByRule);
}

// An annuity started before 1987 has no limit on its recovery, so no
// cost is carried forward and no leftover figure shows; one started after
// 1986 shows the cost recovered so far.
TEST_F(PensionCost, OnlyAnAnnuityStartedAfter1986ShowsTheCostCarriedForward) {
    Type("30000\r" "\r" "62\r" "12\r" "N");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 13500);
    EXPECT_FALSE(OnScreen(kCarried));
    Type("\r" "\r" "\r" "\r" "Y" "\r" "\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_TRUE(OnScreen(" Recovered cost to be carried forward to next year:     1500"));
}

TEST_F(PensionCost, NoCostMakesTheWholeAmountTaxable) {
    Rec().pensionTaxableAmount[0] = 700;  // from an earlier year
    Type("\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 15000);
    EXPECT_FALSE(OnScreen(kTaxable));
}

TEST_F(PensionCost, AnEnteredTaxableAmountStands) {
    Type("30000\r" "8000\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 8000);
    EXPECT_EQ(Row(2), " UNEARNED INCOME - PENSIONS & ANNUITIES:");
    EXPECT_FALSE(OnScreen(kAge));
}

TEST_F(PensionCost, TheSimplifiedGeneralRuleWithItsCarryForward) {
    Type("30000\r" "\r" "62\r" "12\r" "Y" "29000\r" "\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 14000);
    EXPECT_EQ(Rec().annuityStartAge[0], 62);
    EXPECT_EQ(Rec().monthsPaid[0], 12);
    EXPECT_EQ(Rec().answerStartAfter1986, 'Y');
    EXPECT_EQ(Rec().costRecoveredBefore[0], 29000);
    EXPECT_TRUE(OnScreen(" Recovered cost to be carried forward to next year:    30000"));
    EXPECT_TRUE(OnScreen("Press Enter to Continue..."));
}

TEST_F(PensionCost, MonthsOutsideAYearAreAskedAgain) {
    for (const char* entry : {"13\r", "40\r", "-5\r", "?\r"}) {
        SCOPED_TRACE(entry);
        NewReturn();
        Rec().pensionAmount[0] = 15000;
        State().NavKey = ' ';
        Con().Clear();
        Type(std::string("30000\r" "\r" "62\r") + entry);
        RunUntilWaiting();
        EXPECT_TRUE(OnScreen("***Input Error..Try again..."));
        EXPECT_FALSE(OnScreen(kAfter1986));
        EXPECT_EQ(Rec().monthsPaid[0], 0);
    }
    // The question again takes a count in range.
    State().NavKey = ' ';
    Type("\r" "\r" "\r" "40\r" "12\r" "N");  // started before 1987: no closing figure
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().monthsPaid[0], 12);
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 13500);
}

TEST_F(PensionCost, BackUpFromEveryQuestion) {
    // The answers that reach each stop, and where B there leads (-1: out
    // to the pension list with B).
    const struct {
        const char* shows;
        const char* answer;
        int back;
    } stops[] = {
        {kCost, "30000\r", -1},  {kTaxable, "\r", 0},  {kAge, "62\r", 1},     {kMonths, "12\r", 2},
        {kAfter1986, "Y", 3},    {kRecovered, "0\r", 3}, {kCarried, "\r", -1},
    };
    for (int at = 0; at < 7; ++at) {
        SCOPED_TRACE(stops[at].shows);
        NewReturn();
        Rec().pensionAmount[0] = 15000;
        State().NavKey = ' ';
        Con().Clear();
        std::string script;
        for (int i = 0; i < at; ++i) script += stops[i].answer;
        Type(script + "B");
        if (stops[at].back < 0) {
            AskPensionCost(0);
            EXPECT_EQ(State().NavKey, 'B');
            EXPECT_EQ(keys.Remaining(), 0u);
            continue;
        }
        RunUntilWaiting();
        EXPECT_TRUE(OnScreen(stops[stops[at].back].shows));
        EXPECT_FALSE(OnScreen(stops[at].shows));
    }
}

TEST_F(PensionCost, EscLeavesWithoutAnotherQuestion) {
    Type(std::string("30000\r" "\r" "62\r") + kEsc);
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_FALSE(OnScreen(kAfter1986));
    EXPECT_FALSE(OnScreen(kCarried));
    EXPECT_EQ(Rec().pensionTaxableAmount[0], 0);
}

TEST_F(PensionCost, AnUnansweredStartingDateInAReviewIsAsked) {
    // Everything answered but the starting date: the review stops there.
    TaxReturn& r = Rec();
    r.pensionCost[0] = 30000;
    r.annuityStartAge[0] = 62;
    r.monthsPaid[0] = 12;
    State().hyperSpeed = State().reviewPrintMode = 1;
    Type("Y" "\r" "\r");
    AskPensionCost(0);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_TRUE(OnScreen("Input error or missing.. Enter required character or data.."));
    EXPECT_EQ(r.answerStartAfter1986, 'Y');
    EXPECT_EQ(r.pensionTaxableAmount[0], 13500);
}

// Through the income interview's pension list: a B at a pension's
// closing pause goes back to the pension before.
TEST_F(PensionCost, BackAtTheClosingPauseReturnsToThePensionBefore) {
    Type("30000\r" "\r\r\r\r\r"   // one job; no tips, church wages, business, alimony
         "\r"                    // no dependent care benefits
         "\r\r\r" "\r" "\r"       // no interest, dividends, capital gains or Form 4797
         "15000\r" "\r"           // pension 1, no cost
         "15000\r" "30000\r" "\r" "62\r" "12\r" "Y" "\r" "B");
    EXPECT_THROW(RunIncomeInterview(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Enter total for Pension NUMBER 1:"));
    EXPECT_FALSE(OnScreen("Pension NUMBER 2:"));
}

}  // namespace
}  // namespace pensions_test

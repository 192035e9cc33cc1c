// Capital gains and losses: the net results of each term, the loss limit
// of each filing status, and the section's questions through the
// scripted console.
#include <gtest/gtest.h>

#include <string>

#include "hang_guard.h"
#include "income/capital_gains.h"
#include "income/unsaved_figures.h"
#include "session.h"
#include "shell/prompts.h"

namespace capital_gains_test {
namespace {

// The entries of the section, in the order they are asked.
struct Entries {
    double section1256 = 0;
    double shortNet = 0, shortHome = 0, shortOther = 0, shortCarry = 0;
    double longNet = 0, longHome = 0, longOther = 0, longCarry = 0;
};

TaxReturn ReturnWith(const Entries& e, int status, char answer = 'Y') {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = static_cast<std::int16_t>(status);
    r.answerCapitalGains = answer;
    r.section1256Gain = e.section1256;
    r.shortTermNetGain = e.shortNet;
    r.shortTermHomeSaleGain = e.shortHome;
    r.shortTermOtherGain = e.shortOther;
    r.shortTermLossCarryover = e.shortCarry;
    r.longTermNetGain = e.longNet;
    r.longTermHomeSaleGain = e.longHome;
    r.longTermOtherGain = e.longOther;
    r.longTermLossCarryover = e.longCarry;
    return r;
}

TEST(ComputeCapitalGains, NetResultsAndTheLossLimitOfEachStatus) {
    struct Case {
        const char* name;
        Entries entries;
        int status;
        double shortTerm, longTerm, allowed;
    };
    const Case cases[] = {
        {"section 1256 gain split 40/60", {.section1256 = 1000}, 1, 400, 600, 1000},
        {"section 1256 loss split 40/60", {.section1256 = -2000}, 1, -800, -1200, -2000},
        {"loss of 10000, single", {.shortNet = -10000}, 1, -10000, 0, -3000},
        {"loss of 10000, married filing separately", {.longNet = -10000}, 3, 0, -10000, -1500},
        {"loss of 2000, married filing separately", {.shortNet = -2000}, 3, -2000, 0, -1500},
        {"loss of 2000, married filing jointly", {.shortNet = -2000}, 2, -2000, 0, -2000},
        {"loss of 4000, head of household", {.longNet = -4000}, 4, 0, -4000, -3000},
        {"loss of 4000, qualifying widow(er)", {.longNet = -4000}, 5, 0, -4000, -3000},
        {"loss just at the limit", {.shortNet = -1000, .longNet = -2000}, 1, -1000, -2000, -3000},
        {"short-term carryover alone", {.shortCarry = 5000}, 1, -5000, 0, -3000},
        {"long-term carryover alone", {.longCarry = 1200}, 3, 0, -1200, -1200},
        {"negative gains-only entries do not reduce",
         {.shortNet = 100, .shortHome = -700, .longNet = 200, .longHome = -900}, 1, 100, 200, 300},
        {"a loss in one term against a gain in the other", {.shortNet = -6000, .longNet = 50000}, 1, -6000, 50000, 44000},
        {"every entry",
         {.section1256 = -1000, .shortNet = 2000, .shortHome = 500, .shortOther = -300, .shortCarry = 200,
          .longNet = 5000, .longHome = 1000, .longOther = 250, .longCarry = 750},
         1, 1600, 4900, 6500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CapitalGainResults got = ComputeCapitalGains(ReturnWith(c.entries, c.status));
        EXPECT_NEAR(got.netShortTermGain, c.shortTerm, 1e-9);
        EXPECT_NEAR(got.netLongTermGain, c.longTerm, 1e-9);
        EXPECT_NEAR(got.capitalGainAllowed, c.allowed, 1e-9);
    }
}

TEST(ComputeCapitalGains, NothingWithoutAYesToTheOpeningQuestion) {
    const Entries entries{.section1256 = 1000, .shortNet = 5000, .longNet = 7000};
    for (char answer : {'N', ' '}) {
        const CapitalGainResults got = ComputeCapitalGains(ReturnWith(entries, 1, answer));
        EXPECT_EQ(got.netShortTermGain, 0);
        EXPECT_EQ(got.netLongTermGain, 0);
        EXPECT_EQ(got.capitalGainAllowed, 0);
    }
}

// The net figures live outside the saved record: they are formed again
// from the entries of the return at hand, whatever an earlier return of
// the same run left.
TEST(RestoreUnsavedFigures, TheNetGainsComeFromTheReturnAtHand) {
    const Entries entries{.section1256 = 1000, .shortNet = -3000, .longNet = 7000, .longCarry = 500};
    for (char answer : {'Y', 'N', ' '}) {
        SCOPED_TRACE(answer);
        Rec() = ReturnWith(entries, 1, answer);
        State().netShortTermGain = 12345;
        State().netLongTermGain = -678;
        RestoreUnsavedFigures();
        EXPECT_NEAR(State().netShortTermGain, answer == 'Y' ? -2600 : 0, 1e-9);
        EXPECT_NEAR(State().netLongTermGain, answer == 'Y' ? 7100 : 0, 1e-9);
    }
}

class CapitalGainsSection : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        Rec().filingStatus = 1;
    }
    void RunUntilWaiting() { EXPECT_THROW(CapitalGainsInterview(), ScriptExhausted); }
};

// The questions in their order: a text that shows each is on screen.
const char* const kQuestions[] = {
    "Do you have any capital gain distributions",               // 0
    "Section 1256 Contracts Marked to Market",                  // 1
    "Enter NET short-term gain or loss",                        // 2
    "Enter short-term gains (only) from sale or exchange",      // 3
    "Enter short-term gain or loss from like-kind exchanges",   // 4
    "Enter short-term capital loss CARRYOVER from 1992:",       // 5
    "Enter NET long-term gain or loss",                         // 6
    "Enter long-term gains (only) from sale or exchange",       // 7
    "Enter long-term gain or loss from like-kind exchanges",    // 8
    "Enter long-term capital loss CARRYOVER from 1992:",        // 9
};

TEST_F(CapitalGainsSection, EveryQuestionInTurnAndTheResults) {
    Type("Y" "1000\r"                        // section 1256
         "2000\r" "-500\r" "-300\r" "200\r"  // short-term
         "5000\r" "1000\r" "250\r" "750\r"); // long-term
    CapitalGainsInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerCapitalGains, 'Y');
    EXPECT_EQ(r.section1256Gain, 1000);
    EXPECT_EQ(r.shortTermHomeSaleGain, 0);  // a loss typed there is taken as 0
    EXPECT_EQ(r.shortTermOtherGain, -300);
    EXPECT_EQ(r.longTermLossCarryover, 750);
    EXPECT_NEAR(State().netShortTermGain, 2000 - 300 - 200 + 400, 1e-9);
    EXPECT_NEAR(State().netLongTermGain, 5000 + 1000 + 250 - 750 + 600, 1e-9);
    EXPECT_NEAR(r.capitalGainAllowed, 1900 + 6100, 1e-9);
    // The titles of the three screens.
    EXPECT_EQ(Row(2), " LONG-TERM CAPITAL GAINS AND LOSSES - assets held more than one year");
}

TEST_F(CapitalGainsSection, BackUpFromEveryQuestion) {
    // The answers that reach each question: yes, then an amount each.
    const char* const answers[] = {"Y", "1\r", "2\r", "3\r", "4\r", "5\r", "6\r", "7\r", "8\r", "9\r"};
    for (int at = 1; at < 10; ++at) {
        SCOPED_TRACE(kQuestions[at]);
        NewReturn();
        Rec().filingStatus = 1;
        State().NavKey = ' ';
        Con().Clear();
        std::string script;
        for (int i = 0; i < at; ++i) script += answers[i];
        Type(script + "B");
        RunUntilWaiting();
        // The question before is shown again, on a screen that no longer
        // holds the one where B was typed.
        EXPECT_TRUE(OnScreen(kQuestions[at - 1]));
        EXPECT_FALSE(OnScreen(kQuestions[at]));
    }
}

TEST_F(CapitalGainsSection, BackAtTheOpeningQuestionLeavesForTheCaller) {
    Rec().shortTermNetGain = 4000;
    Rec().capitalGainAllowed = 4000;
    State().netShortTermGain = 4000;
    Type("B");
    CapitalGainsInterview();
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(Rec().capitalGainAllowed, 0);
    EXPECT_EQ(State().netShortTermGain, 0);
    EXPECT_EQ(Rec().shortTermNetGain, 4000);
}

// HyperSpeed passes over the answered opening question and every zero
// amount: a B keeps backing up through them and out of the section.
TEST_F(CapitalGainsSection, BackingUpInHyperSpeedLeavesThroughTheOpeningQuestion) {
    HangGuard guard;
    Rec().answerCapitalGains = 'Y';
    Rec().shortTermNetGain = 500;
    State().hyperSpeed = 1;
    Type("B");  // at the short-term amount, the first one shown
    CapitalGainsInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(Rec().capitalGainAllowed, 500);

    // Entered backing up from the question after the section.
    CapitalGainsInterview();
    EXPECT_EQ(State().NavKey, 'B');
}

TEST_F(CapitalGainsSection, EscInTheMiddleFormsTheResultsFromTheStoredEntries) {
    TaxReturn& r = Rec();
    r.longTermNetGain = 9000;
    r.longTermLossCarryover = 1000;
    r.longTermHomeSaleGain = -50;  // a stored loss in a gains-only field
    Type(std::string("Y" "\r" "3000\r") + kEsc);
    CapitalGainsInterview();  // returns without another question
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(State().NavKey, 27);
    EXPECT_FALSE(OnScreen("LONG-TERM"));
    EXPECT_EQ(State().netShortTermGain, 3000);
    EXPECT_EQ(State().netLongTermGain, 8000);
    EXPECT_EQ(r.capitalGainAllowed, 11000);
    EXPECT_EQ(r.longTermHomeSaleGain, 0);
}

TEST_F(CapitalGainsSection, NoKeepsTheAmountsAndAYesAgainRestoresTheResults) {
    Rec().filingStatus = 3;
    Type("Y" "\r" "-6000\r" "\r\r\r" "\r\r\r\r");
    CapitalGainsInterview();
    EXPECT_EQ(Rec().capitalGainAllowed, -1500);
    EXPECT_EQ(State().netShortTermGain, -6000);

    State().NavKey = ' ';
    Type("N");
    CapitalGainsInterview();
    EXPECT_EQ(Rec().answerCapitalGains, 'N');
    EXPECT_EQ(Rec().capitalGainAllowed, 0);
    EXPECT_EQ(State().netShortTermGain, 0);
    EXPECT_EQ(Rec().shortTermNetGain, -6000);

    // Enter through every question keeps each amount as it was.
    State().NavKey = ' ';
    Type("Y" "\r" "\r\r\r\r" "\r\r\r\r");
    CapitalGainsInterview();
    EXPECT_EQ(Rec().capitalGainAllowed, -1500);
    EXPECT_EQ(State().netShortTermGain, -6000);
}

}  // namespace
}  // namespace capital_gains_test

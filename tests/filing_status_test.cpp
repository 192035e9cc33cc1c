// The filing status interview: its tree, its back-up rows, Esc, the
// review modes and the menu entries that start it.
#include "status/filing_status.h"

#include <string>

#include "hang_guard.h"
#include "shell/menu.h"
#include "tree_session.h"

namespace filing_status_test {
namespace {

const char* const kResultLine[6] = {
    "",
    " SINGLE - check BOX 1",
    " MARRIED FILING JOINT - check BOX 2",
    " MARRIED FILING SEPARATE - check BOX 3",
    " HEAD of HOUSEHOLD - check BOX 4",
    " QUALIFYING WIDOW(ER) - check BOX 5",
};

const char* const kQualified = "QUALIFIED - you may claim head of household.";
const char* const kNotQualified = "NOT qualified - you may NOT claim head of household.";

class FilingStatusTest : public TreeSession {
protected:
    // Runs the interview on exactly these keys.
    std::int16_t Run(const std::string& script) {
        Type(script);
        const std::int16_t status = FilingStatusInterview();
        EXPECT_EQ(keys.Remaining(), 0u) << "keys left unread of \"" << script << "\"";
        return status;
    }

    // Runs the interview until it waits for a key the script lacks: the
    // screen then shows where it stopped.
    void RunUntilItWaits(const std::string& script) {
        Type(script);
        EXPECT_THROW(FilingStatusInterview(), ScriptExhausted) << script;
    }

    bool AnyResultShown() const {
        for (int code = 1; code <= 5; ++code)
            if (OnScreen(kResultLine[code])) return true;
        return false;
    }
};

// Each key is one answer; the last "\r" is the pause after the result.
TEST_F(FilingStatusTest, EveryPathOfTheTreeEndsOnItsStatus) {
    struct Path {
        const char* name;
        const char* keys;
        std::int16_t status;
        const char* verdict;  // head of household verdict, nullptr when not run
    };
    const Path paths[] = {
        {"married, joint", "YY\r", 2, nullptr},
        {"married, separate, not separated", "YNN\r", 3, kNotQualified},
        {"married, separate, separated and keeps a home for a child", "YNYYY\r", 4, kQualified},
        {"married, separate, separated, no dependent child at home", "YNYYN\r", 3, kNotQualified},
        {"married, separate, separated, no home kept", "YNYN\r", 3, kNotQualified},
        {"unmarried, no home cost, no parent", "NNNN\r", 1, kNotQualified},
        {"unmarried, no home cost, parent's home", "NNNY\r", 4, kQualified},
        {"unmarried, single child at home", "NNYNY\r", 4, kQualified},
        {"unmarried, dependent relative at home", "NNYNNY\r", 4, kQualified},
        {"widow(er) this year, joint", "NYYY\r", 2, nullptr},
        {"widow(er) this year, not entitled, not separated", "NYYNN\r", 3, kNotQualified},
        {"widow(er) this year, not entitled, head of household", "NYYNYYY\r", 4, kQualified},
        {"widow(er) long ago", "NYNNNN\r", 1, kNotQualified},
        {"widow(er) long ago keeping a parent's home", "NYNNNY\r", 4, kQualified},
        {"widow(er) within two years, no joint return then", "NYNYNNN\r", 1, kNotQualified},
        {"widow(er) within two years, no child at home", "NYNYYNYY\r", 4, kQualified},
        {"qualifying widow(er)", "NYNYYYY\r", 5, nullptr},
        {"widow(er) with child who did not keep up the home", "NYNYYYN\r", 1, nullptr},
    };
    for (const Path& p : paths) {
        Fresh();
        EXPECT_EQ(Run(p.keys), p.status) << p.name;
        EXPECT_EQ(Rec().filingStatus, p.status) << p.name;
        EXPECT_TRUE(OnScreen(kResultLine[p.status])) << p.name;
        EXPECT_TRUE(OnScreen("Press Enter to Continue...")) << p.name;
        if (p.verdict == nullptr) {
            EXPECT_FALSE(OnScreen("head of household.")) << p.name;
        } else {
            EXPECT_TRUE(OnScreen(p.verdict)) << p.name;
        }
    }
}

TEST_F(FilingStatusTest, QuestionAndResultScreens) {
    RunUntilItWaits("");
    EXPECT_EQ(Row(2), " FILING STATUS:");
    EXPECT_EQ(Row(4), " Married?");
    EXPECT_EQ(Row(6), " (Y/N=Enter)?..>");
    EXPECT_NE(Con().screen().At(2, 2).attribute & 8, 0) << "title in high intensity";
    EXPECT_EQ(Con().screen().At(2, 4).attribute & 8, 0) << "question in normal intensity";

    // The next question stands alone on the screen the answer cleared.
    Fresh();
    RunUntilItWaits("Y");
    EXPECT_EQ(Row(2), " FILING STATUS:");
    EXPECT_EQ(Row(4), " Filing with spouse?");
    EXPECT_FALSE(OnScreen("Married?"));

    // The result waits on the pause, in high intensity; the status is
    // stored only once the pause is over.
    Fresh();
    RunUntilItWaits("YY");
    EXPECT_EQ(Row(3), " MARRIED FILING JOINT - check BOX 2");
    EXPECT_NE(Con().screen().At(2, 3).attribute & 8, 0);
    EXPECT_EQ(Row(5), " Press Enter to Continue...");
    EXPECT_EQ(Rec().filingStatus, -1);
}

TEST_F(FilingStatusTest, TheHeadOfHouseholdVerdictStandsAboveTheResult) {
    // Separated (screen kept), home cost (cleared), dependent child (kept).
    EXPECT_EQ(Run("YNYYY\r"), 4);
    EXPECT_EQ(Row(2), " FILING STATUS: Head of Household?");
    EXPECT_TRUE(OnScreen(" WHOM YOU CAN CLAIM AS A DEPENDENT"));
    const std::string text = ScreenText();
    EXPECT_LT(text.find(kQualified), text.find(kResultLine[4]));
}

TEST_F(FilingStatusTest, AnswersAreRememberedAndEnterAcceptsThemNextTime) {
    EXPECT_EQ(Run("NYNYYYY\r"), 5);
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerMarried, 'N');
    EXPECT_EQ(r.answerWidowed, 'Y');
    EXPECT_EQ(r.answerSpouseDiedThisYear, 'N');
    EXPECT_EQ(r.answerSpouseDiedPriorTwoYears, 'Y');
    EXPECT_EQ(r.answerJointReturnYearOfDeath, 'Y');
    EXPECT_EQ(r.answerWidowChildHome, 'Y');
    EXPECT_EQ(r.answerPaidHalfHomeCostWidow, 'Y');

    // Asked again, each question offers its answer and Enter keeps it.
    Rec().filingStatus = -1;
    State().NavKey = ' ';
    EXPECT_EQ(Run("\r\r\r\r\r\r\r\r"), 5);

    // Enter on a question never answered means no.
    Fresh();
    EXPECT_EQ(Run("\r\r\r\r\r"), 1);
    EXPECT_EQ(Rec().answerMarried, 'N');
    EXPECT_EQ(Rec().answerParentHome, 'N');
}

TEST_F(FilingStatusTest, AKnownStatusIsReturnedWithoutAQuestion) {
    for (std::int16_t status = 0; status <= 5; ++status) {
        Fresh();
        Rec().filingStatus = status;
        EXPECT_EQ(Run(""), status);
        EXPECT_TRUE(ScreenIsBlank()) << "screen untouched";
    }
    Fresh();
    State().NavKey = kKeyEsc;
    EXPECT_EQ(Run(""), -1);
    EXPECT_TRUE(ScreenIsBlank());
}

// B goes to the question its row names, which offers the answer given
// there as its default.
TEST_F(FilingStatusTest, BackUpGoesToTheQuestionOfItsRow) {
    struct BackUp {
        const char* keysBefore;
        const char* leftQuestion;  // nullptr when the same question is asked again
        const char* shownQuestion;
        char shownDefault;
    };
    const BackUp rows[] = {
        {"Y", "Filing with spouse?", " Married?", 'Y'},
        {"N", "Widow(er)?", " Married?", 'N'},
        {"NY", "Spouse died in current tax year?", " Widow(er)?", 'Y'},
        {"NYY", "Entitled to file a joint return?", " Spouse died in current tax year?", 'Y'},
        {"NYN", "Spouse died within prior two tax years?", " Spouse died in current tax year?",
         'N'},
        {"NYNY", "Entitled to file a joint return for year of death?",
         " Spouse died within prior two tax years?", 'Y'},
        {"NYNYY", "Principal residence", " Entitled to file a joint return for year of death?",
         'Y'},
        {"NYNYYY", "Taxpayer paid over half", " Principal residence for entire tax year", 'Y'},
        // 'B' at the first question of the head of household test goes
        // back to the question that led to it.
        {"YN", "Were you separated", " Filing with spouse?", 'N'},
        {"NYYN", "Were you separated", " Entitled to file a joint return?", 'N'},
        {"NN", "Did you pay more than half", " Widow(er)?", 'N'},
        {"NYNN", "Did you pay more than half", " Spouse died within prior two tax years?", 'N'},
        {"NYNYN", "Did you pay more than half", " Entitled to file a joint return for year of death?", 'N'},
        {"NYNYYN", "Did you pay more than half", " Principal residence for entire tax year", 'N'},
    };
    for (const BackUp& b : rows) {
        Fresh();
        RunUntilItWaits(std::string(b.keysBefore) + "B");
        EXPECT_TRUE(OnScreen(b.shownQuestion)) << b.keysBefore;
        if (b.leftQuestion != nullptr) {
            EXPECT_FALSE(OnScreen(b.leftQuestion)) << b.keysBefore;
        }
        EXPECT_EQ(PromptDefault(), b.shownDefault) << b.keysBefore;
        EXPECT_NE(ScreenText().find(" FILING STATUS:\n"), std::string::npos) << b.keysBefore << ScreenText();
        EXPECT_EQ(Rec().filingStatus, -1);
    }
}

TEST_F(FilingStatusTest, BackUpOutOfTheFirstQuestionLeavesTheInterview) {
    struct Leave {
        const char* name;
        const char* keys;
    };
    const Leave cases[] = {
        {"B at Married?", "B"},
        // Back through the questions that led to the head of household test.
        {"B at the first head of household question (unmarried)", "NNBBB"},
        {"B at the first head of household question (married)", "YNBBB"},
    };
    for (const Leave& c : cases) {
        Fresh();
        EXPECT_EQ(Run(c.keys), -1) << c.name;
        EXPECT_EQ(State().NavKey, 'B') << c.name;
        EXPECT_FALSE(AnyResultShown()) << c.name;
    }
}

TEST_F(FilingStatusTest, EscAtAnyQuestionLeavesTheStatusUnchangedAndShowsNothing) {
    const char* const prefixes[] = {
        "",        // Married?
        "Y",       // Filing with spouse?
        "N",       // Widow(er)?
        "NY",      // Spouse died in current tax year?
        "NYY",     // Entitled to file a joint return?
        "NYN",     // Spouse died within prior two tax years?
        "NYNY",    // Entitled to file a joint return for year of death?
        "NYNYY",   // Principal residence ...?
        "NYNYYY",  // Taxpayer paid over half ...?
        "YN",      // head of household: separated (mode 3)
        "YNY",     // home cost
        "YNYY",    // dependent child
        "NN",      // home cost (mode 1)
        "NNYN",    // single child
        "NNYNN",   // dependent relative
        "NNN",     // parent's home
    };
    for (const char* prefix : prefixes) {
        Fresh();
        EXPECT_EQ(Run(std::string(prefix) + kEsc), -1) << prefix;
        EXPECT_EQ(Rec().filingStatus, -1) << prefix;
        EXPECT_EQ(State().NavKey, kKeyEsc) << prefix;
        EXPECT_FALSE(AnyResultShown()) << prefix;
        EXPECT_FALSE(OnScreen("head of household.")) << prefix;
        EXPECT_FALSE(OnScreen("Press Enter")) << prefix;
    }
}

// Review/Print mode passes every question over; on a return never
// interviewed the answers are blank, and a blank is not a no.
TEST_F(FilingStatusTest, ABlankAnswerInReviewModeIsAskedNotGuessed) {
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    RunUntilItWaits("");
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen("HyperSpeed Review Mode: OFF"));
    EXPECT_TRUE(OnScreen("Input error or missing.. Enter required character or data.."));
    EXPECT_TRUE(OnScreen(" FILING STATUS:"));
    EXPECT_TRUE(OnScreen(" Married?"));
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(Rec().filingStatus, -1);

    // With both modes off the rest of the tree is asked in full.
    Fresh();
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    EXPECT_EQ(Run("NNNN\r"), 1);
    EXPECT_EQ(Rec().answerParentHome, 'N');

    // Answered questions are still passed over; the first blank one stops.
    Fresh();
    Rec().answerMarried = 'N';
    Rec().answerWidowed = 'Y';
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    RunUntilItWaits("");
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen(" Spouse died in current tax year?"));
    EXPECT_FALSE(OnScreen("Married?"));
}

TEST_F(FilingStatusTest, AQuestionMarkIsNoAnswerAndTheQuestionIsAskedAgain) {
    Rec().answerMarried = 'Y';
    RunUntilItWaits("?");
    EXPECT_TRUE(OnScreen("Input error or missing.. Enter required character or data.."));
    EXPECT_TRUE(OnScreen(" Married?"));
    EXPECT_EQ(PromptDefault(), 'Y');

    Fresh();
    Rec().answerMarried = 'Y';
    EXPECT_EQ(Run("?YY\r"), 2);
}

// Menu F with HyperSpeed switched on along the way: Married N, Widow(er) Y,
// Spouse died this year N, then B at the next question. Every answered
// question on the way back is passed over, the interview is left and the
// menu starts it again with HyperSpeed off, at a question shown.
TEST_F(FilingStatusTest, HyperSpeedBackUpEndsAtAShownQuestion) {
    HangGuard guard;
    Rec().filingStatus = 1;
    Type("F");
    Type("N");   // Married?
    Type("Y");   // Widow(er)?
    Type("MN");  // HyperSpeed on, Spouse died in current tax year?
    Type("B");   // Spouse died within prior two tax years?
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_EQ(Row(2), " FILING STATUS:");
    EXPECT_EQ(Row(4), " Married?");
    EXPECT_EQ(PromptDefault(), 'N');
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(Rec().filingStatus, -1);
    EXPECT_EQ(Rec().answerSpouseDiedPriorTwoYears, ' ');
}

TEST_F(FilingStatusTest, HyperSpeedBackUpStopsAtTheFirstQuestionShown) {
    HangGuard guard;
    // Answered questions are passed over going forward; a B at the first
    // blank one walks back over them all and leaves the interview.
    Rec().answerMarried = 'N';
    Rec().answerWidowed = 'Y';
    Rec().answerSpouseDiedThisYear = 'N';
    State().hyperSpeed = 1;
    EXPECT_EQ(Run("B"), -1);
    EXPECT_EQ(State().NavKey, 'B');

    // With HyperSpeed switched off at that question, B shows the previous
    // one.
    Fresh();
    Rec().answerMarried = 'N';
    Rec().answerWidowed = 'Y';
    Rec().answerSpouseDiedThisYear = 'N';
    State().hyperSpeed = 1;
    RunUntilItWaits("MB");
    EXPECT_TRUE(OnScreen(" Spouse died in current tax year?"));
    EXPECT_EQ(PromptDefault(), 'N');
}

// Menu P on a return never interviewed: the first question is asked, with
// the insufficient data message, instead of a status being guessed.
TEST_F(FilingStatusTest, MenuReviewOnANewReturnAsks) {
    HangGuard guard;
    Fresh();
    State().initializePending = 1;  // start-up: banner, welcome, notes
    Type("\r\r");
    Type("P");
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen(" Married?"));
    EXPECT_EQ(Rec().filingStatus, -1);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(State().hyperSpeed, 0);
}

}  // namespace
}  // namespace filing_status_test

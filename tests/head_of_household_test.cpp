// The head of household test in each of its modes, its back-up rows, Esc,
// the review modes, and menu H.
#include <string>

#include "hang_guard.h"
#include "shell/menu.h"
#include "status/filing_status.h"
#include "tree_session.h"

namespace head_of_household_test {
namespace {

const char* const kTitle = " FILING STATUS: Head of Household?";
const char* const kQualified = " QUALIFIED - you may claim head of household.";
const char* const kNotQualified = " NOT qualified - you may NOT claim head of household.";

// A piece of each question, enough to tell them apart on the screen.
const char* const kUnmarried = " Were you unmarried on the last day of the year?";
const char* const kSeparated =
    " Were you separated on the last day of the year AND filing a separate";
const char* const kHomeCost =
    " Did you pay more than half the cost of maintaining your home for the";
const char* const kDependentChild =
    " Was your home, for more than half the year, the main home except";
const char* const kSingleChild = " who is SINGLE but NOT your dependent?";
const char* const kRelative = " of the following DEPENDENTS: Parent, Grandparent, Brother, Sister,";
const char* const kParent =
    " the main home for your dependent father or mother for the entire year";

class HeadOfHouseholdTestSession : public TreeSession {
protected:
    // Runs the test on exactly these keys.
    std::int16_t Run(std::int16_t mode, const std::string& script) {
        Type(script);
        const std::int16_t result = HeadOfHouseholdTest(mode);
        EXPECT_EQ(keys.Remaining(), 0u) << "keys left unread of \"" << script << "\"";
        return result;
    }

    // Runs the test until it waits for a key the script lacks.
    void RunUntilItWaits(std::int16_t mode, const std::string& script) {
        Type(script);
        EXPECT_THROW(HeadOfHouseholdTest(mode), ScriptExhausted) << mode << " " << script;
    }

    bool VerdictShown() const { return OnScreen("ualified - you may"); }
};

using HeadOfHousehold = HeadOfHouseholdTestSession;

// Each key is one answer; the test shows its verdict and does not pause.
TEST_F(HeadOfHousehold, EachModeAsksItsQuestionsAndGivesItsVerdict) {
    struct Path {
        const char* name;
        std::int16_t mode;
        const char* keys;
        std::int16_t result;
    };
    const Path paths[] = {
        {"mode 0, unmarried, home for a dependent child", 0, "YYY", 1},
        {"mode 0, married, not separated", 0, "NN", 0},
        {"mode 0, separated, home for a dependent child", 0, "NYYY", 1},
        {"mode 0, separated, no home kept: no parent's home asked", 0, "NYN", 0},
        {"mode 0, separated, no dependent child: no other member asked", 0, "NYYN", 0},
        {"mode 3, not separated: no further question", 3, "N", 0},
        {"mode 3, separated, home for a dependent child", 3, "YYY", 1},
        {"mode 3, separated, no dependent child: NOT qualified", 3, "YYN", 0},
        {"mode 3, separated, no home kept: NOT qualified", 3, "YN", 0},
        {"mode 1, single child at home", 1, "YNY", 1},
        {"mode 1, dependent relative at home", 1, "YNNY", 1},
        {"mode 1, parent's home after the household members", 1, "YNNNY", 1},
        {"mode 1, no home cost, no parent", 1, "NN", 0},
        {"mode 1, no home cost, parent's home", 1, "NY", 1},
        {"mode 1, home for a dependent child", 1, "YY", 1},
        {"mode 1, nobody qualifying", 1, "YNNNN", 0},
        {"mode 2 acts as mode 1", 2, "NY", 1},
    };
    for (const Path& p : paths) {
        Fresh();
        EXPECT_EQ(Run(p.mode, p.keys), p.result) << p.name;
        EXPECT_TRUE(OnScreen(p.result == 1 ? kQualified : kNotQualified)) << p.name;
        EXPECT_FALSE(OnScreen("Press Enter")) << p.name;
        EXPECT_EQ(Rec().filingStatus, -1) << "the test stores no verdict: " << p.name;
    }
}

// A married person living apart is treated as unmarried only through a
// child they can claim who lived in the home they kept up (IRC 7703(b));
// unmarried, any household member or a dependent parent's home will do.
TEST(HouseholdSteps, LivingApartOnlyTheDependentChildQualifies) {
    using S = HouseholdStep;
    struct Case {
        S at;
        bool yes, livedApart;
        S next;
    };
    const Case cases[] = {
        {S::kHomeCost, true, false, S::kDependentChild},  {S::kHomeCost, true, true, S::kDependentChild},
        {S::kHomeCost, false, false, S::kParent},         {S::kHomeCost, false, true, S::kNotQualified},
        {S::kDependentChild, true, false, S::kQualified}, {S::kDependentChild, true, true, S::kQualified},
        {S::kDependentChild, false, false, S::kSingleChild},
        {S::kDependentChild, false, true, S::kNotQualified},
        {S::kSingleChild, true, false, S::kQualified},    {S::kSingleChild, false, false, S::kRelative},
        {S::kRelative, true, false, S::kQualified},       {S::kRelative, false, false, S::kParent},
        {S::kParent, true, false, S::kQualified},         {S::kParent, false, false, S::kNotQualified},
        {S::kQualified, true, true, S::kQualified},       {S::kNotQualified, true, false, S::kNotQualified},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextHouseholdStep(c.at, c.yes, c.livedApart), c.next)
            << static_cast<int>(c.at) << " " << c.yes << " " << c.livedApart;
}

TEST_F(HeadOfHousehold, AnswersAreRememberedAndOfferedAgain) {
    EXPECT_EQ(Run(0, "YYNNY"), 1);
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerUnmarriedYearEnd, 'Y');
    EXPECT_EQ(r.answerSeparatedLastSixMonths, ' ');
    EXPECT_EQ(r.answerPaidHalfHomeCost, 'Y');
    EXPECT_EQ(r.answerDependentChildHome, 'N');
    EXPECT_EQ(r.answerSingleChildHome, 'N');
    EXPECT_EQ(r.answerRelativeHome, 'Y');
    EXPECT_EQ(r.answerParentHome, ' ');
    EXPECT_EQ(Run(0, "\r\r\r\r\r"), 1);
}

// The unmarried, separated and dependent-child answers keep the screen;
// the others clear it. Titles stand at the start and above the
// dependent-child, relative and parent questions.
TEST_F(HeadOfHousehold, ScreensKeptAndCleared) {
    RunUntilItWaits(0, "N");
    EXPECT_EQ(Row(2), kTitle);
    EXPECT_NE(Con().screen().At(2, 2).attribute & 8, 0);
    EXPECT_EQ(Row(4), kUnmarried);
    EXPECT_EQ(Row(6), " (Y/N=Enter)?..>");
    EXPECT_EQ(Row(8), kSeparated);
    EXPECT_EQ(Con().screen().At(2, 8).attribute & 8, 0);

    // Home cost clears; the dependent child question has its title, and
    // the verdict follows it on the same screen.
    Fresh();
    EXPECT_EQ(Run(1, "YY"), 1);
    EXPECT_FALSE(OnScreen(kHomeCost));
    EXPECT_EQ(Row(2), kTitle);
    EXPECT_EQ(Row(4), kDependentChild);
    EXPECT_EQ(Row(14), kQualified);

    // The single child question follows the dependent child one, without
    // a title of its own.
    Fresh();
    RunUntilItWaits(1, "YN");
    EXPECT_EQ(Row(2), kTitle);
    EXPECT_TRUE(OnScreen(kDependentChild));
    EXPECT_TRUE(OnScreen(kSingleChild));

    // The parent question clears after its answer: the verdict stands alone.
    Fresh();
    EXPECT_EQ(Run(1, "NN"), 0);
    EXPECT_EQ(Row(3), kNotQualified);
    EXPECT_NE(Con().screen().At(2, 3).attribute & 8, 0);
    EXPECT_FALSE(OnScreen(kParent));
}

TEST_F(HeadOfHousehold, BackUpGoesToTheQuestionOfItsRow) {
    struct BackUp {
        const char* name;
        std::int16_t mode;
        const char* keysBefore;
        const char* shownQuestion;
        char shownDefault;
    };
    const BackUp rows[] = {
        {"separated, mode 0", 0, "N", kUnmarried, 'N'},
        {"home cost, mode 0", 0, "Y", kUnmarried, 'Y'},
        {"home cost, mode 3", 3, "Y", kSeparated, 'Y'},
        {"dependent child", 1, "Y", kHomeCost, 'Y'},
        {"single child", 1, "YN", kDependentChild, 'N'},
        {"relative", 1, "YNN", kSingleChild, 'N'},
        {"parent, after no home cost", 1, "N", kHomeCost, 'N'},
        {"parent, after the household members", 1, "YNNN", kHomeCost, 'Y'},
    };
    for (const BackUp& b : rows) {
        Fresh();
        RunUntilItWaits(b.mode, std::string(b.keysBefore) + "B");
        EXPECT_TRUE(OnScreen(b.shownQuestion)) << b.name;
        // The 'B' cleared the screen: the question comes back under its title.
        EXPECT_EQ(Row(2), kTitle) << b.name << ":\n" << ScreenText();
        EXPECT_EQ(PromptDefault(), b.shownDefault) << b.name;
        EXPECT_FALSE(VerdictShown()) << b.name;
    }
}

TEST_F(HeadOfHousehold, BackUpOutOfTheFirstQuestionLeavesTheTest) {
    struct Leave {
        const char* name;
        std::int16_t mode;
        const char* keys;
    };
    const Leave cases[] = {
        {"unmarried, mode 0", 0, "B"},
        // Mode 3 asks the separation first: back to the filing status.
        {"separated, mode 3", 3, "B"},
        {"home cost, mode 1", 1, "B"},
        {"home cost, mode 1, after the parent question", 1, "NBB"},
    };
    for (const Leave& c : cases) {
        Fresh();
        EXPECT_EQ(Run(c.mode, c.keys), 0) << c.name;
        EXPECT_EQ(State().NavKey, 'B') << c.name;
        EXPECT_FALSE(VerdictShown()) << c.name;
    }
}

TEST_F(HeadOfHousehold, EscAtAnyQuestionReturnsNoWithoutAVerdict) {
    struct Escape {
        std::int16_t mode;
        const char* keysBefore;
    };
    const Escape cases[] = {
        {0, ""}, {0, "N"}, {3, ""}, {1, ""}, {1, "Y"}, {1, "YN"}, {1, "YNN"}, {1, "N"},
    };
    for (const Escape& e : cases) {
        Fresh();
        EXPECT_EQ(Run(e.mode, std::string(e.keysBefore) + kEsc), 0) << e.mode << e.keysBefore;
        EXPECT_EQ(State().NavKey, kKeyEsc);
        EXPECT_FALSE(VerdictShown()) << e.mode << e.keysBefore;
    }
    Fresh();
    State().NavKey = kKeyEsc;
    EXPECT_EQ(Run(0, ""), 0);
    EXPECT_TRUE(ScreenIsBlank());
}

// With HyperSpeed on, answered questions are passed over; a B typed at the
// first question shown walks back over them to the start of the test.
TEST_F(HeadOfHousehold, HyperSpeedBackUpLeavesTheTestInsteadOfSpinning) {
    HangGuard guard;
    struct Case {
        const char* name;
        std::int16_t mode;
        char dependentChild;
    };
    // Living apart, a no at the dependent child is a verdict: the
    // question is left open, and is the first shown.
    const Case cases[] = {
        {"mode 1: dependent child no, home cost yes passed over", 1, 'N'},
        {"mode 0: back to the unmarried question", 0, ' '},
        {"mode 3: the separated question passed over", 3, ' '},
    };
    for (const Case& c : cases) {
        Fresh();
        TaxReturn& r = Rec();
        r.answerUnmarriedYearEnd = 'N';
        r.answerSeparatedLastSixMonths = 'Y';
        r.answerPaidHalfHomeCost = 'Y';
        r.answerDependentChildHome = c.dependentChild;
        State().hyperSpeed = 1;
        // The single child question (unmarried) or the dependent child
        // question (living apart) is the first shown.
        EXPECT_EQ(Run(c.mode, "B"), 0) << c.name;
        EXPECT_EQ(State().NavKey, 'B') << c.name;
        EXPECT_FALSE(VerdictShown()) << c.name;
    }
}

TEST_F(HeadOfHousehold, ABlankAnswerInReviewModeIsAskedNotGuessed) {
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    RunUntilItWaits(0, "");
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen("Input error or missing.. Enter required character or data.."));
    EXPECT_TRUE(OnScreen(kTitle));
    EXPECT_TRUE(OnScreen(kUnmarried));
    EXPECT_FALSE(VerdictShown());

    // Answered questions pass; the first blank one is asked.
    Fresh();
    Rec().answerPaidHalfHomeCost = 'N';
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    EXPECT_EQ(Run(1, "Y"), 1);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(Rec().answerParentHome, 'Y');
}

// Menu H: a B at the first question runs the test again; the verdict waits
// on a pause; then the filing status and requirement are to be determined
// again.
TEST_F(HeadOfHousehold, MenuRunsTheTestLeavesItOnBackUpAndPauses) {
    HangGuard guard;
    Type("H");
    Type("B");    // unmarried: back to the menu
    Type("H");
    Type("YYY");  // unmarried, home cost, dependent child
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(kQualified));
    EXPECT_TRUE(OnScreen(" Press Enter to Continue..."));
}

TEST_F(HeadOfHousehold, MenuSetsTheStatusesBackAfterThePause) {
    Rec().filingStatus = 4;
    Rec().filingRequirement = 1;
    Type("H");
    Type("NN");  // married, not separated
    Type("\r");  // the pause
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
    EXPECT_EQ(Rec().filingStatus, -1);
    EXPECT_EQ(Rec().filingRequirement, -1);
    EXPECT_EQ(Rec().answerSeparatedLastSixMonths, 'N');
    EXPECT_TRUE(clock.waits == std::vector<int>{3}) << "only the banner waited";
}

}  // namespace
}  // namespace head_of_household_test

/*
 * Drives the main menu from scripted keystrokes and checks what it draws, how long it waits and
 * what it leaves in the return and program state. The Menu fixture builds on Session: keys typed
 * beforehand feed MainMenu, and Run turns the ScriptExhausted thrown when those keys run out into
 * -1. A result of -1 therefore means the menu was still waiting for input, while 0 is the menu's
 * own exit. Tests that need several starts call SetUp again to begin from a fresh session with an
 * empty script.
 */
#include "session.h"
#include "shell/menu.h"
#include "shell/prompts.h"

namespace menu_test {
namespace {

class Menu : public Session {
protected:
    // The start-up screens: Enter past the welcome and the notes.
    void PassStartUp() { Type("\r\r"); }

    // Runs the menu until it returns or the script runs out.
    int Run() {
        // MainMenu only returns on exit, so every other path ends here when the script has no key
        // left.
        try {
            return MainMenu();
        } catch (const ScriptExhausted&) {
            return -1;
        }
    }
};

TEST_F(Menu, StartUpShowsTheBannerTheScreensAndTheMenu) {
    EXPECT_EQ(Run(), -1);  // stops at the welcome screen's pause
    EXPECT_EQ(Row(4), "    Welcome to Fiscalio the easiest and fastest tax calculator/planner.");

    // Resets the session, so the second run types only "\r" and stops at the notes' pause.
    SetUp();
    Type("\r");  // past the welcome; the notes wait for a key the script lacks
    EXPECT_EQ(Run(), -1);
    ASSERT_FALSE(clock.waits.empty());
    EXPECT_EQ(clock.waits.front(), 3) << "the banner stays three seconds";
    EXPECT_TRUE(OnScreen("NOTES:"));

    SetUp();
    PassStartUp();
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Row(2), "                Fiscalio (tm) MENU 1993 Tax Year");
    EXPECT_EQ(Row(4), "             A - Withholding Allowances for Form W-4");
    EXPECT_EQ(Row(7), "             G - Graph of Tax over Wages");
    EXPECT_EQ(Row(10), "             L - Load data from file: FISCALIO.DAT");
    EXPECT_EQ(Row(14), "             S - Save data to file: FISCALIO.DAT");
    EXPECT_EQ(Row(16), "             W - What-if: compare with a saved return");
    EXPECT_EQ(Row(17), "             X - Exit program");
    EXPECT_EQ(Row(19), "             Enter a letter from the menu >");
    // The last line of the 80x25 screen is left free.
    EXPECT_EQ(Row(24), "             Esc - Exit to Menu immediately");
    EXPECT_EQ(Row(25), "");
    EXPECT_EQ(Con().CursorRow(), 19) << "the cursor waits at the prompt";
    EXPECT_EQ(Con().CursorColumn(), 45);
}

TEST_F(Menu, BannerIsWhiteOnRedAtColumn30OfRow4) {
    // Watch the screen during the banner's wait.
    struct BannerClock : Clock {
        Screen* screen;
        std::string row;
        std::uint8_t attribute = 0;
        void Wait(int seconds) override {
            // Only the first three-second wait is captured; the row left empty marks that none has
            // been seen yet.
            if (seconds == 3 && row.empty()) {
                row = screen->Row(4);
                attribute = screen->At(30, 4).attribute;
            }
        }
    } banner;
    ResetProgram(keys, banner, printer);
    banner.screen = &Con().screen();
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    // Column 30 of the At call is index 29 of the row string.
    EXPECT_EQ(banner.row.substr(29, 21), " Fiscalio (tm) v1.06 ");
    EXPECT_EQ(banner.attribute, MakeAttribute(kWhite, kRed));
}

TEST_F(Menu, XLeavesWithStatusZeroAndTheStartUpAttribute) {
    PassStartUp();
    Type("x");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Con().screen().Attribute(), kStartupAttribute);
}

TEST_F(Menu, EscLeavesToo) {
    PassStartUp();
    Type(kEsc);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Menu, AnUnknownKeyIsAnErrorAndTheMenuComesBack) {
    PassStartUp();
    Type("Z");
    // An unknown letter shows an error, then the menu redraws and waits again, so the script runs
    // out with -1.
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
    EXPECT_EQ(clock.waits.back(), 2) << "the error stays two seconds";
}

TEST_F(Menu, TheFirstPassInitializesANewReturn) {
    PassStartUp();
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Rec().filingStatus, -1);
    EXPECT_EQ(Rec().age[1], -1.0);
    EXPECT_EQ(Rec().w4AllowanceStatus[9], 'M');
    EXPECT_EQ(State().initializePending, 0);
}

TEST_F(Menu, InitializeStartsANewReturnOnTheNextPass) {
    PassStartUp();
    EXPECT_EQ(Run(), -1);
    Rec().totalIncome = 50000;
    Rec().answerMarried = 'Y';
    // Initialize only marks the return for resetting; the next pass through the menu clears the
    // figures set above.
    Type("i");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Rec().totalIncome, 0);
    EXPECT_EQ(Rec().answerMarried, ' ');
}

TEST_F(Menu, AHeadOfHouseholdTestLeftWithoutAVerdictChangesNothing) {
    PassStartUp();
    EXPECT_EQ(Run(), -1);
    Rec().filingStatus = 4;
    Rec().filingRequirement = 1;
    Type("h");
    Type(kEsc);  // leave the test at its first question
    EXPECT_EQ(Run(), -1);
    // 'B' backs out at the first question instead of Esc; neither path may alter the status or the
    // requirement.
    Type("hB");  // or back out of it
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Rec().filingStatus, 4);
    EXPECT_EQ(Rec().filingRequirement, 1);
}

TEST_F(Menu, ReturningToTheMenuEndsTheReviewModes) {
    PassStartUp();
    Type("p");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(State().NavKey, ' ');
}

}  // namespace
}  // namespace menu_test

// One key press is one key: an extended key (0 and its scan code from the
// key source) reaches a single-key prompt as one key.
#include <algorithm>
#include <string>

#include "session.h"
#include "shell/menu.h"
#include "shell/prompts.h"

namespace one_key_test {
namespace {

// The two-argument constructor keeps the leading 0 byte; built from the literal alone, the string
// would stop at that byte and be empty.
const std::string kLeftArrow("\0K", 2);
const std::string kUpArrow("\0H", 2);

class OneKey : public Session {
protected:
    // MainMenu throws ScriptExhausted once it asks for a key the script no longer holds, so -1
    // means the menu was still waiting.
    int Run() {
        try {
            return MainMenu();
        } catch (const ScriptExhausted&) {
            return -1;
        }
    }
    // Counts recorded pauses of exactly this many seconds; each error message is expected to add
    // one two-second pause.
    int Waits(int seconds) const { return static_cast<int>(std::count(clock.waits.begin(), clock.waits.end(), seconds)); }
};

TEST_F(OneKey, AnArrowAtTheMenuIsOneError) {
    for (const std::string& arrow : {kLeftArrow, kUpArrow}) {
        // Each arrow gets a fresh session, and the cleared waits count only this run's pauses.
        SetUp();
        clock.waits.clear();
        // The two Enters pass the welcome and the notes screens, so the arrow reaches the menu.
        Type("\r\r" + arrow);
        EXPECT_EQ(Run(), -1);
        EXPECT_EQ(Waits(2), 1) << "one \"**Error..reenter\", not one for 0 and one for the scan code";
        EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
        TearDown();
    }
}

TEST_F(OneKey, LeftArrowAtTheWelcomePassesTheWelcomeOnly) {
    Type(kLeftArrow);
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("NOTES:")) << "the notes still wait for a key:\n" << ScreenText();
}

TEST_F(OneKey, LeftArrowAtAYesNoPromptIsOneInputError) {
    char cell = ' ';
    Type(kLeftArrow + "Y");
    EXPECT_EQ(AskYesNo(0, cell, 2), 'Y');
    EXPECT_EQ(cell, 'Y');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_TRUE(OnScreen("***Input Error.. Enter required character.."));
}

TEST_F(OneKey, LeftArrowStillEditsALine) {
    // The left arrow removes the 'b' before it, so "c" follows "a".
    Type("ab" + kLeftArrow + "c\r");
    EXPECT_EQ(Con().ReadLine(12), "ac");
    Type(kUpArrow + "d\r");
    EXPECT_EQ(Con().ReadLine(12), "d") << "other extended keys mean nothing in a line";
}

}  // namespace
}  // namespace one_key_test

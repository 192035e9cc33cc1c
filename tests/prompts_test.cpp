/*
 * Tests the shell's prompts by typing scripted keys into a Session and checking what each prompt
 * returns, what it leaves on screen and how it moves the shared flags dataChanged, hyperSpeed,
 * reviewPrintMode and NavKey. Table-driven tests call SetUp and TearDown around each case, so
 * every case starts from a fresh session with no queued keys. Esc, B, '?' and the review modes
 * change what later prompts do, so several tests depend on the order of their calls. The entry
 * parsers are also checked directly, without a screen.
 */
#include <string>

#include "session.h"
#include "shell/prompts.h"

namespace prompts_test {
namespace {

using Prompts = Session;

// One typed amount entry: the keys, the amount shown as current, what AskAmount should return and
// whether the input-error line should appear; an error case ends with a second Enter, which keeps
// the current amount.
struct AmountCase {
    const char* name;
    std::string keys;
    double current;
    double expected;
    bool errorShown;
};

TEST_F(Prompts, AmountEntries) {
    // The 17-key cap keeps "-123,456,789.0001" and drops "234", and the commas are accepted and
    // dropped, giving -123456789.0001; the left-arrow keys are built with an explicit length
    // because the embedded NUL would otherwise end the string.
    const AmountCase cases[] = {
        {"Enter keeps the amount", "\r", 250, 250, false},
        {"a new amount", "1500\r", 250, 1500, false},
        {"text after the number is an error", "1500abc\r\r", 0, 0, true},
        {"an exponent is an error", "-1.5e3\r\r", 0, 0, true},
        {"letters only: error, then Enter keeps", "abc\r\r", 7, 7, true},
        {"nan is no number", "nan\r\r", 7, 7, true},
        {"inf is no number", "inf\r\r", 7, 7, true},
        {"hexadecimal is no plain number", "0x10\r\r", 7, 7, true},
        {"an overflowing exponent", "1e999\r\r", 7, 7, true},
        {"backspace edits the entry", "12\b3\r", 0, 13, false},
        {"left arrow edits the entry", std::string("12\0K3\r", 6), 0, 13, false},
        {"keys past 17 characters are ignored", "-123,456,789.0001234\r", 0, -123456789.0001, false},
        {"an error, then a good entry", "x\r42\r", 0, 42, true},
        {"an entry erased to nothing is 0", "5\b\r", 250, 0, false},
        {"blanks only are 0", "  \r", 250, 0, false},
    };
    // Each case gets its own fresh session, so screen text, flags and leftover keys from one case
    // cannot satisfy or break the next.
    for (const AmountCase& c : cases) {
        SetUp();
        Type(c.keys);
        EXPECT_EQ(AskAmount(c.current), c.expected) << c.name;
        EXPECT_EQ(OnScreen("***Input Error..Try again.."), c.errorShown) << c.name;
        // Every typed key must be used; an error case that read too few keys would leave its
        // second Enter behind.
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        TearDown();
    }
}

// The current value is shown with two decimals, so 12.5 appears as 12.50.
TEST_F(Prompts, AmountPromptShowsTheCurrentValueAndTracksChanges) {
    Type("\r");
    EXPECT_EQ(AskAmount(12.5), 12.5);
    EXPECT_TRUE(OnScreen(" Amount? > 12.50"));
    EXPECT_EQ(State().dataChanged, 0) << "Enter changes nothing";

    // 'M' toggles HyperSpeed and is a key other than Enter, so it also marks the return as
    // changed.
    Type("M\r");
    AskAmount(3);
    EXPECT_EQ(State().hyperSpeed, 1);
    EXPECT_TRUE(OnScreen(" HyperSpeed Review Mode: ON"));
    EXPECT_EQ(State().dataChanged, 1) << "any key but Enter counts as a change";
}

// Questions that are no change to the return (a range to draw, a file's
// name, a plan): a new answer under the guard leaves the flag as it was,
// unchanged or changed, and one after it counts again.
TEST_F(Prompts, AnswersUnderKeepDataChangedLeaveTheFlagAsItWas) {
    // Runs once with the flag clear and once with it set, so the guard is shown to restore it
    // rather than just clear it.
    for (const std::int16_t before : {0, 1}) {
        SetUp();
        State().dataChanged = before;
        Type("1500\r");
        {
            // The guard covers only this block; the answer of 9 after it counts as a change again.
            const KeepDataChanged unchanged;
            EXPECT_EQ(AskAmount(250), 1500);
        }
        EXPECT_EQ(State().dataChanged, before);
        Type("9\r");
        AskAmount(250);
        EXPECT_EQ(State().dataChanged, 1) << before;
        TearDown();
    }
}

// B returns the current amount unchanged and clears the screen; Esc then makes the following
// prompts return their defaults. No keys remain queued, so a prompt that tried to read would throw
// ScriptExhausted, as the next test relies on.
TEST_F(Prompts, AmountBackUpAndEsc) {
    Type("B");
    Con().Write("question");
    EXPECT_EQ(AskAmount(5), 5);
    EXPECT_TRUE(BackedUp());
    EXPECT_FALSE(OnScreen("question")) << "B clears the screen";

    Type(kEsc);
    EXPECT_EQ(AskAmount(5), 5);
    EXPECT_TRUE(Escaped());
    // Every prompt now returns at once without reading a key.
    char cell = 'Y';
    EXPECT_EQ(AskAmount(9), 9);
    EXPECT_EQ(AskNumber(3), 3);
    EXPECT_EQ(AskYesNo(1, cell, 2), 'Y');
    EXPECT_EQ(AskRerun("x"), kKeyEsc);
    PauseScreen();
    EXPECT_EQ(ReportInsufficientData(), 0);
}

// With HyperSpeed on, a zero amount and an already answered yes/no are passed over without reading
// a key, but a nonzero amount is still shown and waits for Enter.
TEST_F(Prompts, ReviewModesPassOverAnsweredQuestions) {
    State().hyperSpeed = 1;
    State().NavKey = 'B';
    Con().Write("old");
    EXPECT_EQ(AskAmount(0), 0) << "a zero amount is passed over";
    EXPECT_FALSE(OnScreen("old")) << "and the screen is cleared";
    char yes = 'Y';
    EXPECT_EQ(AskYesNo(0, yes, 2), 'Y');
    EXPECT_EQ(State().NavKey, 'B') << "a passed-over question leaves NavKey as it was";

    Type("\r");
    EXPECT_EQ(AskAmount(12.5), 12.5) << "a nonzero amount is shown";
    EXPECT_TRUE(OnScreen("12.50"));

    // Review/Print passes over even a blank answer; ReportInsufficientData then returns 1, turns
    // both modes off and lets the next question be asked.
    State().reviewPrintMode = 1;
    char blank = ' ';
    EXPECT_EQ(AskYesNo(0, blank, 2), ' ') << "Review/Print passes over even a blank answer";
    EXPECT_EQ(AskAmount(12.5), 12.5);
    EXPECT_EQ(ReportInsufficientData(), 1);
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
    EXPECT_TRUE(OnScreen("HyperSpeed Review Mode: OFF"));
    EXPECT_TRUE(OnScreen("Input error or missing.. Enter required character or data.."));
    Type("Y");
    EXPECT_EQ(AskYesNo(0, blank, 2), 'Y') << "after the report the question is asked";
}

// cell holds the remembered answer before the call and the stored answer after it; result is the
// key that AskYesNo returns.
struct YesNoCase {
    const char* name;
    const char* keys;
    char cell;
    int result;
    char cellAfter;
    int dataChanged;
};

// Only Y and N store an answer and count as a change; '?', B and Esc are returned without touching
// the cell, and 'x' shows an error and is followed by Y.
TEST_F(Prompts, YesNoAnswers) {
    const YesNoCase cases[] = {
        {"Enter on a blank answer is no", "\r", ' ', 'N', 'N', 0},
        {"Enter accepts the remembered answer", "\r", 'Y', 'Y', 'Y', 0},
        {"yes", "y", ' ', 'Y', 'Y', 1},
        {"no", "N", 'Y', 'N', 'N', 1},
        {"question mark leaves the cell", "?", 'Y', '?', 'Y', 0},
        {"back-up leaves the cell", "b", 'N', 'B', 'N', 0},
        {"Esc leaves the cell", kEsc, ' ', kKeyEsc, ' ', 0},
        {"another key is an error, then asked again", "xY", ' ', 'Y', 'Y', 1},
    };
    for (const YesNoCase& c : cases) {
        SetUp();
        Type(c.keys);
        char cell = c.cell;
        EXPECT_EQ(AskYesNo(0, cell, 2), c.result) << c.name;
        EXPECT_EQ(cell, c.cellAfter) << c.name;
        EXPECT_EQ(State().dataChanged, c.dataChanged) << c.name;
        TearDown();
    }
}

// The script runs out after 'x', so the throw stops AskYesNo while it is waiting, and the prompt
// row, error row and cursor can be inspected at that moment.
TEST_F(Prompts, YesNoPromptLooksAndTogglesInPlace) {
    Type("x");
    char cell = 'Y';
    EXPECT_THROW(AskYesNo(0, cell, 2), ScriptExhausted);
    EXPECT_EQ(Row(3), " (Y/N=Enter)?..> Y");
    EXPECT_EQ(Row(5), " ***Input Error.. Enter required character..");
    EXPECT_EQ(Con().CursorColumn(), 18) << "the cursor waits on the answer";
    EXPECT_EQ(Con().CursorRow(), 3);

    Type("M\r");
    AskYesNo(0, cell, 0);
    EXPECT_EQ(Row(5), " HyperSpeed Review Mode: ON") << "the message takes the error's place";
    EXPECT_EQ(Con().screen().At(2, 3).attribute & 0x08, 0x08) << "the prompt is in high intensity";
}

// A Y answer while HyperSpeed is on turns the mode off, shows a message and records one wait of 1
// on the clock.
TEST_F(Prompts, YesToANewQuestionEndsHyperSpeed) {
    State().hyperSpeed = 1;
    Type("Y");
    char cell = ' ';
    EXPECT_EQ(AskYesNo(0, cell, 2), 'Y');
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_TRUE(OnScreen("HyperSpeed Review Mode: OFF"));
    EXPECT_EQ(clock.waits, std::vector<int>{1});
}

struct NumberCase {
    const char* name;
    const char* keys;
    std::int16_t expected;
    bool errorShown;
};

// Entries are held to int16: 32767 is accepted, 40000 is an error followed by Enter keeping 7, and
// only the first five keys of "1234567" are kept, giving 12345.
TEST_F(Prompts, NumberEntries) {
    const NumberCase cases[] = {
        {"a number", "3\r", 3, false},
        {"Enter keeps it", "\r", 7, false},
        {"question mark", "?", -1, false},
        {"the largest int16", "32767\r", 32767, false},
        {"negative", "-12\r", -12, false},
        {"past int16 is an error", "40000\r\r", 7, true},
        {"letters are an error", "ab\r\r", 7, true},
        {"only five characters are kept", "1234567\r", 12345, false},
        {"an entry erased to nothing keeps the count", "35\b\b\r", 7, false},
    };
    for (const NumberCase& c : cases) {
        SetUp();
        Type(c.keys);
        EXPECT_EQ(AskNumber(7), c.expected) << c.name;
        EXPECT_EQ(OnScreen("***Input Error..Try again..."), c.errorShown) << c.name;
        TearDown();
    }
}

struct RangedNumberCase {
    const char* name;
    std::int16_t current;
    bool questionMark;
    const char* keys;
    std::int16_t expected;
    bool errorShown;
};

// The range is 0 to 12. '?' returns -1 only when the question-mark flag is set. A shown value of
// -1 lies outside the range, so Enter or an erased entry is an error rather than keeping it.
TEST_F(Prompts, RangedNumbersTakeOnlyTheirRange) {
    const RangedNumberCase cases[] = {
        {"inside", 7, false, "12\r", 12, false},
        {"the low end", 7, false, "0\r", 0, false},
        {"the high end", 7, false, "12\r", 12, false},
        {"below is an error", 7, false, "-5\r3\r", 3, true},
        {"above is an error", 7, false, "40\r3\r", 3, true},
        {"'?' is an error without a meaning", 7, false, "?\r4\r", 4, true},
        {"'?' keeps its meaning where given", 7, true, "?", -1, false},
        {"Enter keeps a shown value in range", 7, false, "\r", 7, false},
        {"Enter on a shown value out of range is an error", -1, false, "\r5\r", 5, true},
        {"B leaves the value", 7, false, "B", 7, false},
        {"an entry erased keeps a shown value in range", 7, false, "3\b\r", 7, false},
        {"an entry erased on a value out of range is an error", -1, false, "3\b\r5\r", 5, true},
    };
    for (const RangedNumberCase& c : cases) {
        SetUp();
        Type(c.keys);
        EXPECT_EQ(AskNumber(c.current, 0, 12, c.questionMark), c.expected) << c.name;
        EXPECT_EQ(OnScreen("***Input Error..Try again..."), c.errorShown) << c.name;
        TearDown();
    }
}

// AskLine returns the length of the entry without the leading blanks: 10 for "Abcdefghij" behind
// 35 blanks, and 60 behind only 7.
TEST_F(Prompts, LinesAreCentredInTheirSlot) {
    char line[kLineSlotSize] = "old";
    Type("abcdefghij\r");
    EXPECT_EQ(AskLine(line, 3, 65), 10);
    EXPECT_EQ(std::string(line), std::string(35, ' ') + "Abcdefghij")
        << "the first key comes back upper-cased";

    Type("\r");
    EXPECT_EQ(AskLine(line, 10, 65), 10) << "Enter keeps the line";
    EXPECT_EQ(std::string(line).size(), 45u);

    const std::string longEntry(60, 'x');
    Type(longEntry + "\r");
    EXPECT_EQ(AskLine(line, 10, 65), 60);
    EXPECT_EQ(std::string(line), std::string(7, ' ') + "X" + std::string(59, 'x'))
        << "a long entry gets fewer blanks so that it fits";
}

// An age of 65 or more sets age65 (64.9 does not). A bare Enter leaves the age unknown and is
// reported before the age is asked again. B at the blindness question goes back to the age.
TEST_F(Prompts, AgeAndBlindness) {
    struct Case {
        const char* keys;
        std::int16_t age65;
        std::int16_t blind;
        bool reported;
    } cases[] = {
        {"65\rN", 1, 0, false},
        {"64.9\rY", 0, 1, false},
        {"\r70\r\r", 1, 0, true},  // a bare Enter leaves the age unknown
        {"40\rB66\rN", 1, 0, false},  // 'B' at the blindness: the age again
    };
    for (const Case& c : cases) {
        SetUp();
        Type(c.keys);
        double age = -1;
        std::int16_t blind = -1, age65 = -1;
        EXPECT_EQ(AskAgeAndBlind("TAXPAYER", age, blind, age65), c.age65) << c.keys;
        EXPECT_EQ(blind, c.blind) << c.keys;
        EXPECT_EQ(OnScreen("Input error or missing"), c.reported) << c.keys;
        // An age never given is no default to show.
        EXPECT_FALSE(OnScreen("-1.00")) << c.keys;
        TearDown();
    }
    // B at the first question returns -1 and skips the blindness question, so blind keeps its
    // starting -1.
    Type("B");
    double age = -1;
    std::int16_t blind = -1, age65 = -1;
    EXPECT_EQ(AskAgeAndBlind("SPOUSE", age, blind, age65), -1);
    EXPECT_EQ(blind, -1) << "backing up skips the blindness question";
}

// At a pause, M and Enter turn HyperSpeed on and leave NavKey as Enter.
TEST_F(Prompts, PauseAndRerun) {
    Type("M\r");
    PauseScreen();
    EXPECT_EQ(State().hyperSpeed, 1);
    EXPECT_EQ(State().NavKey, kKeyEnter);

    Type("y");
    EXPECT_EQ(AskRerun("configuration"), 'Y');
    EXPECT_TRUE(OnScreen(" Rerun configuration (Y/N=Enter)?..> "));

    State().reviewPrintMode = 1;
    PauseScreen();  // both modes on: no pause, no key read
    EXPECT_EQ(keys.Remaining(), 0u);
}

// ParseAmount accepts leading blanks, a sign and a bare leading dot, and rejects empty or
// bare-sign input, exponents, NaN, infinities, hexadecimal and overflow. ParseNumber takes exactly
// -32768 to 32767.
TEST(EntryParsers, AcceptOnlyPlainFiniteNumbers) {
    double value = 0;
    EXPECT_TRUE(ParseAmount("  +12.5", value));
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(ParseAmount(".5", value));
    EXPECT_EQ(value, 0.5);
    for (const char* bad : {"", "-", ".", "e5", "3e", "NaN", "-inf", "0x1p3", "1e400"})
        EXPECT_FALSE(ParseAmount(bad, value)) << bad;

    std::int16_t number = 0;
    EXPECT_TRUE(ParseNumber("-32768", number));
    EXPECT_EQ(number, -32768);
    EXPECT_FALSE(ParseNumber("32768", number));
    EXPECT_FALSE(ParseNumber("-32769", number));
}

}  // namespace
}  // namespace prompts_test

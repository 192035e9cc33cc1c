// The terminal end's rules that need no terminal: how curses keys become
// the program's keys, which rows a short window shows, and how the notice
// of a small window is wrapped.
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace terminal_test {
namespace {

struct KeyCase {
    const char* name;
    int cursesKey;
    std::vector<int> keys;
};

TEST(TerminalKeys, EachCursesKeyBecomesTheConsoleKeys) {
    const KeyCase cases[] = {
        {"a letter is itself", 'q', {'q'}},
        {"Enter without newline translation", '\r', {kKeyEnter}},
        {"line feed is Enter", '\n', {kKeyEnter}},
        {"keypad Enter", KEY_ENTER, {kKeyEnter}},
        {"Backspace key", KEY_BACKSPACE, {kKeyBackspace}},
        {"Delete character 127 erases", 127, {kKeyBackspace}},
        {"Esc", 27, {kKeyEsc}},
        {"Ctrl-S is a key once flow control is off", 19, {19}},
        {"Left arrow: 0 then its scan code", KEY_LEFT, {kKeyExtended, kScanLeftArrow}},
        {"Right arrow", KEY_RIGHT, {kKeyExtended, 77}},
        {"Up arrow", KEY_UP, {kKeyExtended, 72}},
        {"F1", KEY_F(1), {kKeyExtended, 59}},
        {"F10", KEY_F(10), {kKeyExtended, 68}},
        {"Shift-Tab: one key of no meaning", KEY_BTAB, {kKeyExtended, kScanUnknown}},
        {"a key the terminal names beyond curses' own", KEY_MAX + 7, {kKeyExtended, kScanUnknown}},
        {"a NUL would start an extended key: dropped", 0, {}},
        {"a mouse report is no key press", KEY_MOUSE, {}},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(ProgramKeys(c.cursesKey), c.keys) << c.name;
}

TEST(TerminalWindow, AShortWindowShowsTheCursorsRow) {
    struct Case {
        int windowRows, cursorRow, firstRow;
    };
    const Case cases[] = {
        {25, 25, 1},  // all rows fit
        {40, 3, 1},
        {24, 17, 2},  // the menu: the blank top row goes
        {24, 25, 2},
        {24, 2, 2},
        {24, 1, 1},   // the cursor on the top row keeps it in view
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstRowShown(c.windowRows, c.cursorRow), c.firstRow)
            << c.windowRows << " rows, cursor on row " << c.cursorRow;
}

TEST(TerminalWindow, TheNoticeOfASmallWindowIsWrappedToItsWidth) {
    EXPECT_EQ(WrapText("enlarge this window please", 14),
              (std::vector<std::string>{"enlarge this", "window please"}));
    EXPECT_EQ(WrapText("  blanks   between  ", 40), (std::vector<std::string>{"blanks between"}));
    EXPECT_EQ(WrapText("a verylongword b", 5), (std::vector<std::string>{"a", "veryl", "ongwo", "rd b"}));
    EXPECT_EQ(WrapText("ab", 0), (std::vector<std::string>{"a", "b"})) << "a width below 1 is taken as 1";
    for (int width = 1; width <= 80; ++width)
        for (const std::string& line : WrapText("Fiscalio needs a window of at least 80 columns", width))
            EXPECT_LE(static_cast<int>(line.size()), width);
}

}  // namespace
}  // namespace terminal_test

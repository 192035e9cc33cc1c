/*
 * Checks the screen model's text console: how each control character moves the cursor and changes
 * cells, wrapping at column 80, scrolling below row 25, colour attributes, clearing and cursor
 * clamping. Each test builds its own Screen, writes through Write, and reads back the cursor, row
 * text, cells and bell count, with rows and columns counted from 1.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"

namespace screen_test {
namespace {

// One control-character case: the text written to a fresh screen, the cursor expected afterwards,
// and how one row begins. Only that prefix of the row is compared, so cells after it go unchecked.
struct Effect {
    const char* name;
    const char* text;
    int column, row;        // cursor afterwards
    int checkRow;           // a row to read
    const char* rowStart;   // how it begins
};

TEST(ScreenModel, ControlCharactersMoveTheCursorAsOnTheConsole) {
    // Example for "abc\nX": after abc the cursor is at column 4, the line feed moves it to row 2
    // and keeps column 4, X lands there, so the cursor ends at column 5 and row 2 reads three
    // blanks then X.
    const Effect cases[] = {
        {"carriage return goes to column 1", "abc\rX", 2, 1, 1, "Xbc"},
        {"line feed keeps the column", "abc\nX", 5, 2, 2, "   X"},
        {"backspace moves left", "abc\b\bX", 3, 1, 1, "aXc"},
        {"backspace stops at column 1", "\b\bX", 2, 1, 1, "X"},
        {"bell writes nothing", "a\ab", 3, 1, 1, "ab"},
        {"crlf starts the next row", "ab\r\ncd", 3, 2, 2, "cd"},
    };
    for (const Effect& e : cases) {
        Screen screen;
        screen.Write(e.text);
        EXPECT_EQ(screen.CursorColumn(), e.column) << e.name;
        EXPECT_EQ(screen.CursorRow(), e.row) << e.name;
        EXPECT_EQ(screen.Row(e.checkRow).substr(0, std::string(e.rowStart).size()), e.rowStart) << e.name;
    }
}

TEST(ScreenModel, WritingPastColumn80WrapsAndBelowRow25Scrolls) {
    Screen screen;
    // Eighty characters fill row 1, and the 81st wraps to column 1 of row 2, leaving the cursor at
    // column 2.
    screen.Write(std::string(80, 'a') + "b");
    EXPECT_EQ(screen.Row(1), std::string(80, 'a'));
    EXPECT_EQ(screen.Row(2)[0], 'b');
    EXPECT_EQ(screen.CursorColumn(), 2);

    screen.Clear();
    screen.Write("top\r\n");
    // The cursor starts this loop on row 2, so 24 line feeds would reach row 26. The screen
    // scrolls once instead, which moves "top" off row 1, and the cursor stays on row 25.
    for (int i = 0; i < 24; ++i) screen.Write("\n");
    screen.Write("last");
    EXPECT_EQ(screen.CursorRow(), 25);
    EXPECT_EQ(screen.Row(1).substr(0, 3), "   ") << "the first row scrolled away";
    EXPECT_EQ(screen.Row(25).substr(0, 4), "last");
    EXPECT_EQ(screen.BellCount(), 0);
}

TEST(ScreenModel, AttributesAndClear) {
    Screen screen;
    screen.SetBackground(kBlue);
    screen.SetTextColour(kLightGrey);
    screen.Clear();
    // Clear fills every cell with the current attribute; the last cell, at 80,25, is checked, and
    // the cursor goes back to column 1.
    EXPECT_EQ(screen.At(80, 25).attribute, kNormalAttribute);
    EXPECT_EQ(screen.CursorColumn(), 1);
    // High intensity changes only the text colour, to white, and keeps the blue background.
    screen.HighIntensity();
    screen.Write("T");
    EXPECT_EQ(screen.At(1, 1).attribute, MakeAttribute(kWhite, kBlue));
    screen.NormalIntensity();
    screen.Write("n");
    EXPECT_EQ(screen.At(2, 1).attribute, kNormalAttribute);
    screen.RestoreStartupAttribute();
    EXPECT_EQ(screen.Attribute(), kStartupAttribute);
    // Out-of-range coordinates are clamped: column 100 becomes 80 and row 0 becomes 1.
    screen.SetCursor(100, 0);
    EXPECT_EQ(screen.CursorColumn(), 80);
    EXPECT_EQ(screen.CursorRow(), 1);
}

}  // namespace
}  // namespace screen_test

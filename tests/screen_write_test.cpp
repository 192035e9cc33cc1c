#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/screen.h"

namespace screen_write_test {
namespace {

// Writing a text at once must leave the screen exactly as writing it one
// character at a time: same cells, same attributes, same cursor, same
// bells. The texts mix long runs, every control character, wraps at
// column 80 and scrolls past row 25, starting anywhere on the screen.
TEST(ScreenWrite, ATextAtOnceEqualsItsCharactersOneByOne) {
    const std::string alphabet = std::string("abc XYZ 0123456789.,$%") + "\r\n\b\a\t\f" + std::string(1, '\0');
    std::mt19937 random(1993);
    for (int trial = 0; trial < 400; ++trial) {
        Screen whole;
        Screen single;
        const int column = 1 + static_cast<int>(random() % kScreenColumns);
        const int row = 1 + static_cast<int>(random() % kScreenRows);
        std::string text;
        const size_t length = random() % 600;
        for (size_t i = 0; i < length; ++i) {
            // Mostly ordinary characters, as the program's texts are.
            const size_t pick = random() % 100;
            text += pick < 90 ? alphabet[pick % 22] : alphabet[random() % alphabet.size()];
        }
        for (Screen* screen : {&whole, &single}) {
            screen->SetCursor(column, row);
            screen->SetBackground(static_cast<int>(trial % 8));
            screen->SetTextColour(static_cast<int>(trial % 16));
        }
        whole.Write(text);
        for (char ch : text) single.Put(ch);
        ASSERT_EQ(whole.CursorColumn(), single.CursorColumn()) << "trial " << trial;
        ASSERT_EQ(whole.CursorRow(), single.CursorRow()) << "trial " << trial;
        ASSERT_EQ(whole.BellCount(), single.BellCount()) << "trial " << trial;
        for (int r = 1; r <= kScreenRows; ++r)
            for (int c = 1; c <= kScreenColumns; ++c) {
                ASSERT_EQ(whole.At(c, r).ch, single.At(c, r).ch) << "trial " << trial << " at " << c << "," << r;
                ASSERT_EQ(whole.At(c, r).attribute, single.At(c, r).attribute)
                    << "trial " << trial << " at " << c << "," << r;
            }
    }
}

TEST(ScreenWrite, ARunEndingInColumn80WrapsOnceAndScrollsOnTheLastRow) {
    Screen screen;
    screen.SetCursor(71, 25);
    screen.Write("0123456789");  // fills columns 71 to 80 of the last row
    EXPECT_EQ(screen.CursorColumn(), 1);
    EXPECT_EQ(screen.CursorRow(), 25);
    EXPECT_EQ(screen.Row(24).substr(70), "0123456789") << "the row moved up one";
    EXPECT_EQ(screen.Row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace screen_write_test

// The 80x25 text screen the program draws on: a grid of cells with a
// cursor and a current attribute. Pure data and logic; the terminal end
// copies it to the real terminal, tests read its rows as strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// Colour numbers of the text console palette.
enum Colour : std::uint8_t {
    kBlack = 0,
    kBlue = 1,
    kRed = 4,
    kLightGrey = 7,
    kWhite = 15,
};

// An attribute byte: background in the high nibble (0..7), text colour in
// the low nibble (0..15, bit 3 being high intensity).
inline constexpr std::uint8_t MakeAttribute(int text, int background) {
    return static_cast<std::uint8_t>(((background & 7) << 4) | (text & 15));
}

struct Cell {
    char ch = ' ';
    std::uint8_t attribute = MakeAttribute(kLightGrey, kBlack);
};

class Screen {
public:
    Screen();

    // Writes text at the cursor in the current attribute, interpreting
    // "\r", "\n", "\b" and "\a"; wraps after column 80 and scrolls below
    // row 25.
    void Write(std::string_view text);
    void Put(char ch);

    // Blanks in the current attribute everywhere, cursor to (1, 1).
    void Clear();

    // Positions are (column, row), both counted from 1. Out-of-range
    // values are clamped to the screen.
    void SetCursor(int column, int row);
    int CursorColumn() const { return column_; }
    int CursorRow() const { return row_; }

    void SetTextColour(int colour);
    void SetBackground(int colour);
    void HighIntensity();
    void NormalIntensity();
    void RestoreStartupAttribute();
    std::uint8_t Attribute() const { return attribute_; }

    Cell At(int column, int row) const { return Cell{text_[row - 1][column - 1], attributes_[row - 1][column - 1]}; }
    // One row's characters and attributes, 80 of each, for the terminal
    // end to copy.
    const char* RowText(int row) const { return text_[row - 1].data(); }
    const std::uint8_t* RowAttributes(int row) const { return attributes_[row - 1].data(); }
    // One row as text, trailing blanks kept (80 characters).
    std::string Row(int row) const;
    // The whole screen, rows without trailing blanks, joined by '\n'.
    std::string Text() const;

    int BellCount() const { return bells_; }

private:
    void NewLine();
    void ScrollUp();

    // Characters and attributes apart, so that a run of text or a clear
    // is a plain copy or fill of bytes.
    std::array<std::array<char, kScreenColumns>, kScreenRows> text_{};
    std::array<std::array<std::uint8_t, kScreenColumns>, kScreenRows> attributes_{};
    int column_ = 1;
    int row_ = 1;
    std::uint8_t attribute_;
    int bells_ = 0;
};

// The attribute the program runs in: light grey on blue.
inline constexpr std::uint8_t kStartupAttribute = MakeAttribute(kLightGrey, kBlack);
inline constexpr std::uint8_t kNormalAttribute = MakeAttribute(kLightGrey, kBlue);

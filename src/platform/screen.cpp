#include "platform/screen.h"

#include <algorithm>

Screen::Screen() : attribute_(kStartupAttribute) {
    Clear();
}

void Screen::Write(std::string_view text) {
    for (char ch : text) Put(ch);
}

void Screen::Put(char ch) {
    switch (ch) {
    case '\r':
        column_ = 1;
        return;
    case '\n':
        NewLine();
        return;
    case '\b':
        if (column_ > 1) --column_;
        return;
    case '\a':
        ++bells_;
        return;
    default:
        break;
    }
    cells_[row_ - 1][column_ - 1] = Cell{ch, attribute_};
    // Writing in column 80 moves on to column 1 of the next row at once.
    if (++column_ > kScreenColumns) {
        column_ = 1;
        NewLine();
    }
}

void Screen::NewLine() {
    if (row_ == kScreenRows)
        ScrollUp();
    else
        ++row_;
}

void Screen::ScrollUp() {
    for (int r = 1; r < kScreenRows; ++r) cells_[r - 1] = cells_[r];
    cells_[kScreenRows - 1].fill(Cell{' ', attribute_});
}

void Screen::Clear() {
    for (auto& row : cells_) row.fill(Cell{' ', attribute_});
    column_ = 1;
    row_ = 1;
}

void Screen::SetCursor(int column, int row) {
    column_ = std::clamp(column, 1, kScreenColumns);
    row_ = std::clamp(row, 1, kScreenRows);
}

void Screen::SetTextColour(int colour) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0xF0) | (colour & 15));
}

void Screen::SetBackground(int colour) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x0F) | ((colour & 7) << 4));
}

void Screen::HighIntensity() { attribute_ |= 0x08; }

void Screen::NormalIntensity() { attribute_ &= static_cast<std::uint8_t>(~0x08); }

void Screen::RestoreStartupAttribute() { attribute_ = kStartupAttribute; }

std::string Screen::Row(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row - 1]) text += cell.ch;
    return text;
}

std::string Screen::Text() const {
    std::string text;
    for (int r = 1; r <= kScreenRows; ++r) {
        std::string line = Row(r);
        line.erase(line.find_last_not_of(' ') + 1);
        if (r > 1) text += '\n';
        text += line;
    }
    return text;
}

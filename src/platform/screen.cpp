#include "platform/screen.h"

#include <algorithm>
#include <cstring>

namespace {

// The characters that move the cursor instead of filling a cell.
constexpr bool IsControl(char ch) { return ch == '\r' || ch == '\n' || ch == '\b' || ch == '\a'; }

// True when one of the eight bytes at `text` is below 14, where all the
// control characters are; text is mostly letters and blanks, so the scan
// for the end of a run goes eight bytes at a time.
bool AnyByteBelow14(const char* text) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return ((bytes - 0x0E0E0E0E0E0E0E0Eull) & ~bytes & 0x8080808080808080ull) != 0;
}

// The end of the run of ordinary characters from `next`, at most `limit`.
const char* RunEnd(const char* next, const char* limit) {
    for (;;) {
        while (limit - next >= 8 && !AnyByteBelow14(next)) next += 8;
        if (next == limit || IsControl(*next)) return next;
        ++next;
    }
}

}  // namespace

Screen::Screen() : attribute_(kStartupAttribute) {
    Clear();
}

void Screen::Write(std::string_view text) {
    const char* next = text.data();
    const char* end = next + text.size();
    while (next != end) {
        // The ordinary characters up to the end of the row go in as one
        // copy; a control character goes through Put.
        const char* run = next;
        const char* limit = run + std::min<std::ptrdiff_t>(end - run, kScreenColumns - column_ + 1);
        next = RunEnd(next, limit);
        if (next == run) {
            Put(*next++);
            continue;
        }
        const size_t count = static_cast<size_t>(next - run);
        std::memcpy(&text_[row_ - 1][column_ - 1], run, count);
        std::memset(&attributes_[row_ - 1][column_ - 1], attribute_, count);
        column_ += static_cast<int>(count);
        // Writing in column 80 moves on to column 1 of the next row at once.
        if (column_ > kScreenColumns) {
            column_ = 1;
            NewLine();
        }
    }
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
    text_[row_ - 1][column_ - 1] = ch;
    attributes_[row_ - 1][column_ - 1] = attribute_;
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
    std::memmove(&text_[0], &text_[1], sizeof text_[0] * (kScreenRows - 1));
    std::memmove(&attributes_[0], &attributes_[1], sizeof attributes_[0] * (kScreenRows - 1));
    text_[kScreenRows - 1].fill(' ');
    attributes_[kScreenRows - 1].fill(attribute_);
}

void Screen::Clear() {
    std::memset(&text_, ' ', sizeof text_);
    std::memset(&attributes_, attribute_, sizeof attributes_);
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

std::string Screen::Row(int row) const { return std::string(text_[row - 1].data(), kScreenColumns); }

std::string Screen::Text() const {
    std::string text;
    text.reserve(kScreenRows * (kScreenColumns + 1));
    for (int r = 0; r < kScreenRows; ++r) {
        std::string_view line(text_[r].data(), kScreenColumns);
        const size_t used = line.find_last_not_of(' ');
        if (r > 0) text += '\n';
        if (used != std::string_view::npos) text.append(line.substr(0, used + 1));
    }
    return text;
}

#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The text being built; it counts what would not fit, as vsnprintf does.
class BoundedBuffer {
public:
    BoundedBuffer(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
    void Put(char ch) {
        if (length_ + 1 < size_) buffer_[length_] = ch;
        ++length_;
    }
    void Put(const char* text, std::size_t count) {
        if (length_ + 1 < size_) std::memcpy(buffer_ + length_, text, std::min(count, size_ - 1 - length_));
        length_ += count;
    }
    void Pad(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Put(' ');
    }
    int Finish() {
        if (size_ > 0) buffer_[std::min(length_, size_ - 1)] = '\0';
        return static_cast<int>(length_);
    }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// A field of `count` bytes in `width`, right-aligned unless `left`.
void PutField(BoundedBuffer& out, const char* text, std::size_t count, int width, bool left) {
    const std::size_t padding = width > 0 && static_cast<std::size_t>(width) > count ? width - count : 0;
    if (!left) out.Pad(padding);
    out.Put(text, count);
    if (left) out.Pad(padding);
}

// Digits of a number, written backwards from `end`; returns the start.
char* PutDigits(char* end, std::uint64_t value, int atLeast) {
    int written = 0;
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
        ++written;
    } while (value != 0 || written < atLeast);
    return end;
}

constexpr std::uint64_t kPowersOfFive[] = {1, 5, 25, 125, 625};
constexpr int kMostDecimals = 4;
constexpr double kLargestQuick = 1e14;

// |value| x 10^decimals rounded to a whole number as printf rounds: the
// exact binary value to nearest, ties to even. The double is m x 2^e
// with m of 53 bits; m x 5^decimals (at most 63 bits) x 2^(e + decimals)
// is the exact product, and the shift right by what is below the units
// rounds on the exact remainder.
std::uint64_t ScaledAndRounded(double value, int decimals) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int exponentField = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (exponentField != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = exponentField - 1075;
    }
    const std::uint64_t product = mantissa * kPowersOfFive[decimals];
    const int shift = exponent + decimals;
    // Values below 1e14 keep the product below 2^63 and its shift left
    // below 1e18.
    if (shift >= 0) return product << shift;
    if (shift <= -64) return 0;  // below half a unit of the last decimal
    const int drop = -shift;
    const std::uint64_t whole = product >> drop;
    const std::uint64_t rest = product & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// |value| in whole units as the 1993 forms round dollars: the amount to
// the cent (as printf writes cents), then 50 cents and more up to the next
// dollar. A figure computed a hair under a half (577.4999999999999 for
// 577.50) is the half it stands for.
std::uint64_t WholeUnitRoundingHalfUp(double value) { return (ScaledAndRounded(value, 2) + 50) / 100; }

// How a conversion without decimals rounds its figure.
enum class WholeUnitRounding { kAsPrintf, kHalfUp };

bool PutFixed(BoundedBuffer& out, double value, int width, int decimals, bool left, WholeUnitRounding rounding) {
    if (decimals > kMostDecimals || !std::isfinite(value) || std::fabs(value) >= kLargestQuick) return false;
    const std::uint64_t whole = decimals == 0 && rounding == WholeUnitRounding::kHalfUp ? WholeUnitRoundingHalfUp(value)
                                                                                  : ScaledAndRounded(value, decimals);
    char digits[40];
    char* end = digits + sizeof digits;
    char* start = PutDigits(end, whole, decimals + 1);
    if (decimals > 0) {
        // Move the integer digits one to the left to make room for the point.
        const std::ptrdiff_t integerDigits = (end - start) - decimals;
        std::memmove(start - 1, start, static_cast<std::size_t>(integerDigits));
        --start;
        start[integerDigits] = '.';
    }
    if (std::signbit(value)) *--start = '-';
    PutField(out, start, static_cast<std::size_t>(end - start), width, left);
    return true;
}

// One pass over the format; false at the first thing it does not know.
bool QuickFormat(BoundedBuffer& out, const char* format, std::va_list args, WholeUnitRounding rounding) {
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            const char* percent = std::strchr(p, '%');
            const std::size_t count = percent != nullptr ? static_cast<std::size_t>(percent - p) : std::strlen(p);
            out.Put(p, count);
            p += count - 1;
            continue;
        }
        ++p;
        bool left = false;
        if (*p == '-') {
            left = true;
            ++p;
        }
        if (*p == '0' || *p == '+' || *p == ' ' || *p == '#' || *p == '-') return false;  // other flags
        int width = 0;
        while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
        }
        const bool isLong = *p == 'l';
        if (isLong) ++p;
        switch (*p) {
        case '%':
            if (left || width != 0 || precision >= 0 || isLong) return false;
            out.Put('%');
            break;
        case 'd': {
            if (precision >= 0 || isLong) return false;
            const int value = va_arg(args, int);
            const std::uint64_t magnitude =
                value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                          : static_cast<std::uint64_t>(value);
            char digits[24];
            char* end = digits + sizeof digits;
            char* start = PutDigits(end, magnitude, 1);
            if (value < 0) *--start = '-';
            PutField(out, start, static_cast<std::size_t>(end - start), width, left);
            break;
        }
        case 'c': {
            if (precision >= 0 || isLong) return false;
            const char ch = static_cast<char>(va_arg(args, int));
            PutField(out, &ch, 1, width, left);
            break;
        }
        case 's': {
            if (precision >= 0 || isLong) return false;
            const char* text = va_arg(args, const char*);
            if (text == nullptr) return false;
            PutField(out, text, std::strlen(text), width, left);
            break;
        }
        case 'f':
            if (!PutFixed(out, va_arg(args, double), width, precision < 0 ? 6 : precision, left, rounding))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

int FormatRounding(char* buffer, std::size_t size, const char* format, std::va_list args, WholeUnitRounding rounding) {
    std::va_list again;
    va_copy(again, args);
    BoundedBuffer out(buffer, size);
    int length;
    if (QuickFormat(out, format, args, rounding))
        length = out.Finish();
    else
        length = std::vsnprintf(buffer, size, format, again);
    va_end(again);
    return length;
}

}  // namespace

int FormatText(char* buffer, std::size_t size, const char* format, std::va_list args) {
    return FormatRounding(buffer, size, format, args, WholeUnitRounding::kAsPrintf);
}

int FormatShown(char* buffer, std::size_t size, const char* format, std::va_list args) {
    return FormatRounding(buffer, size, format, args, WholeUnitRounding::kHalfUp);
}

int PrintShown(char* buffer, std::size_t size, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int length = FormatShown(buffer, size, format, args);
    va_end(args);
    return length;
}

std::string Printable(const std::string& text) {
    std::string shown = text;
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
    return shown;
}

double WholeUnitsAsShown(double value) {
    // Beyond the quick path FormatShown hands the figure to vsnprintf,
    // which rounds to nearest, halves to even.
    if (!std::isfinite(value) || std::fabs(value) >= kLargestQuick) return std::nearbyint(value);
    const double whole = static_cast<double>(WholeUnitRoundingHalfUp(value));
    return std::signbit(value) ? -whole : whole;
}

std::string_view TrimRight(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/format.h"

namespace format_test {
namespace {

// The text of one of the two formatters, checked for the length it gives.
std::string Through(int (*formatter)(char*, std::size_t, const char*, std::va_list), const char* format,
                    va_list args) {
    char buffer[256];
    const int length = formatter(buffer, sizeof buffer, format, args);
    if (static_cast<size_t>(length) < sizeof buffer) {
        EXPECT_EQ(static_cast<size_t>(length), std::string(buffer).size()) << format;
    }
    return buffer;
}

std::string Formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Through(FormatText, format, args);
    va_end(args);
    return text;
}

std::string ByLibc(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Amounts as the program meets them: whole dollars, cents, halves that
// must round to even, values just beside a rounding boundary, negatives
// and negative zero, large and tiny ones, and what no amount should be.
std::vector<double> Amounts() {
    std::vector<double> values = {0.0,     -0.0,      0.5,      1.5,       2.5,        -2.5,      0.125,
                                  0.375,   1.005,     2.675,    1e-300,    -1e-300,    0.0049999, 0.995,
                                  9.995,   99999.5,   123456.5, 1e13 + .5, 99999999999999.0,  1e14,
                                  -1e14,   1e300,     NAN,      INFINITY,  -INFINITY, 11392.67717,
                                  598.1692925, 28.0,  0.05,     -0.05,     -0.4,       0.45};
    std::mt19937_64 random(1993);
    std::uniform_real_distribution<double> dollars(-2e6, 2e6);
    std::uniform_int_distribution<int> cents(-200000000, 200000000);
    for (int i = 0; i < 4000; ++i) {
        values.push_back(dollars(random));
        values.push_back(cents(random) / 100.0);
        values.push_back(cents(random) / 1000.0);
        values.push_back(cents(random) / 2.0 / 100.0);
        // Binary fractions: exact ties at every number of decimals.
        values.push_back(std::ldexp(static_cast<double>(cents(random)), -static_cast<int>(1 + random() % 12)));
    }
    return values;
}

TEST(FormatText, FixedPointAmountsComeOutAsPrintfWritesThem) {
    const char* const formats[] = {"%8.0lf", "%9.0lf", "%8.2lf", "%2.0lf", "%.2lf", "%5.2lf", "%.0lf",
                                   "%4.1lf", "%f",     "%.3f",   "%12.4f", "%-10.2f", "%.5f", "%+.2f"};
    for (double value : Amounts())
        for (const char* format : formats)
            ASSERT_EQ(Formatted(format, value), ByLibc(format, value)) << format << " of " << value;
}

TEST(FormatText, TextsNumbersAndCharactersInTheirFields) {
    struct Case {
        const char* format;
        int number;
        const char* text;
    };
    // Each format takes the number, then the text.
    const Case cases[] = {
        {"%d items", 0, ""},
        {"%2d|%s|", -7, "abc"},
        {"%d [%-12s]", 2147483647, "FISCALIO.DAT"},
        {"%d%46s", -2147483647 - 1, "right"},
        {"%2d%-8s|", 42, "toolongtext"},
        {"100%% %d %s", 5, "sure"},
        {"%d: %s", 1, "plain text"},
        {"%05d %s", 42, "zero-padded goes to the library"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatted(c.format, c.number, c.text), ByLibc(c.format, c.number, c.text)) << c.format;
    for (int ch : {'A', ' ', '>'}) EXPECT_EQ(Formatted("<%c>", ch), ByLibc("<%c>", ch));
    EXPECT_EQ(Formatted("%s %8.0lf %d", "Tax", 11392.67717, 3), ByLibc("%s %8.0lf %d", "Tax", 11392.67717, 3));
}

TEST(FormatText, ALongTextIsCutAtTheBufferAndCountedWhole) {
    char small[8];
    auto cut = [&](const char* format, ...) {
        va_list args;
        va_start(args, format);
        const int length = FormatText(small, sizeof small, format, args);
        va_end(args);
        return length;
    };
    EXPECT_EQ(cut("%s-%d", "abcdef", 12345), 12);
    EXPECT_STREQ(small, "abcdef-");
    EXPECT_EQ(cut("%10.2f", 3.14159), 10);
    EXPECT_STREQ(small, "      3");
}

std::string Shown(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Through(FormatShown, format, args);
    va_end(args);
    return text;
}

// Whole dollars as the forms round them, from the C library's cents: the
// amount to the cent, then 50 cents and more up, the sign kept.
std::string HalfUpByLibc(int width, double value) {
    char cents[64];
    std::snprintf(cents, sizeof cents, "%.2f", value);
    std::string text = cents;
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t point = text.find('.');
    unsigned long long dollars = std::stoull(text.substr(0, point));
    if (text[point + 1] >= '5') ++dollars;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%*s", width, ((negative ? "-" : "") + std::to_string(dollars)).c_str());
    return shown;
}

TEST(FormatShown, WholeDollarsRoundFiftyCentsUp) {
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {2842.5, "    2843"},  {577.5, "     578"},    {-2842.5, "   -2843"}, {0.5, "       1"},
        {0.49, "       0"},    {2842.49, "    2842"},  {2842.51, "    2843"},  {1e13 + .5, "10000000000001"},
        // The amount to the cent first: a half computed a hair under (the
        // rate times an amount) is the half it stands for, and so is what
        // the cents round to 50; 2842.495 is stored under it.
        {577.4999999999999, "     578"}, {2842.494, "    2842"}, {2842.4951, "    2843"},
        {2842.495, "    2842"},          {-0.3, "      -0"},
        // Beyond the quick path, printf's own: halves to even.
        {1e15 + 0.5, "1000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown("%8.0lf", c.value), c.shown) << c.value;
        // The figure as a number, as the comparison's differences take it.
        EXPECT_EQ(WholeUnitsAsShown(c.value), std::strtod(c.shown, nullptr)) << c.value;
    }
    EXPECT_TRUE(std::isnan(WholeUnitsAsShown(NAN)));
    EXPECT_EQ(Shown("$%.0lf and %-6.0lf|", 99999.5, 1.5), "$100000 and 2     |");
}

TEST(FormatShown, AmountsWithCentsAndEverythingElseComeOutAsPrintfWritesThem) {
    const char* const formats[] = {"%8.2lf", "%.2lf", "%5.2lf", "%4.1lf", "%f", "%.3f", "%12.4f", "%-10.2f", "%+.0f"};
    for (double value : Amounts()) {
        for (const char* format : formats)
            ASSERT_EQ(Shown(format, value), ByLibc(format, value)) << format << " of " << value;
        if (std::isfinite(value) && std::fabs(value) < 1e14) {
            ASSERT_EQ(Shown("%9.0lf", value), HalfUpByLibc(9, value)) << value;
        }
    }
    EXPECT_EQ(Shown("%s %8.0lf %d %c", "Tax", 2842.5, 3, 'x'), "Tax     2843 3 x");
}

}  // namespace
}  // namespace format_test

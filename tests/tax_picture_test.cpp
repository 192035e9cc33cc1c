// The picture's drawing, a plain function of its points: marks, scales,
// today's column and the screen's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "estimator/next_dollar.h"
#include "estimator/tax_picture.h"

namespace tax_picture_test {
namespace {

// Builds a sweep point whose balance equals its tax. An unfigured point carries a question, which
// the picture names in its "Not drawn" line, cut short with "...".
SweepPoint Point(double wages, double tax, double rate, bool figured = true) {
    SweepPoint p;
    if (!figured) p.question = "TAXPAYER DISABLED? TAXPAYER qualifies if TAXPAYER was a U.S. Citizen or Resident";
    p.wages = wages;
    p.totalTax = tax;
    p.marginalRate = rate;
    p.balance = tax;
    p.figured = figured;
    return p;
}

// Splits on "\r\n" only. The piece after the last separator is always kept, so text ending in
// "\r\n" yields an empty last line, which the trailing-blank check accepts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        // On the last piece end is npos, so end - start wraps around, and substr clamps it to the
        // rest of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Each case draws the picture, then checks the limits common to every case: row count, width and
// no trailing blank. After that it checks the fragments the case must and must not contain.
TEST(TaxPicture, EachCaseFitsTheScreenAndMarksWhatItShould) {
    struct Case {
        const char* name;
        std::vector<SweepPoint> points;
        SweepPoint today;
        std::vector<std::string> shows;
        std::vector<std::string> hides;
    };
    // In the second case rates run from -0.185 to 0.2106, so the rate scale is labelled from -20%
    // up to 25%. In the third case today's wages of 5000 lie past the last point at 1000, so
    // neither a today column nor its caret is drawn.
    const Case cases[] = {
        {"the tax and the rate meet in one cell: '#'",
         {Point(0, 0, 0), Point(100000, 20000, 0.31)},
         Point(50000, 8000, 0.28),
         {"   20000 |", "|  35%", "|#", "^ Today: wages 50000   total tax 8000   next $100 28.0%"},
         {}},
        {"the earned income credit's phase-in: the rate scale goes below 0",
         {Point(0, 0, -0.185), Point(20000, 0, 0.2106), Point(40000, 4000, 0.15)},
         Point(10000, 0, -0.185),
         {"|  25%", "| -20%"},
         {}},
        {"a point the return cannot be run for is left out and said; today off the range is not marked",
         {Point(0, 0, 0.15, false), Point(500, 0, 0.15, false), Point(1000, 150, 0.15)},
         Point(5000, 750, 0.15),
         {"1000 wages", "\r\n       Not drawn: 2 points from wages 0, which ask: TAXPAYER DISABLED? TAXPA..."},
         {"|:", "^"}},
        {"every point drawn: no line on points left out",
         {Point(0, 0, 0), Point(1000, 150, 0.15)},
         Point(1000, 150, 0.15),
         {"^ Today"},
         {"Not drawn"}},
    };
    for (const Case& c : cases) {
        const std::string text = PictureText(c.points, c.today);
        const auto lines = Lines(text);
        // From the second row, with two rows to spare for the print offer.
        EXPECT_LE(lines.size(), 22u) << c.name;
        for (const std::string& line : lines) {
            // 79 columns at most, because an 80th would wrap on the screen.
            EXPECT_LE(line.size(), 79u) << c.name << ": " << line;
            EXPECT_TRUE(line.empty() || line.back() != ' ') << c.name << ": " << line;
        }
        for (const std::string& shown : c.shows)
            EXPECT_NE(text.find(shown), std::string::npos) << c.name << ": " << shown << "\n" << text;
        for (const std::string& hidden : c.hides)
            EXPECT_EQ(text.find(hidden), std::string::npos) << c.name << ": " << hidden << "\n" << text;
    }
}

// A first job of 0 or less ends the list of jobs: a second job's old 5000
// behind it does not count, and must not count again once the next
// dollar's step or a point of the picture gives the first job wages.
TEST(TaxPictureWages, AStaleSecondJobBehindAnEmptyFirstJobNeverCounts) {
    // Each case puts a first job of 0 or less ahead of a stale 5000 in the second job, then
    // applies one way of setting wages.
    struct Case {
        const char* name;
        double firstJob;
        void (*change)(TaxReturn&);
        double wages;
    };
    const Case cases[] = {
        {"the next dollar's step, first job 0", 0, [](TaxReturn& r) { AddWages(r, 100); }, 100},
        {"the next dollar's step, first job negative", -50, [](TaxReturn& r) { AddWages(r, 100); }, 100},
        {"a point of the picture, first job 0", 0, [](TaxReturn& r) { SetWages(r, 20000); }, 20000},
        {"a point of the picture, first job negative", -50, [](TaxReturn& r) { SetWages(r, 20000); }, 20000},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.wagesByJob[kTaxpayer][0] = c.firstJob;
        r.wagesByJob[kTaxpayer][1] = 5000;
        // Before any change the stale second job already counts for nothing, since the list of
        // jobs ends at the empty first one.
        ASSERT_DOUBLE_EQ(TodaysWages(r), 0) << c.name;
        c.change(r);
        EXPECT_DOUBLE_EQ(TodaysWages(r), c.wages) << c.name;
        // Setting wages must also clear the stale second job, so that it cannot count once the
        // first job is no longer empty.
        EXPECT_DOUBLE_EQ(r.wagesByJob[kTaxpayer][1], 0) << c.name;
    }
}

}  // namespace
}  // namespace tax_picture_test

// The what-if comparison's pages, a plain function of the two returns'
// figures: the difference column is the difference of the whole dollars
// the two columns show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "estimator/what_if.h"

namespace what_if_test {
namespace {

std::array<ReturnFigure, kReturnFigures> Figures(double first) {
    std::array<ReturnFigure, kReturnFigures> figures{};
    for (ReturnFigure& figure : figures) figure = {"Other", 0};
    figures[0] = {"First figure", first};
    return figures;
}

std::string Row(const char* a, const char* b, const char* difference) {
    char row[160];
    std::snprintf(row, sizeof row, "\r\n       %-27.27s%15.15s%15.15s%15.15s", "First figure", a, b, difference);
    return row;
}

TEST(WhatIfPage, TheDifferenceIsThatOfTheWholeDollarsShown) {
    struct Case {
        const char* name;
        double mine, saved;
        const char* shownMine;
        const char* shownSaved;
        const char* difference;
    };
    const Case cases[] = {
        // 10.495 is 10.49 to the cent as printf writes it: 10 beside 11.
        {"cents written below the half", 10.495, 11, "10", "11", "1"},
        {"a half cent rounds up to the dollar", 2842.5, 2843, "2843", "2843", ""},
        {"cents that do not show", 100, 100.4, "100", "100", ""},
        {"a negative figure", -10.495, -11, "-10", "-11", "-1"},
        {"a figure not figured", NAN, 5, "--", "5", ""},
    };
    for (const Case& c : cases) {
        const WhatIfPages pages = WhatIfText(Figures(c.mine), Figures(c.saved), "MINE.DAT", "SAVED.DAT");
        const std::string row = Row(c.shownMine, c.shownSaved, c.difference);
        EXPECT_NE(pages.figures.find(row), std::string::npos) << c.name << "\n" << row << "\n" << pages.figures;
    }
}

}  // namespace
}  // namespace what_if_test

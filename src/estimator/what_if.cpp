#include "estimator/what_if.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "estimator/next_dollar.h"
#include "estimator/whole_return.h"
#include "platform/format.h"
#include "shell/data_dialogs.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

constexpr const char* kTitle = "\r\n\n       WHAT-IF: THE RETURN IN MEMORY AND A SAVED RETURN\r\n\n";

// A figure in its column: whole dollars, a rate in percent, the filing
// status as its number; "--" for a rate that could not be figured.
std::string Shown(double value, bool rate) {
    char text[32];
    if (std::isnan(value)) return "--";
    if (rate)
        std::snprintf(text, sizeof text, "%.1f%%", value * 100);
    else
        PrintShown(text, sizeof text, "%.0f", value);
    return text;
}

// One line: the label and three columns of 15 (to column 79), the
// difference left blank where there is none.
void AppendLine(std::string& text, std::string_view label, const std::string& a, const std::string& b,
                const std::string& difference) {
    char line[160];
    std::snprintf(line, sizeof line, "\r\n       %-27.27s%15.15s%15.15s%15.15s", std::string(label).c_str(), a.c_str(),
                  b.c_str(), difference.c_str());
    text += line;
}

std::string Page(const std::array<ReturnFigure, kReturnFigures>& mine,
                 const std::array<ReturnFigure, kReturnFigures>& theirs, const std::string& inMemory,
                 const std::string& saved, int first, int last) {
    std::string text = kTitle;
    text.pop_back();  // the blank line after the title ends with the first line
    AppendLine(text, "", "IN MEMORY", "SAVED", "DIFFERENCE");
    AppendLine(text, "", inMemory, saved, "SAVED - MEMORY");
    text += "\r\n";
    for (int i = first; i < last; ++i) {
        const bool rate = i >= kFirstReturnRate;
        const double a = mine[i].value, b = theirs[i].value;
        // Whole dollars, or tenths of a percent, as shown: a difference
        // that does not show is none.
        const double difference = rate ? std::round((b - a) * 1000) / 1000 : WholeUnitsAsShown(b) - WholeUnitsAsShown(a);
        const std::string shown = std::isnan(difference) || difference == 0 ? "" : Shown(difference, rate);
        AppendLine(text, mine[i].label, Shown(a, rate), Shown(b, rate), shown);
    }
    return text;
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Shows a page as a summary, with its offer to print.
void ShowPage(const std::string& text) {
    FormatSummary("%s", text.c_str());
    DisplaySummary(static_cast<std::int16_t>(LineCount(text)));
}

// The figures of a return run on a copy: the one in memory, or `other`.
// False, with the question it stops at on the screen, when it does not
// run through.
bool FiguresOf(const TaxReturn* other, const std::string& name, std::array<ReturnFigure, kReturnFigures>& figures) {
    const NextDollar next = FigureMarginalRates(other);
    const ReviewOutcome outcome = RunOnACopy(
        [&](TaxReturn& copy) {
            if (other != nullptr) copy = *other;
        },
        [&](const TaxReturn& copy) { figures = ReturnFigures(copy, next); }, /*nameQuestion=*/true);
    if (outcome.complete) return true;
    SayQuestionOpen(name, outcome.question);
    return false;
}

}  // namespace

WhatIfPages WhatIfText(const std::array<ReturnFigure, kReturnFigures>& mine,
                       const std::array<ReturnFigure, kReturnFigures>& theirs, const std::string& inMemory,
                       const std::string& saved) {
    return {Page(mine, theirs, inMemory, saved, 0, kFirstReturnRate),
            Page(mine, theirs, inMemory, saved, kFirstReturnRate, kReturnFigures)};
}

void WhatIfComparison() {
    if (Escaped()) return;
    TaxReturn saved;
    std::string name;
    if (!ChooseSavedReturn(saved, name)) return;
    const std::string inMemory = State().dataFileName + (State().dataChanged ? " *" : "");
    std::array<ReturnFigure, kReturnFigures> mine{}, theirs{};
    if (!FiguresOf(nullptr, "in memory", mine) || !FiguresOf(&saved, name, theirs)) return;
    const WhatIfPages pages = WhatIfText(mine, theirs, inMemory, name);
    for (;;) {
        ShowPage(pages.figures);
        if (BackedUp() || Escaped()) return;
        ShowPage(pages.rates);
        if (!BackedUp()) return;
    }
}

#include "estimator/tax_picture.h"

#include <algorithm>
#include <cmath>

#include "estimator/next_dollar.h"
#include "estimator/whole_return.h"
#include "income/earned_income.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// The plot: 15 rows of 63 columns between the axes' labels, the lines
// no wider than 79 columns.
constexpr int kRows = 15;
constexpr int kColumns = 63;
constexpr int kLeft = 9;  // the tax's labels, then the axis

// The smallest of 1, 2 or 5 times a power of ten that is not below x.
double NiceCeiling(double x) {
    if (!(x > 0)) return 0;
    const double power = std::pow(10, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= x) return m * power;
    return 10 * power;
}

std::string Shown(const char* format, double value) {
    char text[48];
    PrintShown(text, sizeof text, format, value);
    return text;
}

// Puts text into a line at a column (from 0), within its 80 columns.
void Place(std::string& line, size_t column, const std::string& text) {
    if (column >= line.size()) return;
    line.replace(column, std::min(text.size(), line.size() - column), text.substr(0, line.size() - column));
}

// A line of the picture after the text so far, without trailing blanks.
void AppendLine(std::string& text, std::string_view line) {
    text += "\r\n";
    text += TrimRight(line);
}

// The question a changed return leaves open, found by running it again
// with the question drawn: only a point that cannot be figured pays for it.
std::string OpenQuestion(double wages, double added) {
    return RunOnACopy(
               [&](TaxReturn& copy) {
                   SetWages(copy, wages);
                   if (added) AddWages(copy, added);
               },
               [](const TaxReturn&) {}, /*nameQuestion=*/true)
        .question;
}

// One point: the changed return's figures, and the rate on $100 more.
SweepPoint PointAt(double wages) {
    SweepPoint point;
    point.wages = wages;
    TaxReturn start = Rec();
    SetWages(start, wages);
    const ReviewOutcome at = RunOnACopy([&](TaxReturn& copy) { copy = start; },
                                        [&](const TaxReturn& copy) {
                                            point.totalTax = copy.totalTax;
                                            point.balance = OwedAfterPayments(copy);
                                        });
    if (!at.complete) {
        point.question = OpenQuestion(wages, 0);
        return point;
    }
    const StepCost above = StepFrom(&start, point.balance, AddWages);
    if (!above.figured) {
        point.question = OpenQuestion(wages, kNextDollarStep);
        return point;
    }
    point.figured = true;
    point.marginalRate = above.Rate() + 0.0;
    return point;
}

}  // namespace

double TodaysWages(const TaxReturn& r) {
    const auto& jobs = r.wagesByJob[kTaxpayer];
    return ListTotal(jobs, ListedCount(jobs));
}

void SetWages(TaxReturn& r, double wages) {
    const double today = TodaysWages(r);
    if (today > 0) {
        const int listed = ListedCount(r.wagesByJob[kTaxpayer]);
        for (int j = 0; j < listed; ++j) r.wagesByJob[kTaxpayer][j] *= wages / today;
    } else {
        SetFirstJobWages(r, wages);
    }
}

double DefaultSweepTop(const TaxReturn& r) {
    const double today = TodaysWages(r);
    return today > 0 ? 2 * today : 50000;
}

std::vector<SweepPoint> SweepWages(double from, double to, double step) {
    std::vector<SweepPoint> points;
    if (!(step > 0) || to < from) return points;
    // Counted, not summed: a step of cents does not drift.
    const double count = std::floor((to - from) / step + 1e-9);
    for (double i = 0; i <= count; ++i) points.push_back(PointAt(from + i * step));
    if (from + count * step < to - 1e-9) points.push_back(PointAt(to));
    return points;
}

std::string PictureText(const std::vector<SweepPoint>& points, const SweepPoint& today) {
    double taxTop = today.totalTax, rateLow = 0, rateHigh = 0.1;
    for (const SweepPoint& p : points) {
        if (!p.figured) continue;
        taxTop = std::max(taxTop, p.totalTax);
        rateLow = std::min(rateLow, p.marginalRate);
        rateHigh = std::max(rateHigh, p.marginalRate);
    }
    taxTop = std::max(NiceCeiling(taxTop), 100.0);
    // Rates on a scale of whole 5 percents.
    rateHigh = std::ceil(rateHigh * 20 - 1e-9) / 20;
    rateLow = std::floor(rateLow * 20 + 1e-9) / 20;
    const double from = points.empty() ? 0 : points.front().wages;
    const double to = points.empty() ? 0 : points.back().wages;
    const auto columnOf = [&](double wages) {
        return to > from ? static_cast<int>(std::lround((wages - from) / (to - from) * (kColumns - 1))) : 0;
    };
    // A value off the scale stays on the plot's edge row rather than
    // outside the plot (a fuzzed session once drew outside it).
    const auto rowOf = [](double value, double low, double high) {
        return std::clamp(static_cast<int>(std::lround((high - value) / (high - low) * (kRows - 1))), 0, kRows - 1);
    };
    std::vector<std::string> plot(kRows, std::string(kColumns, ' '));
    const int todayColumn = columnOf(today.wages);
    const bool todayShown = today.wages >= from && today.wages <= to;
    if (todayShown)
        for (std::string& row : plot) row[static_cast<size_t>(todayColumn)] = ':';
    for (const SweepPoint& p : points) {
        if (!p.figured) continue;
        const size_t column = static_cast<size_t>(columnOf(p.wages));
        char& tax = plot[static_cast<size_t>(rowOf(p.totalTax, 0, taxTop))][column];
        tax = '*';
        char& rate = plot[static_cast<size_t>(rowOf(p.marginalRate, rateLow, rateHigh))][column];
        rate = rate == '*' ? '#' : '+';
    }
    // 21 lines from the screen's second row: the print offer fits below.
    std::string text =
        "\r\n       TAX AND MARGINAL RATE OVER THE TAXPAYER'S WAGES"
        "\r\n       * total tax (left, dollars)   + tax on the next $100 of wages (right)";
    for (int r = 0; r < kRows; ++r) {
        std::string line(80, ' ');
        const bool labelled = r == 0 || r == kRows / 2 || r == kRows - 1;
        const double share = static_cast<double>(r) / (kRows - 1);
        if (labelled) Place(line, 0, Shown("%8.0f", taxTop * (1 - share)));
        line[kLeft] = '|';
        Place(line, kLeft + 1, plot[static_cast<size_t>(r)]);
        line[kLeft + 1 + kColumns] = '|';
        if (labelled) Place(line, kLeft + 2 + kColumns, Shown("%4.0f%%", 100 * (rateHigh - share * (rateHigh - rateLow))));
        AppendLine(text, line);
    }
    std::string axis(80, ' ');
    axis[kLeft] = '+';
    Place(axis, kLeft + 1, std::string(kColumns, '-'));
    axis[kLeft + 1 + kColumns] = '+';
    if (todayShown) axis[static_cast<size_t>(kLeft + 1 + todayColumn)] = '^';
    AppendLine(text, axis);
    std::string labels(80, ' ');
    Place(labels, kLeft + 1, Shown("%.0f", from));
    const std::string middle = Shown("%.0f", (from + to) / 2);
    Place(labels, kLeft + 1 + kColumns / 2 - middle.size() / 2, middle);
    const std::string top = Shown("%.0f", to);
    Place(labels, kLeft + 1 + kColumns - top.size(), top);
    Place(labels, kLeft + 2 + kColumns, "wages");
    AppendLine(text, labels);
    if (today.figured)
        text += Shown(todayShown ? "\r\n       ^ Today: wages %.0f" : "\r\n         Today: wages %.0f", today.wages) + Shown("   total tax %.0f", today.totalTax) +
                Shown("   next $100 %.1f%%", today.marginalRate * 100) + Shown("   balance %.0f", today.balance);
    // Points left out are said, with the question the return asks there
    // (a credit's test below an income limit, say), not left as a gap.
    const auto open = std::find_if(points.begin(), points.end(), [](const SweepPoint& p) { return !p.figured; });
    if (open != points.end()) {
        const auto missing = std::count_if(points.begin(), points.end(), [](const SweepPoint& p) { return !p.figured; });
        std::string line = "       Not drawn: " + std::to_string(missing) + (missing == 1 ? " point" : " points") +
                           Shown(" from wages %.0f, which ask: ", open->wages) + open->question;
        if (line.size() > 79) line = line.substr(0, 76) + "...";
        AppendLine(text, line);
    }
    return text;
}

void TaxPicture() {
    if (Escaped()) return;
    const TaxReturn& r = Rec();
    const double today = TodaysWages(r);
    ShowTitle("\r\n THE PICTURE: TAX OVER WAGES");
    Con().Write(
        "\r\n\n The total tax and the tax on the next $100 of wages, as the taxpayer's wages\r\n"
        " run from 0; each point is the whole return figured again.");
    Con().Write(Shown("\r\n\n Today's wages: %.0f", today));
    Con().Write("\r\n\n Draw up to wages of (Enter: twice today's):");
    double top = 0;
    {
        // A range to draw is no change to the return.
        const KeepDataChanged unchanged;
        top = AskAmount(DefaultSweepTop(r));
    }
    if (Escaped() || BackedUp()) return;
    if (!(top > 0)) top = DefaultSweepTop(r);
    const SweepPoint now = PointAt(today);
    if (!now.figured) {
        SayQuestionOpen("in memory", now.question);
        return;
    }
    const std::vector<SweepPoint> points = SweepWages(0, top, top / (kPicturePoints - 1));
    const std::string text = PictureText(points, now);
    Con().Clear();
    WriteHigh(text);
    ShowSummary(text.c_str(), static_cast<std::int16_t>(std::count(text.begin(), text.end(), '\n')));
}

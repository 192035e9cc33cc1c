#include "estimator/tax_summary.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

void Appendf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Appendf(std::string& text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatted(text, format, args);
    va_end(args);
}

// Blank for a status that has no code: nothing is read past the table.
const char* StatusAbbreviation(int filingStatus) {
    static const char* const kNames[5] = {"S", "MJ", "MS", "HH", "QW"};
    return IsFilingStatus(filingStatus) ? kNames[filingStatus - 1] : "";
}

// A question never asked (-1) is shown as unknown, never as an answer.
const char* DependentText(std::int16_t notDependent) {
    return notDependent < 0 ? "?  " : notDependent != 0 ? "No " : "Yes";
}
const char* BlindText(std::int16_t blind) { return blind < 0 ? "?  " : blind != 0 ? "Yes" : "No "; }
std::string AgeText(double age) {
    char text[32];
    std::snprintf(text, sizeof text, "%2.0lf", age);
    return age < 0 ? " ?" : text;
}

// Shows a summary screen with its print offer; its text is composed only
// when someone will read it (the batch's review shows it to nobody).
template <class Compose>
void Show(Compose compose) {
    if (!SummaryHasReader()) {
        SetSummaryText("");
        DisplaySummary(0);
        return;
    }
    const SummaryText s = compose();
    SetSummaryText(s.text);
    DisplaySummary(static_cast<std::int16_t>(s.lineCount));
}

// One labelled figure of a summary row: the label, then the figure
// right-aligned in `field` columns, or in one column more than it takes
// when it is wider, so that a blank always stands between the two.
struct Cell {
    const char* label;
    int field;
    double value;
    int decimals = 0;  // 0 or 2
};

// Whole dollars, or dollars and cents for the amounts per period; through
// the program's own formatter, which writes them as printf does.
std::string CellText(const Cell& cell) {
    std::string figure;
    if (cell.decimals == 2)
        Appendf(figure, "%.2lf", cell.value);
    else
        Appendf(figure, "%.0lf", cell.value);
    const int length = static_cast<int>(figure.size());
    const int width = std::max(cell.field, length + 1);
    std::string text = cell.label;
    text.append(static_cast<size_t>(width - length), ' ');
    text += figure;
    return text;
}

// The summary's rows: cells after the indent, three blanks apart. A cell
// that would pass column 79 (a figure far larger than usual) starts a
// line of its own at the indent, so that no line wraps on the screen or
// the printed page. Counts the lines added after the first.
void AppendRow(SummaryText& s, std::initializer_list<Cell> cells, bool continuesLine = false) {
    const size_t kIndent = 7, kGap = 3, kLastColumn = 79;
    size_t column = continuesLine ? s.text.size() - s.text.rfind('\n') - 1 : 0;
    bool first = !continuesLine;
    for (const Cell& cell : cells) {
        const std::string text = CellText(cell);
        if (first) {
            s.text.append(kIndent, ' ');
            column = kIndent;
        } else if (column + kGap + text.size() > kLastColumn) {
            s.text += "\r\n";
            s.text.append(kIndent, ' ');
            column = kIndent;
            ++s.lineCount;
        } else {
            s.text.append(kGap, ' ');
            column += kGap;
        }
        s.text += text;
        column += text.size();
        first = false;
    }
}

}  // namespace

SummaryText TaxSummaryText(const TaxReturn& r) {
    SummaryText s;
    const char* const status = StatusAbbreviation(r.filingStatus);
    Appendf(s.text,
            "\r\n\n       TAX SUMMARY\r\n\n"
            "       Taxpyr Age: %s   Dependent: %s   Blind: %s   File Status: %s",
            AgeText(r.age[kTaxpayer]).c_str(), DependentText(r.notDependent[kTaxpayer]), BlindText(r.blind[kTaxpayer]),
            status);
    s.lineCount = 4;
    if (r.filingStatus == kMarriedJoint || r.filingStatus == kMarriedSeparate) {
        Appendf(s.text, "\r\n       Spouse Age: %s   Dependent: %s   Blind: %s", AgeText(r.age[kSpouse]).c_str(),
                DependentText(r.notDependent[kSpouse]), BlindText(r.blind[kSpouse]));
        s.lineCount = 5;
    }
    const double credits = IncomeTaxCredits(r);
    Appendf(s.text, "\r\n       Dependents: %2d   Exemptions: %2d\r\n\n", r.dependentCount, r.exemptionCount);
    AppendRow(s, {{"W-2 Income", 9, r.wagesTotal[kTaxpayer] + r.wagesTotal[kSpouse]},
                  {"Unreport Tips", 8,
                   r.tipsSubjectToSocialSecurity[kTaxpayer] + r.tipsSubjectToSocialSecurity[kSpouse] +
                       r.tipsUnder20[kTaxpayer] + r.tipsUnder20[kSpouse]},
                  {"Self-emp In", 8, r.selfEmploymentIncome[kTaxpayer] + r.selfEmploymentIncome[kSpouse]}});
    s.text += "\r\n";
    AppendRow(s, {{"Tx Exmt Int", 8, r.taxExemptInterest},
                  {"Earned Inc", 11, r.earnedIncome},
                  {"Unearned In", 8, r.unearnedIncome}});
    s.text += "\r\n";
    AppendRow(s, {{"Total Inc", 10, r.totalIncome},
                  {"Total Adjust", 9, r.totalAdjustments},
                  {"AGI", 16, r.adjustedGrossIncome}});
    s.text += "\r\n\n";
    AppendRow(s, {{"Std Deduct", 9, r.standardDeduction},
                  {"Item Deduct", 10, r.itemizedDeductions},
                  {"Deduction", 10, r.deduction}});
    s.text += "\r\n";
    AppendRow(s, {{"Exemption", 10, r.exemptionAmount},
                  {"Taxable Inc", 10, r.taxableIncome},
                  {"Regular Tax", 8, r.regularTax}});
    s.text += "\r\n";
    AppendRow(s, {{"Tip SSec Tx", 8, r.tipSocialSecurityTax[kTaxpayer] + r.tipSocialSecurityTax[kSpouse]},
                  {"Self-emp Tax", 9, r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse]},
                  {"Credits", 12, credits}});
    s.text += "\r\n";
    AppendRow(s, {{"AMT Income", 9, r.amtIncome},
                  {"Ten Min Tax", 10, r.tentativeMinimumTax},
                  {"AMT", 16, r.alternativeMinimumTax}});
    s.text += "\r\n\n";
    AppendRow(s, {{"TOTAL TAX", 10, r.totalTax}});
    s.lineCount += 12;
    const double balance = r.totalTax - r.payments;
    if (r.payments > 0) {
        if (balance < 0)
            AppendRow(s, {{"PAYMENTS", 13, r.payments}, {"REFUND", 13, -balance}}, true);
        else
            AppendRow(s, {{"PAYMENTS", 13, r.payments}, {"TAX DUE", 12, balance}}, true);
    }
    if (r.totalTax > r.payments) {
        s.text += "\r\n\n       ESTIMATED TAX PAYMENTS NEEDED TO BALANCE\r\n\n";
        AppendRow(s, {{"Estimated Quarterly Payments (1/15, 4/15, 6/15, 9/15):", 11, balance / kQuartersAYear, 2}});
        s.text += "\r\n";
        AppendRow(s, {{"Withholding Monthly:", 13, balance / kMonthsAYear, 2},
                      {"Withholding Weekly:", 10, balance / kWeeksAYear, 2}});
        s.text += "\r\n";
        AppendRow(s, {{"Withholding Semi-monthly:", 8, balance / kSemimonthsAYear, 2},
                      {"Withholding Biweekly:", 8, balance / kBiweeksAYear, 2}});
        s.lineCount += 6;
    }
    return s;
}

namespace {

// A line of the next dollar: what $100 more costs, in dollars and as a
// rate; or that the changed return leaves a question open.
void AppendStepCost(std::string& text, const char* label, const StepCost& cost) {
    if (cost.figured)
        Appendf(text, "\r\n       %-29s$%7.2lf   %5.1lf%%", label, cost.dollars, cost.Rate() * 100);
    else
        Appendf(text, "\r\n       %-29snot figured: a question is open", label);
}

// What $100 more of a deduction saves, in whole dollars.
void AppendSaving(std::string& text, const char* what, const StepCost& cost) {
    if (cost.figured)
        Appendf(text, "\r\n       A $100 %s can save $%2.0lf in tax.", what, 0.0 - cost.dollars);
    else
        Appendf(text, "\r\n       A $100 %s: not figured, a question is open.", what);
}

}  // namespace

std::string NextDollarText(const NextDollar& next) {
    std::string text;
    AppendStepCost(text, "Next $100 of wages:", next.wages);
    AppendStepCost(text, "Next $100 of interest:", next.interest);
    AppendStepCost(text, "Next $100 of long-term gain:", next.longTermGain);
    return text;
}

SummaryText InterestRateEquivalencyText(double topMarginalRate, const NextDollar& next) {
    SummaryText s;
    Appendf(s.text,
            "\r\n\n       INTEREST RATE EQUIVALENCY\r\n\n"
            "       Your top marginal tax rate is: %4.1lf%% ",
            topMarginalRate * 100);
    s.text += NextDollarText(next);
    AppendSaving(s.text, "deduction", next.itemized);
    AppendSaving(s.text, "adjustment (IRA, Keogh)", next.adjustment);
    // Interest is taxed at its own rate, phase-outs and all; the
    // bracket's rate stands in when the return cannot be run again.
    const double rate = next.interest.figured ? next.interest.Rate() : topMarginalRate;
    s.text +=
        "\r\n\n       Non Taxable Interest Rates compared to Taxable Interest Rates\r\n\n"
        "       Municipal Rate   Taxable Rate        Municipal Rate   Taxable Rate\r\n";
    // Two columns of six rates, 1 to 6 and 7 to 12, so that the screen
    // holds the next dollar's lines too. A rate of 100% or more leaves
    // nothing to compare.
    const auto taxable = [rate](double municipal) { return rate < 1 ? municipal / (1 - rate) : 0.0; };
    for (double municipal = 1; municipal < 6.5; municipal += 1)
        Appendf(s.text, "\r\n                %5.2lf          %5.2lf                 %5.2lf          %5.2lf", municipal,
                taxable(municipal), municipal + 6, taxable(municipal + 6));
    s.lineCount = static_cast<int>(std::count(s.text.begin(), s.text.end(), '\n'));
    return s;
}

void TaxSummary(NextDollarFigurer figureNextDollar) {
    if (Escaped()) return;
    std::optional<NextDollar> next;
    for (;;) {
        Show([] { return TaxSummaryText(Rec()); });
        if (BackedUp() || Escaped()) return;
        if (!(Rec().totalTax > 1)) return;
        // Run once, on copies of the return: the return itself is left as
        // it is. A quiet review shows nothing and figures nothing.
        if (!next && figureNextDollar != nullptr && !ReviewingQuietly()) next = figureNextDollar();
        Show([&next] { return InterestRateEquivalencyText(Rec().topMarginalRate, next.value_or(NextDollar{})); });
        if (!BackedUp()) return;
    }
}

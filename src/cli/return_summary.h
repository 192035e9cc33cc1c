// A return's tax summary as figures: what the TAX SUMMARY screen shows,
// to the cent, for a spreadsheet or a script; and the data file read with
// the checks that loading it in the program makes.
#pragma once

#include <array>
#include <iterator>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/output_columns.h"
#include "data/tax_return.h"
#include "estimator/next_dollar.h"
#include "estimator/return_figures.h"

// --summary's columns after the file, --compare's lines: every figure of
// the return (ReturnFigures), found by its name, with the format it is
// written in. Adding a figure without its column here does not compile.
inline constexpr OutputColumn kSummaryColumns[] = {
    {"filing_status", ColumnFormat::kWhole},
    {"adjusted_gross_income", ColumnFormat::kCents},
    {"standard_or_itemized_deduction", ColumnFormat::kCents},
    {"exemptions", ColumnFormat::kCents},
    {"taxable_income", ColumnFormat::kCents},
    {"regular_tax", ColumnFormat::kCents},
    {"self_employment_tax", ColumnFormat::kCents},
    {"alternative_minimum_tax", ColumnFormat::kCents},
    {"credits", ColumnFormat::kCents},
    {"earned_income_credit", ColumnFormat::kCents},
    {"total_tax", ColumnFormat::kCents},
    {"payments", ColumnFormat::kCents},
    {"balance", ColumnFormat::kCents},
    // A marginal rate that could not be figured (the changed return
    // leaves a question open) is not a number: an empty field, or null.
    {"top_marginal_rate", ColumnFormat::kRate},
    {"marginal_rate_wages", ColumnFormat::kRate},
    {"marginal_rate_interest", ColumnFormat::kRate},
    {"marginal_rate_long_term_gain", ColumnFormat::kRate},
};
inline constexpr int kSummaryColumnCount = static_cast<int>(std::size(kSummaryColumns));

// The figure of a column's name, or -1.
constexpr int FigureNamed(std::string_view name) {
    for (int i = 0; i < kReturnFigures; ++i)
        if (kReturnFigureNames[i] == name) return i;
    return -1;
}
constexpr bool EveryFigureHasOneColumn() {
    if (kSummaryColumnCount != kReturnFigures) return false;
    bool seen[kReturnFigures] = {};
    for (const OutputColumn& column : kSummaryColumns) {
        const int figure = FigureNamed(column.name);
        if (figure < 0 || seen[figure]) return false;
        seen[figure] = true;
    }
    return true;
}
static_assert(EveryFigureHasOneColumn(), "every figure of the return is one column of the summary, by its name");

struct ReturnSummary {
    std::string file;
    // In the order of kSummaryColumns; an amount to the cent.
    std::array<double, kSummaryColumnCount> values{};
};

// The figures of the return the review has just run over, with the rates
// on the next $100 figured on copies of it.
ReturnSummary SummarizeReturn(const TaxReturn& r, std::string file, const NextDollar& next);

// Reads a data file as menu L does: exactly one return's bytes, no amount
// or count that no session can produce; codes out of range are set back
// to unanswered (the review then stops at them). False with the reason,
// as the load dialog words it, when the file is not taken.
bool ReadReturnFile(const std::string& path, TaxReturn& r, std::string& reason);

enum class SummaryFormat { kText, kCsv, kJson };

// The summary's text as the printed page has it (CR LF line ends become
// LF), headed by the file's name.
// The next dollar's lines follow it.
std::string SummaryPageText(const TaxReturn& r, const std::string& file, const NextDollar& next);
// The header line of the csv format.
std::string SummaryCsvHeader();
// One row: csv, or one JSON object on one line.
std::string SummaryCsvRow(const ReturnSummary& summary);
std::string SummaryJsonLine(const ReturnSummary& summary);

// Two returns side by side: each line of the summary, OLD, NEW and NEW −
// OLD. Text is a table; csv has the columns line,old,new,difference; json
// one object a line with the same keys.
std::string CompareText(const ReturnSummary& older, const ReturnSummary& newer);
std::string CompareCsv(const ReturnSummary& older, const ReturnSummary& newer);
std::string CompareJson(const ReturnSummary& older, const ReturnSummary& newer);

// A return's tax summary as figures: what the TAX SUMMARY screen shows,
// to the cent, for a spreadsheet or a script; and the data file read with
// the checks that loading it in the program makes.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/tax_return.h"
#include "estimator/next_dollar.h"
#include "estimator/return_figures.h"

// The amounts of a summary, in the order of its columns after the file
// name and the filing status: the return's figures (ReturnFigures). The
// rates come last, from top_marginal_rate on; a marginal rate that could
// not be figured (the changed return leaves a question open) is not a
// number, and written as an empty field, or null.
inline constexpr int kSummaryAmounts = kReturnFigures - 1;

struct ReturnSummary {
    std::string file;
    int filingStatus = 0;
    std::array<double, kSummaryAmounts> amounts{};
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

// The batch commands, each writing its results on `out` and one line a
// fault on `err`; each returns the exit status.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/return_summary.h"
#include "data/tax_year_constants.h"

// Exit statuses of a batch: every file or row gave its result, or not.
inline constexpr int kExitAllDone = 0;
inline constexpr int kExitSomeFailed = 1;

// fiscalio --summary: each data file's tax summary; never writes a file.
int SummaryCommand(const std::vector<std::string>& files, SummaryFormat format, std::FILE* out, std::FILE* err);

// fiscalio --compare OLD NEW: the summaries side by side with NEW − OLD,
// each side under its own law (the same file twice shows a reform's
// effect on one return).
int CompareCommand(const std::string& older, const std::string& newer, SummaryFormat format, std::FILE* out,
                   std::FILE* err, const TaxLaw& olderLaw = kLaw1993, const TaxLaw& newerLaw = kLaw1993);

// fiscalio --sweep FILE: the total tax, the marginal rate on the next
// $100 of wages and the balance as the taxpayer's wages run from `from`
// to `to` by `step` (each none: 0, twice today's wages, 80 points), each
// point the saved return run again with those wages.
struct SweepRange {
    std::optional<double> from, to, step;
};
// The most points one sweep takes.
inline constexpr double kMostSweepPoints = 100000;
int SweepCommand(const std::string& file, const SweepRange& range, SummaryFormat format, std::FILE* out,
                 std::FILE* err);

// Whether the file starts as TAXSIM rows do ("taxsimid"): --compare then
// compares two files of rows.
bool IsTaxsimRowsFile(const std::string& path);

// fiscalio --compare ROWS ROWS: each file of TAXSIM rows taxed under its
// law, the rows paired in order; csv, each output column old, new and
// new − old (the same file twice: a reform's effect on every row).
int CompareRowsCommand(const std::string& older, const std::string& newer, std::FILE* out, std::FILE* err,
                       const TaxLaw& olderLaw, const TaxLaw& newerLaw);

// fiscalio --taxsim [FILE]: TAXSIM's rows for 1993 in ("-": standard
// input), its output columns out, a row at a time.
int TaxsimCommand(const std::string& input, std::FILE* out, std::FILE* err);

// The same over an open descriptor (not closed), named `shown` in messages.
int TaxsimRows(int fd, const std::string& shown, std::FILE* out, std::FILE* err);

/*
 * Runs the batch commands --summary, --compare and --sweep without the interactive screens. Each
 * command first calls StartQuietProgram, then loads a data file into the program-wide record Rec()
 * through ReviewFile and reviews it in full. The figures are then read from that record and
 * written through a CheckedOutput. Because each file overwrites Rec(), a file must be figured
 * completely before the next one is loaded. The result is kExitAllDone, kExitSomeFailed, or
 * kExitUsage for a --sweep range that is refused.
 */
#include "cli/batch_commands.h"

#include <iterator>
#include <optional>
#include <string>

#include "cli/checked_output.h"
#include "cli/csv_input.h"
#include "cli/output_columns.h"
#include "cli/quiet_review.h"
#include "estimator/tax_picture.h"
#include "shell/command_line.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// Loads a data file into the program and reviews the whole return; false
// after one line on err naming the file and why.
bool ReviewFile(const std::string& path, std::FILE* err) {
    std::string reason;
    TaxReturn loaded;
    if (!ReadReturnFile(path, loaded, reason)) {
        std::fprintf(err, "fiscalio: %s\n", reason.c_str());
        return false;
    }
    // The review and all later figuring read Rec() rather than `loaded`, so the file has to be
    // placed there first.
    Rec() = loaded;
    // An incomplete review means some question was left unanswered. QuestionOfStop names that
    // question, and when it returns an empty string a general wording is used instead.
    if (!ReviewQuietly().complete) {
        const std::string question = QuestionOfStop(loaded);
        std::fprintf(err, "fiscalio: %s: insufficient data: %s\n", EscapeControls(path).c_str(),
                     question.empty() ? "a question is unanswered" : question.c_str());
        return false;
    }
    return true;
}

// The summary of a data file, or none after one line on err.
std::optional<ReturnSummary> SummarizeFile(const std::string& path, std::FILE* err, std::string* page) {
    if (!ReviewFile(path, err)) return std::nullopt;
    // The marginal rates are figured only after the review succeeded, while Rec() still holds this
    // file. The page text is built only when the caller asks for it, which happens for the text
    // format.
    const NextDollar next = FigureMarginalRates();
    if (page != nullptr) *page = SummaryPageText(Rec(), path, next);
    return SummarizeReturn(Rec(), path, next);
}

}  // namespace

int SummaryCommand(const std::vector<std::string>& files, SummaryFormat format, std::FILE* out, std::FILE* err) {
    StartQuietProgram();
    CheckedOutput output(out, err);
    bool allDone = true;
    // A failed write (a full disk, a reader gone) ends the command at once.
    if (format == SummaryFormat::kCsv && !output.Put(SummaryCsvHeader())) return kExitSomeFailed;
    for (const std::string& file : files) {
        std::string page;
        const auto summary = SummarizeFile(file, err, format == SummaryFormat::kText ? &page : nullptr);
        // A file that fails is reported on err and skipped, and the remaining files are still
        // summarized. The exit status later reports that something failed.
        if (!summary) {
            allDone = false;
            continue;
        }
        bool written = true;
        switch (format) {
        case SummaryFormat::kText: written = output.Put(page); break;
        case SummaryFormat::kCsv: written = output.Put(SummaryCsvRow(*summary)); break;
        case SummaryFormat::kJson: written = output.Put(SummaryJsonLine(*summary)); break;
        }
        // When a write fails, the remaining files are not processed.
        if (!written) return kExitSomeFailed;
    }
    if (!output.Flush()) return kExitSomeFailed;
    // For example, with three files of which one fails, two rows are written and the result is
    // kExitSomeFailed.
    return allDone ? kExitAllDone : kExitSomeFailed;
}

int CompareCommand(const std::string& older, const std::string& newer, SummaryFormat format, std::FILE* out,
                   std::FILE* err, const TaxLaw& olderLaw, const TaxLaw& newerLaw) {
    StartQuietProgram();
    auto summarizeUnder = [err](const TaxLaw& law, const std::string& file) {
        // The given law is in force for this summary only, so the older and the newer file can
        // each be figured under a different law.
        const ScopedTaxLaw under(law);
        return SummarizeFile(file, err, nullptr);
    };
    // Both files are summarized before either result is checked, so a fault in each of them is
    // reported on err.
    const auto before = summarizeUnder(olderLaw, older);
    const auto after = summarizeUnder(newerLaw, newer);
    if (!before || !after) return kExitSomeFailed;
    const std::string text = format == SummaryFormat::kCsv    ? CompareCsv(*before, *after)
                             : format == SummaryFormat::kJson ? CompareJson(*before, *after)
                                                              : CompareText(*before, *after);
    // Output is opened only after both summaries succeeded, so a failed comparison writes nothing
    // to out.
    CheckedOutput output(out, err);
    return output.Put(text) && output.Flush() ? kExitAllDone : kExitSomeFailed;
}

namespace {

// --sweep's columns, in the formats of every batch command's columns.
constexpr OutputColumn kSweepColumns[] = {
    {"wages", ColumnFormat::kCents},
    {"total_tax", ColumnFormat::kCents},
    {"marginal_rate", ColumnFormat::kRate},
    {"balance", ColumnFormat::kCents},
};

// The header line: names apart by commas, or in columns of 14 for text.
std::string SweepHeader(SummaryFormat format) {
    std::string header;
    for (const OutputColumn& column : kSweepColumns) {
        if (format == SummaryFormat::kText) {
            char field[32];
            // Each name is right-aligned in 14 characters and joined by a single space; "wages"
            // becomes nine blanks followed by "wages".
            std::snprintf(field, sizeof field, "%s%14s", header.empty() ? "" : " ", std::string(column.name).c_str());
            header += field;
        } else {
            if (!header.empty()) header += ',';
            header += column.name;
        }
    }
    return header + "\n";
}

// A point's line: csv, text in columns of 14, or one JSON object.
std::string SweepLine(const SweepPoint& p, SummaryFormat format) {
    // The values must be in the same order as kSweepColumns, because the loop pairs them by index.
    const double values[] = {p.wages, p.totalTax, p.marginalRate, p.balance};
    std::string line = format == SummaryFormat::kJson ? "{" : "";
    for (size_t i = 0; i < std::size(kSweepColumns); ++i) {
        const std::string value = ValueText(kSweepColumns[i].format, values[i]);
        if (format == SummaryFormat::kJson) {
            // A JSON line uses the column names as keys and the ValueText results as unquoted
            // values.
            line += (i ? ",\"" : "\"") + std::string(kSweepColumns[i].name) + "\":" + value;
        } else if (format == SummaryFormat::kText) {
            char field[48];
            std::snprintf(field, sizeof field, "%s%14s", i ? " " : "", value.c_str());
            line += field;
        } else {
            line += (i ? "," : "") + value;
        }
    }
    return line + (format == SummaryFormat::kJson ? "}\n" : "\n");
}

}  // namespace

int SweepCommand(const std::string& file, const SweepRange& range, SummaryFormat format, std::FILE* out,
                 std::FILE* err) {
    StartQuietProgram();
    if (!ReviewFile(file, err)) return kExitSomeFailed;
    const double from = range.from.value_or(0);
    // When a bound is not given, the sweep runs from 0 up to DefaultSweepTop of the loaded return.
    const double to = range.to.value_or(DefaultSweepTop(Rec()));
    // One point when the range is one amount.
    const double step = range.step.value_or(to > from ? (to - from) / (kPicturePoints - 1) : 1);
    // Wages the interview could not take are refused as --taxsim refuses
    // them: past every field's width they could not even be written.
    const bool beyond = (range.from && *range.from > kAmountLimit) || (range.to && *range.to > kAmountLimit);
    // The comparisons are written negated so that a NaN bound or step fails them too. The last
    // test caps the number of steps; for example, from 0 to 100 by 1 gives 100 steps.
    if (!(from >= 0) || !(to >= from) || beyond || !(step > 0) || (to - from) / step >= kMostSweepPoints) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%.2f", kAmountLimit);
        // The reason is chosen in the same order as the tests above, so the message names the
        // first test that failed.
        const std::string why =
            !(from >= 0)    ? "wages start at 0 or more"
            : !(to >= from) ? "--to is below --from"
            : beyond        ? std::string("wages beyond ") + limit + ", the largest amount the interview takes"
            : !(step > 0)   ? "the step must be above 0"
                            : "more than " + std::to_string(static_cast<long>(kMostSweepPoints)) + " points";
        std::fprintf(err, "fiscalio: --sweep: wages from %.2f to %.2f by %.2f: %s\n%s", from, to, step, why.c_str(),
                     "Try 'fiscalio --help' for more information.\n");
        return kExitUsage;
    }
    CheckedOutput output(out, err);
    // JSON lines carry their own names as keys, so no header line is written for them.
    if (format != SummaryFormat::kJson && !output.Put(SweepHeader(format))) return kExitSomeFailed;
    bool allDone = true;
    for (const SweepPoint& point : SweepWages(from, to, step)) {
        // A point that could not be figured is reported with its question and skipped, and the
        // sweep goes on to the next point.
        if (!point.figured) {
            std::fprintf(err, "fiscalio: %s: at wages %.2f: insufficient data: %s\n", EscapeControls(file).c_str(),
                         point.wages, EscapeControls(point.question).c_str());
            allDone = false;
            continue;
        }
        if (!output.Put(SweepLine(point, format))) return kExitSomeFailed;
    }
    if (!output.Flush()) return kExitSomeFailed;
    return allDone ? kExitAllDone : kExitSomeFailed;
}

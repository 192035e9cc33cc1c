// fiscalio --compare over two files of TAXSIM rows: each file taxed as
// --taxsim taxes it, each under its own law, and the rows paired in order,
// each output column as old, new and new − old.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_commands.h"
#include "cli/checked_output.h"
#include "cli/csv_input.h"
#include "cli/output_columns.h"
#include "cli/taxsim.h"
#include "platform/files.h"

namespace {

// --taxsim's output of a file under a law: its lines, as text, and the
// row faults it said, for the caller to pass on.
struct RowsRun {
    int status = kExitSomeFailed;
    std::vector<std::vector<std::string>> lines;
    std::string faults;
};

RowsRun TaxRows(const std::string& file, const TaxLaw& law) {
    RowsRun run;
    std::FILE* out = std::tmpfile();
    std::FILE* faults = std::tmpfile();
    if (out == nullptr || faults == nullptr) {
        if (out != nullptr) std::fclose(out);
        if (faults != nullptr) std::fclose(faults);
        run.faults = "fiscalio: --compare: no temporary file for the rows\n";
        return run;
    }
    {
        const ScopedTaxLaw under(law);
        run.status = TaxsimCommand(file, out, faults);
    }
    run.faults = DrainTemporary(faults);
    const std::string text = DrainTemporary(out);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        std::vector<std::string> fields;
        SplitCsv(std::string_view(text).substr(start, end - start), fields);
        run.lines.push_back(fields);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return run;
}

// The lines of the second run's faults that the first run did not say:
// one file read twice says its faults of input twice, but a row may fail
// under one law alone.
std::string FaultsNotSaid(const std::string& said, const std::string& faults) {
    // Each line looked for whole, from the start of a line said.
    const std::string lines = "\n" + said;
    std::string fresh;
    size_t start = 0;
    while (start < faults.size()) {
        const size_t end = std::min(faults.find('\n', start), faults.size() - 1);
        const std::string_view line = std::string_view(faults).substr(start, end + 1 - start);
        if (lines.find("\n" + std::string(line)) == std::string::npos) fresh += line;
        start = end + 1;
    }
    return fresh;
}

// The format --taxsim writes the column of the name in.
ColumnFormat FormatOf(const std::string& name) {
    for (const TaxsimOutput& output : TaxsimOutputs())
        if (output.column.name == name) return output.column.format;
    // Every column of the output is in the table; amounts are in cents.
    return ColumnFormat::kCents;
}

// New less old, in the column's format.
std::string Difference(ColumnFormat format, const std::string& older, const std::string& newer) {
    return ValueText(format, std::strtod(newer.c_str(), nullptr) - std::strtod(older.c_str(), nullptr));
}

}  // namespace

bool IsTaxsimRowsFile(const std::string& path) {
    const auto start = ReadRegularFile(path, 8);
    return start && *start == "taxsimid";
}

int CompareRowsCommand(const std::string& older, const std::string& newer, std::FILE* out, std::FILE* err,
                       const TaxLaw& olderLaw, const TaxLaw& newerLaw) {
    const RowsRun before = TaxRows(older, olderLaw);
    const RowsRun after = TaxRows(newer, newerLaw);
    std::fputs(before.faults.c_str(), err);
    std::fputs((older == newer ? FaultsNotSaid(before.faults, after.faults) : after.faults).c_str(), err);
    if (before.lines.empty() || after.lines.empty()) return kExitSomeFailed;
    const std::vector<std::string>& columns = before.lines.front();
    if (after.lines.front() != columns || before.lines.size() != after.lines.size()) {
        std::fprintf(err, "fiscalio: --compare: the two files do not give the same rows and columns\n");
        return kExitSomeFailed;
    }
    CheckedOutput output(out, err);
    std::string line = "taxsimid";
    // The year and state say which return it is: once.
    const auto identifies = [&columns](size_t c) { return columns[c] == "year" || columns[c] == "state"; };
    for (size_t c = 1; c < columns.size(); ++c) {
        if (identifies(c)) {
            (line += ',') += columns[c];
            continue;
        }
        for (const char* side : {"_old", "_new", "_difference"}) (line += ',') += columns[c] + side;
    }
    if (!output.Put(line + "\n")) return kExitSomeFailed;
    std::vector<ColumnFormat> formats;
    for (const std::string& column : columns) formats.push_back(FormatOf(column));
    for (size_t i = 1; i < before.lines.size(); ++i) {
        const std::vector<std::string>& a = before.lines[i];
        const std::vector<std::string>& b = after.lines[i];
        if (a.size() != columns.size() || b.size() != columns.size() || a.front() != b.front()) {
            std::fprintf(err, "fiscalio: --compare: row %zu is not the same return in the two files\n", i);
            return kExitSomeFailed;
        }
        line = a.front();
        for (size_t c = 1; c < columns.size(); ++c) {
            (line += ',') += a[c];
            if (!identifies(c)) (((line += ',') += b[c]) += ',') += Difference(formats[c], a[c], b[c]);
        }
        if (!output.Put(line + "\n")) return kExitSomeFailed;
    }
    if (!output.Flush()) return kExitSomeFailed;
    return before.status == kExitAllDone && after.status == kExitAllDone ? kExitAllDone : kExitSomeFailed;
}

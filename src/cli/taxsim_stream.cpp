// fiscalio --taxsim: reads TAXSIM rows a line at a time and writes each
// result as its row is done; one line buffer serves every row, so memory
// does not grow with the rows (nor with a line that never ends).
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_commands.h"
#include "cli/checked_output.h"
#include "cli/csv_input.h"
#include "cli/quiet_review.h"
#include "cli/taxsim.h"
#include "shell/prompts.h"

namespace {

// An id as it was given: a whole number in its digits (100000, never
// 1e+05), so that every output line joins its input row.
bool AppendId(std::string& line, double id) {
    char text[512];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, id + 0.0, std::chars_format::fixed);
    if (ec != std::errc()) return false;
    line.append(text, end);
    return true;
}

// The rows' descriptor, closed on every way out unless it is standard input.
struct Input {
    int fd = -1;
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() {
        if (fd > 0) ::close(fd);
    }
};

// Columns whose values are whole numbers: codes, counts and children's
// ages (which the interview turns into years of birth).
bool IsWholeNumberColumn(int column) {
    switch (column) {
    case kYear: case kState: case kMstat: case kDepx: case kAge1: case kAge2: case kAge3:
    case kDep13: case kDep17: case kDep18: case kIdtl:
        return true;
    default:
        return false;
    }
}

bool IsAmountColumn(int column) {
    return column != kTaxsimId && column != kPage && column != kSage && !IsWholeNumberColumn(column);
}

// A field's number: digits as std::from_chars reads them, after an
// optional sign ("+5" is five). Empty is 0, as TAXSIM takes it.
bool ParseField(std::string_view field, double& value) {
    value = 0;
    if (field.empty()) return true;
    if (field.front() == '+') {
        field.remove_prefix(1);
        if (field.empty() || field.front() == '-' || field.front() == '+') return false;
    }
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

// Why a field's value is refused for its column, or none.
const char* FieldFault(int column, std::string_view field, double& value) {
    if (!ParseField(field, value)) return "not a number";
    if (IsWholeNumberColumn(column) && value != std::floor(value)) return "not a whole number";
    if (IsAmountColumn(column) && std::fabs(value) > kAmountLimit)
        return "beyond 999999999.99, the largest amount the interview takes";
    return nullptr;
}

}  // namespace

int TaxsimCommand(const std::string& input, std::FILE* out, std::FILE* err) {
    const bool standardInput = input == "-";
    const std::string shown = standardInput ? std::string("standard input") : EscapeControls(input);
    Input in;
    in.fd = standardInput ? 0 : ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
        std::fprintf(err, "fiscalio: cannot read %s: %s\n", shown.c_str(), std::strerror(errno));
        return kExitSomeFailed;
    }
    return TaxsimRows(in.fd, shown, out, err);
}

int TaxsimRows(int fd, const std::string& shown, std::FILE* out, std::FILE* err) {
    LineReader reader(fd);
    std::string text;
    auto readFailed = [&] {
        std::fprintf(err, "fiscalio: cannot read %s: %s\n", shown.c_str(), std::strerror(reader.error()));
        return kExitSomeFailed;
    };
    switch (reader.Next(text)) {
    case LineReader::kLine: break;
    case LineReader::kError: return readFailed();
    case LineReader::kTooLong:
        std::fprintf(err, "fiscalio: %s: line 1 is longer than %zu bytes; no header read\n", shown.c_str(),
                     kLongestLine);
        return kExitSomeFailed;
    case LineReader::kEnd:
        std::fprintf(err, "fiscalio: %s: no header line naming the columns\n", shown.c_str());
        return kExitSomeFailed;
    }
    // A byte-order mark that some programs write before the header.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<std::string> fields;
    if (!SplitCsv(text, fields)) {
        std::fprintf(err, "fiscalio: %s: line 1: a quote is not closed; no header read\n", shown.c_str());
        return kExitSomeFailed;
    }
    StartQuietProgram();
    // The input's columns, by position: which TAXSIM column each is.
    std::vector<int> columns;
    std::set<std::string> unknown;
    bool taken[kTaxsimColumns] = {};
    bool details = false;
    for (const std::string& name : fields) {
        const int column = TaxsimColumnOf(name);
        if (column < 0) {
            if (unknown.insert(name).second)
                std::fprintf(err, "fiscalio: column '%s' is not read; it is ignored\n", EscapeControls(name).c_str());
        } else if (taken[column]) {
            std::fprintf(err, "fiscalio: %s: the header names column %s twice\n", shown.c_str(), name.c_str());
            return kExitSomeFailed;
        } else {
            taken[column] = true;
        }
        // TAXSIM's details (v10..v29) on every line when the input has an
        // idtl column: the header settles the columns, so that every
        // chunk of a file cut into pieces has the same ones.
        details = details || column == kIdtl;
        columns.push_back(column);
    }
    if (!taken[kTaxsimId] || !taken[kYear]) {
        std::fprintf(err, "fiscalio: the header names no %s column\n", taken[kTaxsimId] ? "year" : "taxsimid");
        return kExitSomeFailed;
    }
    CheckedOutput output(out, err);
    std::string line = "taxsimid";
    for (const TaxsimOutput& column : TaxsimOutputs())
        if (details || !column.detail) (line += ',') += column.column.name;
    line += '\n';
    if (!output.Put(line)) return kExitSomeFailed;
    line.reserve(1024);
    bool allDone = true;
    long rowNumber = 1;  // the header is line 1
    TaxsimRow row;
    TaxsimResult result;
    for (;;) {
        const LineReader::Status status = reader.Next(text);
        if (status == LineReader::kEnd) break;
        if (status == LineReader::kError) {
            output.Flush();
            return readFailed();
        }
        ++rowNumber;
        if (status == LineReader::kTooLong) {
            std::fprintf(err, "fiscalio: line %ld: longer than %zu bytes; not read\n", rowNumber, kLongestLine);
            allDone = false;
            continue;
        }
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        if (!SplitCsv(text, fields)) {
            std::fprintf(err, "fiscalio: line %ld: a quote is not closed or text follows one; not taxed\n",
                         rowNumber);
            allDone = false;
            continue;
        }
        if (fields.size() != columns.size()) {
            std::fprintf(err, "fiscalio: line %ld: %zu fields where the header names %zu; not taxed\n", rowNumber,
                         fields.size(), columns.size());
            allDone = false;
            continue;
        }
        row.fill(0);
        // Without an mstat column every return is single, as in TAXSIM.
        row[kMstat] = 1;
        int badColumn = -1;
        const char* why = nullptr;
        for (size_t i = 0; i < fields.size() && badColumn < 0; ++i) {
            if (columns[i] < 0) continue;
            double value = 0;
            why = FieldFault(columns[i], fields[i], value);
            if (why != nullptr) badColumn = columns[i];
            else row[columns[i]] = value;
        }
        const char* fault = badColumn >= 0 ? TaxsimColumnName(badColumn) : TaxsimRowFault(row);
        if (fault != nullptr) {
            std::fprintf(err, "fiscalio: line %ld: column %s: %s\n", rowNumber, fault,
                         badColumn >= 0 ? why
                                        : "value not taxed (year 1993, state 0, mstat 1, 2, 6 or 8; no spouse on "
                                          "an unmarried return, a spouse's income only on a joint one; a "
                                          "child's age at most 93)");
            allDone = false;
            continue;
        }
        if (!TaxRow(row, result)) {
            TaxReturn answers;
            TaxsimReturn(row, answers);
            const std::string question = QuestionOfStop(answers);
            std::fprintf(err, "fiscalio: line %ld: insufficient data: %s\n", rowNumber,
                         question.empty() ? "a question is unanswered" : question.c_str());
            allDone = false;
            continue;
        }
        line.clear();
        bool written = AppendId(line, row[kTaxsimId]);
        for (const TaxsimOutput& column : TaxsimOutputs()) {
            if (!details && column.detail) continue;
            line += ',';
            written = AppendValue(line, column.column.format, column.value(result)) && written;
        }
        if (!written) {
            std::fprintf(err, "fiscalio: line %ld: a figure of the result cannot be written; not taxed\n",
                         rowNumber);
            allDone = false;
            continue;
        }
        line += '\n';
        // A reader that has gone, or a full disk: nothing more can be said.
        if (!output.Put(line)) return kExitSomeFailed;
    }
    if (!output.Flush()) return kExitSomeFailed;
    return allDone ? kExitAllDone : kExitSomeFailed;
}

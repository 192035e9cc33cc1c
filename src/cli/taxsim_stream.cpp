// fiscalio --taxsim: reads TAXSIM rows a line at a time and writes each
// result as its row is done; one buffer serves every line, so memory does
// not grow with the rows.
#include <stdio.h>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_commands.h"
#include "cli/quiet_review.h"
#include "cli/taxsim.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '"')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n' || text.back() == '"'))
        text.remove_suffix(1);
    return text;
}

// Splits a line at commas, calling field(index, text) for each field.
template <class Field>
void SplitFields(std::string_view line, Field field) {
    int index = 0;
    for (;;) {
        const size_t comma = line.find(',');
        field(index++, Trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) return;
        line.remove_prefix(comma + 1);
    }
}

// Appends a figure to the cent ("-0.00" never: a zero is "0.00").
void AppendFixed(std::string& line, double value, int decimals = 2) {
    char text[64];
    if (value > -0.005 && value < 0.005) value = 0;
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    line.append(text, end);
}

void AppendId(std::string& line, double id) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, id).ptr;
    line.append(text, end);
}

const char* const kOutputHeader = "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica";

// The rows' file and getline's buffer, let go on every way out.
struct Input {
    std::FILE* file = nullptr;
    char* buffer = nullptr;
    size_t capacity = 0;
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() {
        std::free(buffer);
        if (file != nullptr && file != stdin) std::fclose(file);
    }
    ssize_t ReadLine() { return ::getline(&buffer, &capacity, file); }
};

}  // namespace

int TaxsimCommand(const std::string& input, std::FILE* out, std::FILE* err) {
    Input in;
    in.file = input == "-" ? stdin : std::fopen(input.c_str(), "r");
    if (in.file == nullptr) {
        std::fprintf(err, "fiscalio: cannot read %s: %s\n", input.c_str(), std::strerror(errno));
        return kExitSomeFailed;
    }
    StartQuietProgram();
    bool allDone = true;
    // The input's columns, by position: which TAXSIM column each is.
    std::vector<int> columns;
    ssize_t length = in.ReadLine();
    if (length <= 0) {
        std::fprintf(err, "fiscalio: %s: no header line naming the columns\n", input.c_str());
        return kExitSomeFailed;
    }
    bool hasId = false, hasYear = false, details = false;
    SplitFields(std::string_view(in.buffer, static_cast<size_t>(length)), [&](int, std::string_view name) {
        const int column = TaxsimColumnOf(name);
        if (column < 0)
            std::fprintf(err, "fiscalio: column '%.*s' is not read; it is ignored\n", static_cast<int>(name.size()),
                         name.data());
        hasId = hasId || column == kTaxsimId;
        hasYear = hasYear || column == kYear;
        // TAXSIM's details (v10..v29) on every line when the input has an
        // idtl column: the header settles the columns, so that every
        // chunk of a file cut into pieces has the same ones.
        details = details || column == kIdtl;
        columns.push_back(column);
    });
    if (!hasId || !hasYear) {
        std::fprintf(err, "fiscalio: the header names no %s column\n", hasId ? "year" : "taxsimid");
        return kExitSomeFailed;
    }
    std::string line = kOutputHeader;
    if (details)
        for (int v = 10; v <= 29; ++v) (line += ",v") += std::to_string(v);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    line.reserve(1024);
    long rowNumber = 1;  // the header is line 1
    TaxsimRow row;
    TaxsimResult result;
    while ((length = in.ReadLine()) > 0) {
        ++rowNumber;
        const std::string_view text = Trim(std::string_view(in.buffer, static_cast<size_t>(length)));
        if (text.empty()) continue;
        row.fill(0);
        // Without an mstat column every return is single, as in TAXSIM.
        row[kMstat] = 1;
        int badColumn = -1;
        SplitFields(text, [&](int index, std::string_view field) {
            if (badColumn >= 0 || index >= static_cast<int>(columns.size()) || columns[index] < 0) return;
            if (field.empty()) return;
            double value = 0;
            const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
            if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
                badColumn = columns[index];
            else
                row[columns[index]] = value;
        });
        const char* fault = badColumn >= 0 ? TaxsimColumnName(badColumn) : TaxsimRowFault(row);
        if (fault != nullptr) {
            std::fprintf(err, "fiscalio: line %ld: column %s: %s\n", rowNumber, fault,
                         badColumn >= 0 ? "not a number" : "value not taxed (year 1993, state 0, mstat 1, 2, 6 or 8; "
                                                           "no spouse on an unmarried return, a spouse's "
                                                           "income only on a joint one)");
            allDone = false;
            continue;
        }
        if (!TaxRow(row, result)) {
            TaxReturn answers;
            TaxsimReturn(row, answers);
            std::fprintf(err, "fiscalio: line %ld: insufficient data: %s\n", rowNumber,
                         QuestionOfStop(answers).c_str());
            allDone = false;
            continue;
        }
        line.clear();
        AppendId(line, row[kTaxsimId]);
        line += ",1993,0,";
        AppendFixed(line, result.fiitax);
        line += ",0.00,";
        AppendFixed(line, result.fica);
        line += ',';
        AppendFixed(line, result.frate);
        line += ",0.00,";
        AppendFixed(line, result.ficar);
        line += ',';
        AppendFixed(line, result.tfica);
        if (details)
            for (double v : result.details) {
                line += ',';
                AppendFixed(line, v);
            }
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) allDone = false;
    }
    if (std::fflush(out) != 0) allDone = false;
    return allDone ? kExitAllDone : kExitSomeFailed;
}

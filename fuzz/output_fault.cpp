/*
 * Checks a command's csv output against its own header. The first line is split as the header, and
 * each header name is looked up among the given columns to learn whether that column may be empty.
 * Every later line must split as csv, have exactly as many fields as the header, and hold a finite
 * number in each field from index `named` on. An empty field passes only in a rate column. The
 * first fault found is returned as text naming the line and the field, and an empty string means
 * no fault was found.
 */
#include "output_fault.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/csv_input.h"

namespace output_fault {
namespace {

bool IsNumber(std::string_view field) {
    double value = 0;
    // from_chars takes no leading '+' or blank, so " 5" and "+5" fail; it can read "inf" and
    // "nan", which isfinite then rejects.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && ec == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

// Whether the column of the name may be empty: a rate not figured.
bool MayBeEmpty(std::string_view name, std::span<const OutputColumn> columns) {
    // The first column whose name matches decides. A header name that matches none of the columns
    // may never be empty.
    for (const OutputColumn& column : columns)
        if (column.name == name) return column.format == ColumnFormat::kRate;
    return false;
}

}  // namespace
}  // namespace output_fault

std::string OutputFault(const std::string& output, size_t named, std::span<const OutputColumn> columns) {
    using namespace output_fault;
    std::istringstream lines(output);
    std::string line;
    // Empty output yields no fault.
    if (!std::getline(lines, line)) return "";
    std::vector<std::string> header;
    if (!SplitCsv(line, header)) return "the header is no csv";
    std::vector<bool> mayBeEmpty;
    for (const std::string& name : header) mayBeEmpty.push_back(MayBeEmpty(name, columns));
    std::vector<std::string> fields;
    for (int number = 2; std::getline(lines, line); ++number) {
        const std::string where = "output line " + std::to_string(number);
        if (!SplitCsv(line, fields)) return where + " is no csv";
        if (fields.size() != header.size())
            return where + " has " + std::to_string(fields.size()) + " fields, the header " +
                   std::to_string(header.size());
        // The width has already been checked, so mayBeEmpty has an entry for every i. With named =
        // 1, field 0 (a file name, for example) is never tested, and a bad third field is reported
        // as "field 3".
        for (size_t i = named; i < fields.size(); ++i)
            if (!IsNumber(fields[i]) && !(fields[i].empty() && mayBeEmpty[i]))
                return where + " field " + std::to_string(i + 1) + " is no number";
    }
    return "";
}

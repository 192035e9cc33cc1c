/*
 * Writes values in the output columns' formats. DecimalsOf gives each format's places; AppendValue
 * and ValueText write one value for text and csv. CsvHeader, JsonTextLine and JsonLine build whole
 * lines from a column table, using json_text.h's writers.
 */
#include "cli/output_columns.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "cli/json_text.h"

int DecimalsOf(ColumnFormat format) {
    switch (format) {
    case ColumnFormat::kWhole: return 0;
    case ColumnFormat::kCents:
    case ColumnFormat::kPercent: return 2;
    case ColumnFormat::kRate: return 4;
    }
    return 2;
}

bool AppendValue(std::string& text, ColumnFormat format, double value) {
    // A NaN stands for a rate not figured: it is an empty field for kRate and a refusal for every
    // other format.
    if (std::isnan(value)) return format == ColumnFormat::kRate;
    if (!std::isfinite(value)) return false;
    const int decimals = DecimalsOf(format);
    // Less than half of the last place shown is a zero, written without
    // its sign.
    static constexpr double kHalfOfLastPlace[] = {0.5, 0.05, 0.005, 0.0005, 0.00005};
    // -0.004 to the cent would be written -0.00; it becomes 0 and is written 0.00. The table is
    // indexed by decimals, which runs from 0 to 4.
    if (std::fabs(value) < kHalfOfLastPlace[decimals]) value = 0;
    char digits[64];
    // A value too wide for 64 characters fails here and appends nothing.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return false;
    text.append(digits, end);
    return true;
}

std::string ValueText(ColumnFormat format, double value) {
    std::string text;
    if (!AppendValue(text, format, value)) text.clear();
    return text;
}

std::string CsvHeader(std::string_view first, std::span<const OutputColumn> columns) {
    std::string header(first);
    for (const OutputColumn& column : columns) (header += ',') += column.name;
    return header + "\n";
}

std::string JsonTextLine(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string line = "{";
    for (const auto& [name, text] : fields) {
        // A comma goes before every field but the first; until one is written, line holds only
        // "{".
        if (line.size() > 1) line += ',';
        AppendJsonString(line, name);
        line += ':';
        AppendJsonString(line, text);
    }
    return line + "}\n";
}

std::string JsonLine(std::string_view firstName, std::string_view firstText, std::span<const OutputColumn> columns,
                     std::span<const double> values) {
    std::string line = "{";
    AppendJsonString(line, firstName);
    line += ':';
    AppendJsonString(line, firstText);
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        line += ',';
        AppendJsonString(line, columns[i].name);
        line += ':';
        // A finite whole-format value is cast to int64, dropping any fraction (2.7 is written 2).
        // NaN and infinities go to AppendJsonNumber, which writes null.
        if (columns[i].format == ColumnFormat::kWhole && std::isfinite(values[i]))
            AppendJsonInteger(line, static_cast<std::int64_t>(values[i]));
        else
            AppendJsonNumber(line, values[i]);  // not a number: null
    }
    return line + "}\n";
}

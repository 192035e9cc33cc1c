// The batch commands' output columns: each a name and a format, so that
// a header and its lines, and the csv, JSON and text of one command,
// are written from the same table and never find a column by position.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

enum class ColumnFormat {
    kWhole,    // a code or a count: 2
    kCents,    // dollars to the cent: 1234.50 (never -0.00)
    kPercent,  // a rate in percent to the hundredth, as TAXSIM writes it: 28.00
    kRate,     // a rate as a fraction to four places: 0.3960; empty (null) when not figured
};

struct OutputColumn {
    std::string_view name;
    ColumnFormat format;
};

// The places a format writes after the point.
int DecimalsOf(ColumnFormat format);

// Appends value as its column's format writes it in text and csv: a rate
// not figured (not a number) as nothing. False, and nothing appended, for
// a value the format cannot write (not a number where a figure must be,
// infinite, or past every field's width).
bool AppendValue(std::string& text, ColumnFormat format, double value);
// The same as a string; empty where AppendValue would refuse.
std::string ValueText(ColumnFormat format, double value);

// The csv header: the first column's name (the row's own: the file, the
// taxsimid), then each column's.
std::string CsvHeader(std::string_view first, std::span<const OutputColumn> columns);

// One JSON object on one line: the first key with its text (any bytes: a
// byte that is not UTF-8 becomes U+FFFD), then each column's value, a
// whole number as an integer and a rate not figured as null.
std::string JsonLine(std::string_view firstName, std::string_view firstText, std::span<const OutputColumn> columns,
                     std::span<const double> values);
// One JSON object on one line of text fields alone, in the order given.
std::string JsonTextLine(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

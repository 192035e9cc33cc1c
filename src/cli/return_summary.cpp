/*
 * Turns a reviewed return into a ReturnSummary and writes it, or two of them compared, as text,
 * csv or JSON. SummarizeReturn fetches each column's figure by the column's name, so a value's
 * place in values is its column's place in kSummaryColumns. Every writer walks the columns in that
 * order. ReadReturnFile loads one data file and words any failure, and comparisons take NEW minus
 * OLD line by line.
 */
#include "cli/return_summary.h"

#include <cmath>

#include "cli/csv_input.h"
#include "data/data_file.h"
#include "platform/files.h"
#include "estimator/return_figures.h"
#include "estimator/tax_summary.h"

namespace {

// The summary's amounts are dollars and cents: a figure carried to a
// fraction of a cent inside the estimator is shown to the cent.
double Cents(double amount) {
    // std::round rounds half away from zero: 1.006 gives 100.6, rounded to 101, which is 1.01.
    const double cents = std::round(amount * 100) / 100;
    return cents == 0 ? 0 : cents;  // no "-0.00"
}

// A file name in a csv field: its control characters escaped (a line end
// would split the row), quoted when it holds a comma or a quote, its
// quotes doubled.
std::string CsvField(const std::string& name) {
    const std::string text = EscapeControls(name);
    // A name with no comma or quote is written as it stands; a"b becomes "a""b".
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

// NEW − OLD: to the cent for an amount, as it stands for a rate.
double Difference(ColumnFormat format, double older, double newer) {
    const double difference = newer - older;
    // Rates keep full precision, because rounding to the cent would lose their four places.
    return format == ColumnFormat::kRate ? difference : Cents(difference);
}

}  // namespace

ReturnSummary SummarizeReturn(const TaxReturn& r, std::string file, const NextDollar& next) {
    ReturnSummary s;
    s.file = std::move(file);
    const auto figures = ReturnFigures(r, next);
    for (int i = 0; i < kSummaryColumnCount; ++i) {
        const OutputColumn& column = kSummaryColumns[i];
        // FigureNamed never returns -1 here, because the header's static_assert ties every column
        // name to one figure.
        const double value = figures[FigureNamed(column.name)].value;
        s.values[i] = column.format == ColumnFormat::kCents ? Cents(value) : value;
    }
    return s;
}

bool ReadReturnFile(const std::string& path, TaxReturn& r, std::string& reason) {
    const LoadResult loaded = LoadReturnFromFile(path);
    if (loaded.kind == LoadResult::kLoaded) {
        r = loaded.record;
        return true;
    }
    reason = std::string(LoadFailureWords(loaded.kind)) + ": " + EscapeControls(path);
    // The system's error text is added only when the file could not be opened.
    if (loaded.kind == LoadResult::kCannotOpen) (reason += ": ") += FileErrorText(loaded.error);
    if (const char* more = LoadFailureReason(loaded.kind)) (reason += ": ") += more;
    return false;
}

std::string SummaryPageText(const TaxReturn& r, const std::string& file, const NextDollar& next) {
    const SummaryText page = TaxSummaryText(r);
    std::string text = EscapeControls(file) + ":";
    // Every CR is dropped, turning CR LF into LF; the added CR LF separates the page from the
    // next-dollar lines.
    for (char ch : page.text + "\r\n" + NextDollarText(next))
        if (ch != '\r') text += ch;
    return text + "\n\n";
}

std::string SummaryCsvHeader() { return CsvHeader("file", kSummaryColumns); }

std::string SummaryCsvRow(const ReturnSummary& s) {
    std::string row = CsvField(s.file);
    for (int i = 0; i < kSummaryColumnCount; ++i) {
        row += ',';
        // The result is ignored: a refused value leaves its field empty, and the row keeps its
        // column count.
        AppendValue(row, kSummaryColumns[i].format, s.values[i]);
    }
    return row + "\n";
}

std::string SummaryJsonLine(const ReturnSummary& s) { return JsonLine("file", s.file, kSummaryColumns, s.values); }

std::string CompareText(const ReturnSummary& older, const ReturnSummary& newer) {
    std::string text;
    char line[160];
    // Each row is a 32-wide name followed by three 16-wide fields. The file row's %.16s cuts each
    // file name at 16 characters.
    std::snprintf(line, sizeof line, "%-32s %16s %16s %16s\n", "", "OLD", "NEW", "NEW - OLD");
    text += line;
    std::snprintf(line, sizeof line, "%-32s %16.16s %16.16s\n", "file", EscapeControls(older.file).c_str(),
                  EscapeControls(newer.file).c_str());
    text += line;
    for (int i = 0; i < kSummaryColumnCount; ++i) {
        const OutputColumn& column = kSummaryColumns[i];
        const double difference = Difference(column.format, older.values[i], newer.values[i]);
        // Only a line that changed shows a difference.
        const std::string shown = difference == 0 ? "" : ValueText(column.format, difference);
        std::snprintf(line, sizeof line, "%-32s %16s %16s %16s\n", std::string(column.name).c_str(),
                      ValueText(column.format, older.values[i]).c_str(),
                      ValueText(column.format, newer.values[i]).c_str(), shown.c_str());
        text += line;
    }
    return text;
}

std::string CompareCsv(const ReturnSummary& older, const ReturnSummary& newer) {
    std::string text = "line,old,new,difference\n";
    // The file line's difference field is empty, so every row has four fields.
    text += "file," + CsvField(older.file) + "," + CsvField(newer.file) + ",\n";
    for (int i = 0; i < kSummaryColumnCount; ++i) {
        const OutputColumn& column = kSummaryColumns[i];
        text += std::string(column.name) + "," + ValueText(column.format, older.values[i]) + "," +
                ValueText(column.format, newer.values[i]) + "," +
                ValueText(column.format, Difference(column.format, older.values[i], newer.values[i])) + "\n";
    }
    return text;
}

std::string CompareJson(const ReturnSummary& older, const ReturnSummary& newer) {
    std::string text = JsonTextLine({{"line", "file"}, {"old", older.file}, {"new", newer.file}});
    for (int i = 0; i < kSummaryColumnCount; ++i) {
        const ColumnFormat format = kSummaryColumns[i].format;
        // Each line reuses JsonLine with three columns in the line's format. A whole-number line
        // therefore writes integers, and an unfigured rate writes null.
        const OutputColumn sides[] = {{"old", format}, {"new", format}, {"difference", format}};
        const double values[] = {older.values[i], newer.values[i],
                                 Difference(format, older.values[i], newer.values[i])};
        text += JsonLine("line", kSummaryColumns[i].name, sides, values);
    }
    return text;
}

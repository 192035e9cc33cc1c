#include "cli/return_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/csv_input.h"
#include "data/data_file.h"
#include "platform/files.h"
#include "estimator/return_figures.h"
#include "estimator/tax_summary.h"

namespace {

// The summary's amounts are dollars and cents: a figure carried to a
// fraction of a cent inside the estimator is shown to the cent.
double Cents(double amount) {
    const double cents = std::round(amount * 100) / 100;
    return cents == 0 ? 0 : cents;  // no "-0.00"
}

std::string Fixed(double value, int decimals) {
    if (std::isnan(value)) return "";
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A rate is a fraction (0.31), not an amount: four places hold every
// rate of the law and of the minimum tax, and a marginal rate to the
// hundredth of a percent.
int Decimals(int i) { return i + 1 >= kFirstReturnRate ? 4 : 2; }
std::string Amount(const ReturnSummary& s, int i) { return Fixed(s.amounts[i], Decimals(i)); }


// A file name in a csv field: its control characters escaped (a line end
// would split the row), quoted when it holds a comma or a quote, its
// quotes doubled.
std::string CsvField(const std::string& name) {
    const std::string text = EscapeControls(name);
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

// JSON text of a name that may not be UTF-8 (a file name is any bytes):
// invalid bytes become U+FFFD rather than an exception.
std::string JsonLine(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The summary's lines by name, the filing status among them.
struct Line {
    std::string_view name;
    double value;
    int decimals;
};
// NEW − OLD: to the cent for an amount, as it stands for the rate.
double Difference(const Line& older, const Line& newer) {
    const double difference = newer.value - older.value;
    return older.decimals == 4 ? difference : Cents(difference);
}

std::array<Line, kSummaryAmounts + 1> Lines(const ReturnSummary& s) {
    std::array<Line, kSummaryAmounts + 1> lines;
    lines[0] = {"filing_status", static_cast<double>(s.filingStatus), 0};
    for (int i = 0; i < kSummaryAmounts; ++i)
        lines[i + 1] = {kReturnFigureNames[i + 1], s.amounts[i], Decimals(i)};
    return lines;
}

}  // namespace

ReturnSummary SummarizeReturn(const TaxReturn& r, std::string file, const NextDollar& next) {
    ReturnSummary s;
    s.file = std::move(file);
    s.filingStatus = r.filingStatus;
    const auto figures = ReturnFigures(r, next);
    for (int i = 0; i < kSummaryAmounts; ++i) {
        const ReturnFigure& figure = figures[i + 1];
        s.amounts[i] = i + 1 >= kFirstReturnRate ? figure.value : Cents(figure.value);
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
    if (loaded.kind == LoadResult::kCannotOpen) (reason += ": ") += FileErrorText(loaded.error);
    if (const char* more = LoadFailureReason(loaded.kind)) (reason += ": ") += more;
    return false;
}

std::string SummaryPageText(const TaxReturn& r, const std::string& file, const NextDollar& next) {
    const SummaryText page = TaxSummaryText(r);
    std::string text = EscapeControls(file) + ":";
    for (char ch : page.text + "\r\n" + NextDollarText(next))
        if (ch != '\r') text += ch;
    return text + "\n\n";
}

std::string SummaryCsvHeader() {
    std::string header = "file,filing_status";
    for (int i = 0; i < kSummaryAmounts; ++i) (header += ',') += kReturnFigureNames[i + 1];
    return header + "\n";
}

std::string SummaryCsvRow(const ReturnSummary& s) {
    std::string row = CsvField(s.file) + "," + std::to_string(s.filingStatus);
    for (int i = 0; i < kSummaryAmounts; ++i) (row += ',') += Amount(s, i);
    return row + "\n";
}

std::string SummaryJsonLine(const ReturnSummary& s) {
    nlohmann::ordered_json object;
    object["file"] = s.file;
    object["filing_status"] = s.filingStatus;
    for (int i = 0; i < kSummaryAmounts; ++i) object[std::string(kReturnFigureNames[i + 1])] = s.amounts[i];
    return JsonLine(object);
}

std::string CompareText(const ReturnSummary& older, const ReturnSummary& newer) {
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "%-32s %16s %16s %16s\n", "", "OLD", "NEW", "NEW - OLD");
    text += line;
    std::snprintf(line, sizeof line, "%-32s %16.16s %16.16s\n", "file", EscapeControls(older.file).c_str(),
                  EscapeControls(newer.file).c_str());
    text += line;
    const auto olds = Lines(older);
    const auto news = Lines(newer);
    for (size_t i = 0; i < olds.size(); ++i) {
        const double difference = Difference(olds[i], news[i]);
        // Only a line that changed shows a difference.
        const std::string shown = difference == 0 ? "" : Fixed(difference, olds[i].decimals);
        std::snprintf(line, sizeof line, "%-32s %16s %16s %16s\n", std::string(olds[i].name).c_str(),
                      Fixed(olds[i].value, olds[i].decimals).c_str(), Fixed(news[i].value, news[i].decimals).c_str(),
                      shown.c_str());
        text += line;
    }
    return text;
}

std::string CompareCsv(const ReturnSummary& older, const ReturnSummary& newer) {
    std::string text = "line,old,new,difference\n";
    text += "file," + CsvField(older.file) + "," + CsvField(newer.file) + ",\n";
    const auto olds = Lines(older);
    const auto news = Lines(newer);
    for (size_t i = 0; i < olds.size(); ++i) {
        const int decimals = olds[i].decimals;
        text += std::string(olds[i].name) + "," + Fixed(olds[i].value, decimals) + "," +
                Fixed(news[i].value, decimals) + "," + Fixed(Difference(olds[i], news[i]), decimals) + "\n";
    }
    return text;
}

// A code (no decimals: the filing status) is a JSON integer, as --summary
// writes it; the amounts and the rate are numbers with their fractions.
namespace {
nlohmann::ordered_json JsonValue(const Line& line, double value) {
    if (line.decimals == 0) return static_cast<long long>(std::llround(value));
    return value;
}
}  // namespace

std::string CompareJson(const ReturnSummary& older, const ReturnSummary& newer) {
    nlohmann::ordered_json files;
    files["line"] = "file";
    files["old"] = older.file;
    files["new"] = newer.file;
    std::string text = JsonLine(files);
    const auto olds = Lines(older);
    const auto news = Lines(newer);
    for (size_t i = 0; i < olds.size(); ++i) {
        nlohmann::ordered_json row;
        row["line"] = std::string(olds[i].name);
        row["old"] = JsonValue(olds[i], olds[i].value);
        row["new"] = JsonValue(news[i], news[i].value);
        row["difference"] = JsonValue(olds[i], Difference(olds[i], news[i]));
        text += JsonLine(row);
    }
    return text;
}

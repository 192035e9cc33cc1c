#include "cli/law_file.h"

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/csv_input.h"
#include "platform/files.h"

namespace {

// The shape an entry takes, for the message.
std::string ShapeOf(const TaxLawEntry& entry) {
    const int count = entry.rows * entry.columns;
    if (count == 1) return "a number";
    if (entry.rows == 1) return "an array of " + std::to_string(count) + " numbers";
    return "an array of " + std::to_string(entry.rows) + " arrays of " + std::to_string(entry.columns) +
           " numbers (or of " + std::to_string(count) + " numbers)";
}

// The numbers of a value in order, when its shape is the entry's.
std::optional<std::vector<double>> ValuesOf(const nlohmann::json& value, const TaxLawEntry& entry) {
    const size_t count = static_cast<size_t>(entry.rows) * static_cast<size_t>(entry.columns);
    std::vector<double> numbers;
    if (count == 1) {
        if (!value.is_number()) return std::nullopt;
        return std::vector<double>{value.get<double>()};
    }
    if (!value.is_array()) return std::nullopt;
    auto addNumbers = [&numbers](const nlohmann::json& list) {
        for (const auto& item : list) {
            if (!item.is_number()) return false;
            numbers.push_back(item.get<double>());
        }
        return true;
    };
    const bool rowsGiven = entry.rows > 1 && !value.empty() && value.front().is_array();
    if (rowsGiven) {
        if (value.size() != static_cast<size_t>(entry.rows)) return std::nullopt;
        for (const auto& row : value)
            if (!row.is_array() || row.size() != static_cast<size_t>(entry.columns) || !addNumbers(row))
                return std::nullopt;
    } else if (!addNumbers(value)) {
        return std::nullopt;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

bool ReadLawFile(const std::string& path, TaxLaw& law, std::string& reason) {
    law = kLaw1993;
    const std::string shown = EscapeControls(path);
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        reason = "cannot read " + shown;
        return false;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        reason = shown + ": not a JSON object of entry names to values";
        return false;
    }
    for (const auto& [name, value] : document.items()) {
        const TaxLawEntry* entry = FindTaxLawEntry(name);
        if (entry == nullptr) {
            reason = shown + ": unknown entry \"" + EscapeControls(name) + "\"";
            return false;
        }
        const auto numbers = ValuesOf(value, *entry);
        if (!numbers) {
            reason = shown + ": entry \"" + EscapeControls(name) + "\" takes " + ShapeOf(*entry);
            return false;
        }
        const std::span<double> cells = entry->write(law);
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = (*numbers)[i];
    }
    const std::string fault = TaxLawFault(law);
    if (!fault.empty()) {
        reason = shown + ": entry " + fault;
        return false;
    }
    return true;
}

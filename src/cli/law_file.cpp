/*
 * Reads a reform file into a TaxLaw, starting from kLaw1993 and setting each member's entry in
 * turn. Each member's name is looked up with FindTaxLawEntry, its value's shape is checked by
 * ValuesOf, and its numbers are copied into the cells the entry's write gives. The first failure
 * returns a reason naming the file and, where it applies, the entry, with ShapeOf wording the
 * shape that was wanted. TaxLawFault then judges the whole law once every entry is in.
 */
#include "cli/law_file.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv_input.h"
#include "cli/json_text.h"
#include "platform/files.h"

namespace {

// The shape an entry takes, for the message.
std::string ShapeOf(const TaxLawEntry& entry) {
    // For a 2-by-3 table, count is 6 and the message reads "an array of 2 arrays of 3 numbers (or
    // of 6 numbers)"; a 1-by-4 list gives "an array of 4 numbers".
    const int count = entry.rows * entry.columns;
    if (count == 1) return "a number";
    if (entry.rows == 1) return "an array of " + std::to_string(count) + " numbers";
    return "an array of " + std::to_string(entry.rows) + " arrays of " + std::to_string(entry.columns) +
           " numbers (or of " + std::to_string(count) + " numbers)";
}

// The numbers of a value in order, when its shape is the entry's.
std::optional<std::vector<double>> ValuesOf(const JsonValue& value, const TaxLawEntry& entry) {
    using Kind = JsonValue::Kind;
    const size_t count = static_cast<size_t>(entry.rows) * static_cast<size_t>(entry.columns);
    std::vector<double> numbers;
    if (count == 1) {
        if (value.kind != Kind::kNumber) return std::nullopt;
        return std::vector<double>{value.number};
    }
    if (value.kind != Kind::kArray) return std::nullopt;
    auto addNumbers = [&numbers](const JsonValue& list) {
        for (const JsonValue& item : list.items) {
            if (item.kind != Kind::kNumber) return false;
            numbers.push_back(item.number);
        }
        return true;
    };
    const auto& items = value.items;
    // Rows are read as given only for a table of more than one row whose first item is itself an
    // array. So for a 2-by-2 table, [[1,2],[3,4]] is read row by row, and [1,2,3,4] goes straight
    // into numbers as a flat list.
    const bool rowsGiven = entry.rows > 1 && !items.empty() && items.front().kind == Kind::kArray;
    if (rowsGiven) {
        if (items.size() != static_cast<size_t>(entry.rows)) return std::nullopt;
        for (const JsonValue& row : items)
            if (row.kind != Kind::kArray || row.items.size() != static_cast<size_t>(entry.columns) ||
                !addNumbers(row))
                return std::nullopt;
    } else if (!addNumbers(value)) {
        return std::nullopt;
    }
    // A flat list has its length checked only here: [1,2,3] for a 2-by-2 table gives 3 numbers
    // against a count of 4 and is refused.
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

bool ReadLawFile(const std::string& path, TaxLaw& law, std::string& reason) {
    // law is reset before anything is read, so the file replaces only the entries it names; on a
    // failure, law keeps any entries copied before the one at fault.
    law = kLaw1993;
    const std::string shown = EscapeControls(path);
    // An ordinary file only, read up to the bound: a device such as
    // /dev/zero would otherwise grow the text until memory runs out, and a
    // named pipe would hold the run waiting for a writer.
    const std::optional<std::string> text = ReadRegularFile(path, kMostLawFileBytes + 1);
    if (!text) {
        reason = "cannot read " + shown + ": " + FileErrorText(errno);
        return false;
    }
    // One byte past the bound was asked for, so a text longer than the bound means the file is too
    // large, not merely exactly at the limit.
    if (text->size() > kMostLawFileBytes) {
        reason = shown + ": more than " + std::to_string(kMostLawFileBytes) + " bytes, too large for a reform file";
        return false;
    }
    const std::optional<JsonValue> document = ParseJson(*text);
    if (!document || document->kind != JsonValue::Kind::kObject) {
        reason = shown + ": not a JSON object of entry names to values";
        return false;
    }
    for (size_t member = 0; member < document->items.size(); ++member) {
        const std::string& name = document->names[member];
        const JsonValue& value = document->items[member];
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

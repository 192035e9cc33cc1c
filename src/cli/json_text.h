// JSON for the batch commands: the lines they write, and the reform files
// they read. Both are small and flat (objects of numbers, texts and lists
// of numbers), so they are written and read here rather than through a
// general JSON library, whose templates cost more to compile than all the
// batch commands together.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends text as a JSON string, quotes included. Text is any bytes (a
// file name): each ill-formed UTF-8 sequence becomes one U+FFFD, the
// longest start of a valid sequence counting as one; control characters
// are escaped; all else is written as it stands.
void AppendJsonString(std::string& out, std::string_view text);
// Appends a number as JSON writes it: the shortest digits that read back
// as the same double, with ".0" on a whole number (1234.0), an exponent
// outside 1e-5..1e15 (1e+20, 2.5e-07), and null for what is not finite.
void AppendJsonNumber(std::string& out, double value);
void AppendJsonInteger(std::string& out, std::int64_t value);

// A JSON value read from text.
struct JsonValue {
    enum class Kind { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };
    Kind kind = Kind::kNull;
    double number = 0;
    std::string text;
    // An array's values; an object's, each under the name of the same
    // place in names. An object's members go in the order of their names,
    // each name once: a name given twice keeps its last value.
    std::vector<JsonValue> items;
    std::vector<std::string> names;
};

// The value that is the whole of text (blanks around it, and a UTF-8
// byte-order mark before it, allowed); nothing when text is not one JSON
// value: bad grammar, a string that is not UTF-8, a number too large for
// a double, or lists nested deeper than kJsonDepthLimit.
inline constexpr int kJsonDepthLimit = 64;
std::optional<JsonValue> ParseJson(std::string_view text);

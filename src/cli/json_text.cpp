/*
 * Reads JSON text into a JsonValue tree and writes strings and numbers as JSON. Parser walks the
 * text by recursive descent, and every method advances one shared position, at_. Document skips a
 * UTF-8 byte order mark, reads one value and refuses anything but blanks after it; any fault gives
 * no value at all. Objects and arrays count their nesting against kJsonDepthLimit, and objects
 * come out sorted by member name. Utf8Sequence checks each non-ASCII sequence: the parser refuses
 * an ill-formed one, while AppendJsonString writes U+FFFD in its place.
 */
#include "cli/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes, or,
// when there is none, minus the length of its longest start that could
// still have become one (at least 1): what one U+FFFD replaces.
int Utf8Sequence(std::string_view bytes) {
    // Callers always pass at least one byte, so byte(0) is in range.
    const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence (0xC0 and 0xC1 could only start
    // overlong forms) and give -1.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        // A sequence cut off by the end gives minus the bytes seen: E2 82 at the end gives -2, so
        // both bytes become one U+FFFD.
        if (static_cast<size_t>(i) >= bytes.size()) return -i;
        const unsigned char next = byte(i);
        // Only the second byte has the narrowed range; later ones need 0x80 to 0xBF. E0 80 fails
        // here at i = 1 and gives -1.
        const bool fits = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        if (!fits) return -i;
    }
    return length;
}

constexpr char kHex[] = "0123456789abcdef";

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        JsonValue value;
        Blanks();
        if (!Value(value, 0)) return std::nullopt;
        Blanks();
        // Any text after the value other than blanks refuses the whole document.
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool Value(JsonValue& value, int depth) {
        if (at_ >= text_.size()) return false;
        // Anything that does not start a string, object, array or word is tried as a number, which
        // refuses what its grammar does not fit; only objects and arrays add to the depth.
        switch (text_[at_]) {
        case '{': return Object(value, depth + 1);
        case '[': return Array(value, depth + 1);
        case '"': value.kind = JsonValue::Kind::kString; return String(value.text);
        case 't': value.kind = JsonValue::Kind::kTrue; return Word("true");
        case 'f': value.kind = JsonValue::Kind::kFalse; return Word("false");
        case 'n': value.kind = JsonValue::Kind::kNull; return Word("null");
        default: value.kind = JsonValue::Kind::kNumber; return Number(value.number);
        }
    }

    bool Object(JsonValue& value, int depth) {
        // Refusing past kJsonDepthLimit bounds the recursion that each level of nesting costs.
        if (depth > kJsonDepthLimit) return false;
        value.kind = JsonValue::Kind::kObject;
        ++at_;
        Blanks();
        if (Take('}')) return true;
        std::vector<std::string> names;
        std::vector<JsonValue> values;
        do {
            Blanks();
            // A member name must be a string; after a comma this also refuses a trailing comma
            // before the closing brace.
            if (!Peek('"') || !String(names.emplace_back())) return false;
            Blanks();
            if (!Take(':')) return false;
            Blanks();
            if (!Value(values.emplace_back(), depth)) return false;
            Blanks();
        } while (Take(','));
        if (!Take('}')) return false;
        // By name, a name given twice keeping its last value.
        std::vector<size_t> order(names.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
        for (size_t i = 0; i < order.size(); ++i) {
            if (i + 1 < order.size() && names[order[i + 1]] == names[order[i]]) continue;
            value.names.push_back(std::move(names[order[i]]));
            value.items.push_back(std::move(values[order[i]]));
        }
        return true;
    }

    bool Array(JsonValue& value, int depth) {
        if (depth > kJsonDepthLimit) return false;
        value.kind = JsonValue::Kind::kArray;
        ++at_;
        Blanks();
        if (Take(']')) return true;
        do {
            Blanks();
            // A trailing comma before ']' fails here, as ']' is not a value.
            if (!Value(value.items.emplace_back(), depth)) return false;
            Blanks();
        } while (Take(','));
        return Take(']');
    }

    bool String(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Raw control characters must be escaped in JSON, so they are refused.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(out)) return false;
                continue;
            }
            const int length = Utf8Sequence(text_.substr(at_));
            // Ill-formed UTF-8 is refused here, where AppendJsonString would replace it.
            if (length < 0) return false;
            out.append(text_.substr(at_, static_cast<size_t>(length)));
            at_ += static_cast<size_t>(length);
        }
        return false;
    }

    bool Escape(std::string& out) {
        ++at_;
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        unsigned code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (!text_.substr(at_).starts_with("\\u")) return false;
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool Hex4(unsigned& code) {
        // Fewer than four characters left is refused before any is read.
        if (text_.size() - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // strchr finds the terminator when c is NUL, hence the check below; "00e9" gives 0xE9.
            const char* digit = std::strchr(kHex, c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
            if (c == '\0' || digit == nullptr) return false;
            code = code * 16 + static_cast<unsigned>(digit - kHex);
        }
        return true;
    }

    // JSON's grammar of a number, read as the nearest double; too large
    // for one is refused. -0 written as an integer is 0.
    bool Number(double& number) {
        const size_t start = at_;
        const auto digits = [this] {
            const size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ - from;
        };
        // A sign, then either one 0 or a run of digits: for "01" the number ends at the 0, and the
        // 1 then fails whatever expects a comma, a bracket or the end.
        Take('-');
        if (!Take('0') && digits() == 0) return false;
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (digits() == 0) return false;
        }
        if (Take('e') || Take('E')) {
            whole = false;
            if (!Take('+')) Take('-');
            if (digits() == 0) return false;
        }
        const std::string token(text_.substr(start, at_ - start));
        // strtod reads only the copied token, so it reads exactly what the grammar took; an
        // overflow gives infinity and is refused, while an underflow gives a finite value that is
        // kept.
        number = std::strtod(token.c_str(), nullptr);
        if (!std::isfinite(number)) return false;
        if (whole && number == 0) number = 0;
        return true;
    }

    bool Word(std::string_view word) {
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    void Blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            // A well-formed multibyte sequence is copied; an ill-formed start, as long as
            // Utf8Sequence measured it, becomes one U+FFFD and is stepped over.
            const int length = Utf8Sequence(text.substr(at));
            if (length > 0) {
                out.append(text.substr(at, static_cast<size_t>(length)));
            } else {
                out += "\xEF\xBF\xBD";
            }
            at += static_cast<size_t>(length > 0 ? length : -length);
            continue;
        }
        ++at;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    // NaN and infinities have no JSON form and become null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Zero is handled apart so its sign shows: -0.0 or 0.0.
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    // The shortest digits that read back as value, and where the point
    // goes among them.
    char scientific[32];
    // to_chars in scientific form with no precision gives the shortest digits that read back:
    // 1234.5 gives "1.2345e+03", so the digits are "12345" and the exponent is 3.
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view written(scientific, static_cast<size_t>(result.ptr - scientific));
    const size_t e = written.find('e');
    std::string digits;
    for (char c : written.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars takes no leading '+', so it is stepped over; a '-' is read as the sign.
    std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), written.data() + written.size(), exponent);
    // For 1234.5, k = 5 and n = 4.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // the point's place after the first n digits
    // The sign is put back by itself, as the digits come from the absolute value.
    if (std::signbit(value)) out += '-';
    // A whole number of up to 15 digits is padded with zeros: 1200 (digits "12", n = 4) gives
    // "1200.0".
    if (k <= n && n <= 15) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, 0, static_cast<size_t>(n));
        out += '.';
        out.append(digits, static_cast<size_t>(n));
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        // Otherwise the exponent form is used, with at least two exponent digits: 1e20 gives
        // "1e+20", and 0.00001 (n = -4) gives "1e-05".
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int shown = n - 1;
        out += shown < 0 ? "e-" : "e+";
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    }
}

void AppendJsonInteger(std::string& out, std::int64_t value) {
    char digits[24];
    // 24 characters hold any 64-bit integer, sign included.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Gives no value on any fault, without saying where it was.
std::optional<JsonValue> ParseJson(std::string_view text) { return Parser(text).Document(); }

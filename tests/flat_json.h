// A line of the batch commands' JSON output read for a test: one object
// whose values are strings, numbers, true, false or null (no nesting), as
// JSON Lines of a table are. Strict about the grammar: anything else, or
// text after the object, throws. Kept small so that the tests need not
// compile a JSON library.
#pragma once

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One value read from the line, its kind telling which member holds it: a string's characters in
// text, a number both as written in text and parsed in number, and true, false or null their word
// in text. A default-built field is kMissing, which is what FlatJson's operator[] gives for an
// absent name.
struct JsonField {
    enum class Kind { kMissing, kString, kNumber, kTrue, kFalse, kNull };
    Kind kind = Kind::kMissing;
    std::string text;  // a string's characters, its escapes undone (UTF-8)
    double number = 0;

    // Only double compiles. Any other kind throws with text in the message, so a null reads "not a
    // number: null".
    template <class T>
    T get() const {
        static_assert(std::is_same_v<T, double>, "numbers are read as double");
        if (kind != Kind::kNumber) throw std::runtime_error("not a number: " + text);
        return number;
    }
    operator std::string() const {
        if (kind != Kind::kString) throw std::runtime_error("not a string");
        return text;
    }
    // A number never equals a string, even one with the same text.
    friend bool operator==(const JsonField& field, const std::string& text) {
        return field.kind == Kind::kString && field.text == text;
    }
    // Compares the parsed value, so 2, 2.0 and 2e0 in the line all equal 2.
    friend bool operator==(const JsonField& field, int number) {
        return field.kind == Kind::kNumber && field.number == number;
    }
    // Gives gtest readable failure messages; a string is quoted but its escapes are not redone.
    friend std::ostream& operator<<(std::ostream& out, const JsonField& field) {
        switch (field.kind) {
        case Kind::kString: return out << '"' << field.text << '"';
        case Kind::kNumber: return out << field.number;
        case Kind::kMissing: return out << "(missing)";
        default: return out << field.text;
        }
    }
};

// The whole line is parsed in the constructor, which walks a view of it with the cursor at_ and
// appends each name and value to fields_ in order. Afterwards only fields_ is read, so the line
// need only outlive the constructor.
class FlatJson {
public:
    // Throws std::runtime_error when the line is not one flat object.
    explicit FlatJson(std::string_view line) : rest_(line) {
        Blanks();
        Expect('{');
        Blanks();
        // "{}" is taken here, so the loop below always starts at a name.
        if (Peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                Blanks();
                std::string name = String();
                Blanks();
                Expect(':');
                Blanks();
                // A repeated name is kept twice, and operator[] finds the first.
                fields_.emplace_back(std::move(name), Value());
                Blanks();
                // A comma always leads back to a name, so {"a":1,} fails in String's Expect('"').
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect('}');
                break;
            }
        }
        Blanks();
        // Blanks skips no newline, so one '\n' is allowed only as the last character: "{...}\n"
        // passes, but "{...}\n\n" fails.
        if (at_ < rest_.size() && !(rest_[at_] == '\n' && at_ + 1 == rest_.size())) Fail("text after the object");
    }

    // A linear search. An absent name gets a reference to one shared kMissing field, which stays
    // valid.
    const JsonField& operator[](std::string_view name) const {
        for (const auto& [key, value] : fields_)
            if (key == name) return value;
        static const JsonField missing;
        return missing;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& field : fields_) keys.push_back(field.first);
        return keys;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(std::string(what) + " at " + std::to_string(at_) + ": " + std::string(rest_));
    }
    // Gives '\0' past the end, which nothing here accepts, so running out fails wherever a
    // character was needed.
    char Peek() const { return at_ < rest_.size() ? rest_[at_] : '\0'; }
    void Expect(char ch) {
        if (Peek() != ch) Fail("unexpected character");
        ++at_;
    }
    // JSON's blanks except the newline, so a newline inside the object fails as an unexpected
    // character.
    void Blanks() {
        while (at_ < rest_.size() && (rest_[at_] == ' ' || rest_[at_] == '\t' || rest_[at_] == '\r')) ++at_;
    }
    // "00e9" gives 0xE9, or 233; (ch | 0x20) makes 'A' to 'F' lower case before 'a' is subtracted.
    unsigned Hex4() {
        if (at_ + 4 > rest_.size()) Fail("short \\u escape");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char ch = rest_[at_++];
            if (!std::isxdigit(static_cast<unsigned char>(ch))) Fail("bad \\u escape");
            code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                                                                                               : (ch | 0x20) - 'a' + 10);
        }
        return code;
    }
    // 0xE9 is below 0x800, so it takes two bytes: 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void PutUtf8(std::string& text, unsigned code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Reads from the opening quote through the closing one. Bytes of 0x80 and above are copied
    // unchecked, while a raw control character below 0x20, such as a tab, fails.
    std::string String() {
        Expect('"');
        std::string text;
        for (;;) {
            if (at_ >= rest_.size()) Fail("unterminated string");
            const char ch = rest_[at_++];
            if (ch == '"') return text;
            if (static_cast<unsigned char>(ch) < 0x20) Fail("control character in a string");
            if (ch != '\\') {
                text += ch;
                continue;
            }
            // A backslash ending the line peeks '\0' and falls to "bad escape".
            const char escaped = Peek();
            ++at_;
            switch (escaped) {
            case '"': case '\\': case '/': text += escaped; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': {
                unsigned code = Hex4();
                if (code >= 0xD800 && code < 0xDC00) {
                    Expect('\\');
                    Expect('u');
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low >= 0xE000) Fail("lone surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    Fail("lone surrogate");
                }
                PutUtf8(text, code);
                break;
            }
            default: Fail("bad escape");
            }
        }
    }
    JsonField Value() {
        JsonField field;
        const char ch = Peek();
        if (ch == '"') {
            field.kind = JsonField::Kind::kString;
            field.text = String();
            return field;
        }
        for (const auto& [word, kind] : {std::pair<std::string_view, JsonField::Kind>{"true", JsonField::Kind::kTrue},
                                         {"false", JsonField::Kind::kFalse},
                                         {"null", JsonField::Kind::kNull}}) {
            // Matches a prefix, so "nul" matches no word and fails in the number grammar with "a
            // digit expected".
            if (rest_.substr(at_, word.size()) == word) {
                at_ += word.size();
                field.kind = kind;
                field.text = std::string(word);
                return field;
            }
        }
        // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
        const size_t start = at_;
        auto digits = [&] {
            const size_t from = at_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
            if (at_ == from) Fail("a digit expected");
        };
        if (Peek() == '-') ++at_;
        // A leading zero is taken alone, so in 01 the 1 is left over and the constructor fails on
        // it; 1., .5 and a lone - each fail in digits.
        if (Peek() == '0') ++at_;
        else digits();
        if (Peek() == '.') {
            ++at_;
            digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            digits();
        }
        field.kind = JsonField::Kind::kNumber;
        field.text = std::string(rest_.substr(start, at_ - start));
        field.number = std::strtod(field.text.c_str(), nullptr);
        return field;
    }

    // A view into the caller's line, with at_ the offset of the next unread character.
    std::string_view rest_;
    size_t at_ = 0;
    std::vector<std::pair<std::string, JsonField>> fields_;
};

/*
 * Converts key streams to and from one line of escaped text. EscapeKeys writes a backslash as
 * "\\", Enter as "\r", printable ASCII as itself and every other key as "\x" with two hex digits.
 * ParseKeys reverses this line by line and joins the keys of all lines into one stream. For
 * example, the keys '1', Enter and 27 become 1\r\x1b, and that text reads back as the same three
 * keys.
 */
#include "key_file.h"

#include <cstdio>
#include <sstream>

std::string EscapeKeys(const KeyStream& keys) {
    std::string text;
    for (int key : keys) {
        if (key == '\\') {
            text += "\\\\";
        } else if (key == '\r') {
            text += "\\r";
        } else if (key >= 32 && key < 127) {
            text += static_cast<char>(key);
        } else {
            char escape[8];
            // Masking with 0xff keeps the escape to exactly two hex digits, which is the width
            // ParseKeys expects.
            std::snprintf(escape, sizeof escape, "\\x%02x", key & 0xff);
            text += escape;
        }
    }
    return text;
}

namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<KeyStream> ParseKeys(const std::string& text) {
    KeyStream keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only a '#' in the first column marks a comment; a '#' later in a line is read as a key.
        if (!line.empty() && line[0] == '#') continue;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '\\') {
                // The cast through unsigned char makes bytes 128 to 255 come back as 128 to 255
                // rather than as negative keys.
                keys.push_back(static_cast<unsigned char>(line[i]));
                continue;
            }
            // A backslash at the very end of a line has nothing to escape, so the whole text is
            // refused.
            if (++i >= line.size()) return std::nullopt;
            switch (line[i]) {
            case '\\':
                keys.push_back('\\');
                break;
            case 'r':
                keys.push_back('\r');
                break;
            case 'x': {
                // Both digits must be present and hex: "\x1" or "\xg0" makes the text malformed.
                const int high = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
                const int low = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
                if (high < 0 || low < 0) return std::nullopt;
                // For example, "\x1b" gives 1 * 16 + 11 = 27.
                keys.push_back(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
            }
        }
    }
    return keys;
}

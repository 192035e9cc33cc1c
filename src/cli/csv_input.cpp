/*
 * LineReader keeps a 64 KiB block filled by read and hands out lines from the span between begin_
 * and end_, refilling only when that span is used up; a line past kLongestLine is passed over to
 * its end rather than kept. SplitCsv splits one line into fields, and EscapeControls turns control
 * bytes into \xHH text.
 */
#include "cli/csv_input.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBlock = 64 * 1024;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), block_(kBlock) {}

// Empties the span first, so a failed refill leaves nothing to read; EINTR is retried, while a
// zero read or an error sets ended_ so no later call reads again, and an error keeps its errno.
bool LineReader::Fill() {
    begin_ = end_ = 0;
    if (ended_) return false;
    for (;;) {
        const ssize_t n = ::read(fd_, block_.data(), block_.size());
        if (n > 0) {
            end_ = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno;
        ended_ = true;
        return false;
    }
}

LineReader::Status LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false;
    bool started = false;
    for (;;) {
        // At the end of input a partial last line without a newline is still given as a line, but
        // after a read error it is dropped.
        if (begin_ == end_ && !Fill()) {
            // A line cut by a failing read was not read whole.
            if (error_ != 0) return kError;
            if (!started) return kEnd;
            break;
        }
        started = true;
        const char* start = block_.data() + begin_;
        const size_t available = end_ - begin_;
        const void* newline = std::memchr(start, '\n', available);
        const size_t length = newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - start)
                                                 : available;
        if (!tooLong) {
            // Once the line would pass kLongestLine it is cleared and every later chunk up to its
            // newline is skipped, so no more than kLongestLine bytes are held.
            if (line.size() + length > kLongestLine) {
                tooLong = true;
                line.clear();
            } else {
                line.append(start, length);
            }
        }
        // Steps past the newline too, so the next call starts on the following line.
        begin_ += length + (newline != nullptr ? 1 : 0);
        if (newline != nullptr) break;
    }
    if (tooLong) return kTooLong;
    // Drops the \r of a "\r\n" end; a line passed over as too long never gets here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return kLine;
}

// Always gives at least one field: an empty line gives one empty field, and "a," gives "a" and an
// empty field.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    size_t i = 0;
    for (;;) {
        std::string& field = fields.emplace_back();
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i == line.size()) return false;  // the quote is never closed
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            while (i < line.size() && IsBlank(line[i])) ++i;
            // After the closing quote only blanks may come before the comma or the end of the
            // line.
            if (i < line.size() && line[i] != ',') return false;
        } else {
            // An unquoted field runs to the next comma, with any quotes in it kept as written and
            // its trailing blanks dropped.
            const size_t comma = line.find(',', i);
            const size_t end = comma == std::string_view::npos ? line.size() : comma;
            size_t last = end;
            while (last > i && IsBlank(line[last - 1])) --last;
            field.assign(line.substr(i, last - i));
            i = end;
        }
        if (i == line.size()) return true;
        ++i;  // the comma
    }
}

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes below 0x20 and 0x7F become \xHH, so a tab becomes \x09; bytes from 0x80 up pass
        // through unchanged.
        if (byte < 0x20 || byte == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            escaped += hex;
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

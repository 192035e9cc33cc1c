// Comma-separated input for the batch commands: lines read from a file
// descriptor with a bound on their length, and fields split by the
// standard quoting (a field in double quotes may hold commas, and a
// doubled quote stands for one).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest line taken: a file with no line end (a binary file, a
// device) must not be read whole into memory.
inline constexpr size_t kLongestLine = size_t{1} << 20;

// Lines of a file, a line at a time. Reads what the descriptor has (a
// pipe's rows are taken as they come), never more than a block ahead.
class LineReader {
public:
    enum Status {
        kLine,     // a whole line, without its line end ("\r\n" too)
        kTooLong,  // a line longer than kLongestLine, passed over to its end
        kEnd,      // the input ended
        kError,    // a read failed: error() says why; a line it cut is not given
    };
    // fd: an open descriptor, not closed here.
    explicit LineReader(int fd);
    Status Next(std::string& line);
    int error() const { return error_; }

private:
    bool Fill();
    int fd_;
    std::vector<char> block_;
    size_t begin_ = 0, end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

// Splits a line into fields, blanks around a field dropped. False when a
// quote is left open or text follows a closing quote.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields);

// A byte string as text that cannot break a line or a field: control
// characters become \xHH (JSON output escapes them its own way).
std::string EscapeControls(std::string_view text);

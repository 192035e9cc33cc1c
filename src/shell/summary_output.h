// Summary screens, printing with page headers, rules and footers, and the
// printer configuration and its file.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct OutputConfig;

// Whether a summary's text has a reader: the console draws it, or the
// printer keeps what it is sent. Without one (the batch commands' review)
// no summary is formatted: the SummaryBuffer is left empty and the
// screen's figures are computed all the same.
bool SummaryHasReader();

// Puts a summary composed elsewhere into the SummaryBuffer (truncated to
// fit) as it is, without a pass of the formatter.
void SetSummaryText(std::string_view text);

// Formats a whole summary into the SummaryBuffer (truncated to fit), when
// it has a reader; else empties it.
void FormatSummary(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends printf-style text to `text`, byte for byte as std::vsnprintf
// formats it.
void AppendFormatted(std::string& text, const char* format, std::va_list args);

// Clears the screen, writes the SummaryBuffer in high intensity and asks
// whether to print it: how every section shows its summary. lineCount is
// the number of lines the text takes. Returns as ShowSummary.
int DisplaySummary(std::int16_t lineCount);

// Offers to print the summary just shown. Returns 'Y' after printing,
// otherwise the key that ended the prompt.
int ShowSummary(const char* text, std::int16_t lineCount);

// Closes the open printer page: fills it to its foot and prints the
// identification lines there.
void PrintPageFooter();

// The configuration dialog (menu N).
void ConfigureOutput();

// Reads the configuration file at start-up (and settles its path); the
// defaults stand when there is none or it is not a sound one. Returns the
// one-line notice to show when a file is there but ignored, else "".
std::string ReadConfigFile();

// --- The page arithmetic, as plain functions ---

// Where a summary of lineCount lines goes, given the lines already on the
// open page (0: no page open).
struct SummaryPlacement {
    bool newPage = false;         // a header and a rule come first
    bool closePage = false;       // the open page gets its footer before that
    bool formFeedHeader = false;  // the header begins with a form feed
    int lineCountAfter = 0;       // lines on the page once the summary and its rule are out
};
SummaryPlacement PlaceSummary(int printLineCount, int lineCount, int linesPerPage, int initialFormfeed);

// What the footer sends when room lines are left on the page: lineEnds
// line ends, then the identification lines listed, each after the first
// preceded by a line end.
struct FooterPlan {
    int lineEnds = 0;
    std::vector<int> lines;
};
FooterPlan PlanFooter(int room, int idLineCount);

// --- The configuration file ---

inline constexpr int kConfigFileSize = 356;

// The 356-byte file image of the configuration, integers little-endian.
std::string ConfigToBytes(const OutputConfig& config);

// Takes the bytes of a configuration file into config when they are a
// sound one: exactly 356 bytes, idLineCount 0..5, initialFormfeed 0 or 1,
// linesPerPage 10..255, each line length 0..65 and each line slot
// terminated. Otherwise returns
// false and leaves config as it was.
bool ConfigFromBytes(std::string_view bytes, OutputConfig& config);

// FISCALIO.CFG in $XDG_CONFIG_HOME/fiscalio (~/.config/fiscalio when unset).
std::string ConfigFilePath();

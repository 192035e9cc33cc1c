// Summary screens, printing with page headers, rules and footers, and the
// printer configuration.
#pragma once

#include <cstdint>

// Formats a whole summary into the SummaryBuffer (truncated to fit).
void FormatSummary(const char* format, ...) __attribute__((format(printf, 1, 2)));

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

// Reads the configuration file at start-up; the defaults stand when there
// is none.
void ReadConfigFile();

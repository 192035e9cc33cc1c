// printf-style formatting of the program's texts, as std::vsnprintf does
// it byte for byte (or, for the screens, with whole dollars rounded as the
// tax forms round them), with a quick path for what the texts use: %d,
// %c, %s and fixed-point %f with up to four decimals, with a width and the
// '-' flag. Anything else goes to std::vsnprintf.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

// Writes at most `size` bytes, the terminator included, and returns the
// length of the whole text, as std::vsnprintf does.
int FormatText(char* buffer, std::size_t size, const char* format, std::va_list args);

// The same for the screens and printouts, whose figures without decimals
// are whole dollars: those round as the 1993 forms round, the amount to
// the cent and then 50 cents up (away from zero), where printf rounds a
// half to even (2842.50 is 2843, not 2842). Every other conversion is as
// FormatText writes it. A format the quick path does not know (flags
// other than '-', conversions other than %d %c %s %f) goes to
// std::vsnprintf whole, halves to even: the program's whole-dollar texts
// use none.
int FormatShown(char* buffer, std::size_t size, const char* format, std::va_list args);
int PrintShown(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// A figure in whole units as FormatShown writes it without decimals: to
// the cent, then 50 cents up (2842.50 is 2843; 10.495, whose cents
// printf writes as 10.49, is 10). Not a number stays not a number.
double WholeUnitsAsShown(double value);

// A name from the file system as the screen can show it: a control
// character in a file or folder name would move the cursor.
std::string Printable(const std::string& text);

// A line of text without its trailing blanks.
std::string_view TrimRight(std::string_view line);

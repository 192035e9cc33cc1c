// printf-style formatting of the program's texts, as std::vsnprintf does
// it byte for byte, with a quick path for what the texts use: %d, %c, %s
// and fixed-point %f with up to four decimals, with a width and the '-'
// flag. Anything else goes to std::vsnprintf.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// Writes at most `size` bytes, the terminator included, and returns the
// length of the whole text, as std::vsnprintf does.
int FormatText(char* buffer, std::size_t size, const char* format, std::va_list args);

// A name from the file system as the screen can show it: a control
// character in a file or folder name would move the cursor.
std::string Printable(const std::string& text);

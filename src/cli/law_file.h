// A reform file: a JSON object of the law table's entry names to values,
// which replace 1993's for a batch run. A value is a number for an entry
// of one value, an array of numbers for a list, and for a table (the rate
// brackets) an array of its rows or of all its numbers row by row.
#pragma once

#include <cstddef>
#include <string>

#include "data/tax_year_constants.h"

// The largest reform file read: far above the whole table written out.
inline constexpr size_t kMostLawFileBytes = 1 << 20;

// 1993's law with the file's entries in place; false with the reason
// (naming the entry at fault, or why the file was not read) when the file
// is not taken.
bool ReadLawFile(const std::string& path, TaxLaw& law, std::string& reason);

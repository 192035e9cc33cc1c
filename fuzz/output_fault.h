// The check the batch fuzzer makes of a command's csv output.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "cli/output_columns.h"

// What is wrong with a command's csv output: a line that is no csv, or
// of another width than the header, or a field that is no number (the
// first `named` fields aside). A column of `columns` found by its name in
// the header is checked by its format: a rate that could not be figured
// is written as an empty field. "" when nothing is wrong.
std::string OutputFault(const std::string& output, size_t named, std::span<const OutputColumn> columns = {});

// The command line: the program takes no arguments but the two that every
// console program answers without a terminal, --help and --version.
#pragma once

#include <cstdio>
#include <optional>

// Exit statuses of the command line.
inline constexpr int kExitUsage = 2;

// Answers --help and --version on `out` (status 0, 1 when it cannot be
// written) and refuses anything else with one line and a hint on `err`
// (status 2). Returns nothing when there are no arguments, so that the
// program starts. C streams: <iostream> would construct the standard
// streams, and their locale, at every start of the program.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

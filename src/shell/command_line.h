// The command line: the interview takes no arguments; --help and
// --version answer without a terminal, and the batch commands (handed to
// fiscalio-batch before this is asked) are listed in the help. Written
// with stdio: the interactive program links no standard streams.
#pragma once

#include <cstdio>
#include <optional>

// Exit statuses of the command line.
inline constexpr int kExitUsage = 2;

// Answers --help and --version on `out` (status 0) and refuses anything
// else with one line and a hint on `err` (status 2). Returns nothing when
// there are no arguments, so that the program starts.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// fiscalio-batch --help: its usage and the batch commands, as fiscalio's
// help gives them. Returns the exit status (1 when the output failed).
int WriteBatchHelp(std::FILE* out);

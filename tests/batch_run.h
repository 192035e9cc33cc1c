// A batch command run on two temporary streams, and what it wrote.
#pragma once

#include <cstdio>
#include <string>

#include "cli/checked_output.h"

// What a command wrote on each stream, and its status.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Everything written to a temporary stream; closes it.
inline std::string Drain(std::FILE* file) { return DrainTemporary(file); }

// Runs command(out, err), which returns the exit status.
template <class Command>
Ran RunCommand(Command command) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Ran ran;
    ran.status = command(out, err);
    ran.out = Drain(out);
    ran.err = Drain(err);
    return ran;
}

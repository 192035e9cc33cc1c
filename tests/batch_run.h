// A batch command run on two temporary streams, and what it wrote.
#pragma once

#include <cstdio>
#include <string>

// What a command wrote on each stream, and its status.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Everything written to a temporary stream; closes it.
inline std::string Drain(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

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

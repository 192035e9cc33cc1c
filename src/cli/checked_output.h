// The batch commands' standard output, every write checked: a full disk
// or a failing device is said once on the error stream, with its reason;
// a reader that has gone (a closed pipe) ends the command quietly, as it
// ends any Unix filter. Either way the caller stops at once.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Everything written to a temporary stream, from its start; closes it.
std::string DrainTemporary(std::FILE* file);

class CheckedOutput {
public:
    CheckedOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
    // False once a write has failed (this one or one before).
    bool Put(std::string_view text);
    // Flushes what is buffered; false when it or a write before failed.
    bool Flush();

private:
    bool Failed(int error);
    std::FILE* out_;
    std::FILE* err_;
    bool failed_ = false;
};

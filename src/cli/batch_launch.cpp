#include "cli/batch_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#ifndef FISCALIO_BATCH_INSTALLED
#define FISCALIO_BATCH_INSTALLED "/usr/local/bin/fiscalio-batch"
#endif

bool IsBatchCommand(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (std::string_view command : {"--summary", "--compare", "--sweep", "--taxsim"})
            if (arg == command || (arg.starts_with(command) && arg[command.size()] == '=')) return true;
    }
    return false;
}

int RunBatchCommand(char** argv) {
    std::string beside;
    int besideError = ENOENT;
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        beside.assign(self, static_cast<size_t>(length));
        beside.erase(beside.rfind('/') + 1);
        beside += "fiscalio-batch";
        ::execv(beside.c_str(), argv);
        besideError = errno;
    }
    // The one beside the program is the one meant: when it is there but
    // cannot run, say so rather than try the installed one.
    if (besideError == ENOENT) ::execv(FISCALIO_BATCH_INSTALLED, argv);
    const int error = besideError != ENOENT ? besideError : errno;
    const char* tried = besideError != ENOENT ? beside.c_str() : FISCALIO_BATCH_INSTALLED;
    // make run builds the interactive program alone: say how to get the
    // batch program rather than only that it is missing.
    if (error == ENOENT)
        std::fprintf(stderr,
                     "fiscalio: the commands without the keyboard are in fiscalio-batch, which is not built:\n"
                     "run 'make batch' in the source tree (or 'make install'); looked for %s and %s\n",
                     beside.empty() ? FISCALIO_BATCH_INSTALLED : beside.c_str(), FISCALIO_BATCH_INSTALLED);
    else if (error == EACCES)
        std::fprintf(stderr, "fiscalio: %s is there but not executable (%s)\n", tried, std::strerror(error));
    else
        std::fprintf(stderr, "fiscalio: cannot run %s: %s\n", tried, std::strerror(error));
    return 1;
}

// Fiscalio: an estimator and planner of the 1993 federal income tax.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal.h"
#include "shell/command_line.h"
#include "shell/menu.h"
#include "shell/program_state.h"

int main(int argc, char** argv) {
    // --help and --version answer without a terminal.
    if (const std::optional<int> status = HandleCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    if (!Terminal::InstallSignalHandlers()) {
        std::fprintf(stderr, "Signal Failed: %s\n", std::strerror(errno));
        return 1;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "fiscalio: runs in an interactive terminal only\n");
        return 1;
    }
    RealClock clock;
    SpoolPrinter printer;
    Terminal terminal;
    ResetProgram(terminal, clock, printer);
    terminal.SetScreen(&Con().screen());
    terminal.Start();
    int status = MainMenu();
    Terminal::Restore();
    return status;
}

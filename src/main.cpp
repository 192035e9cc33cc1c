// Fiscalio: an estimator and planner of the 1993 federal income tax.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal.h"
#include "shell/menu.h"
#include "shell/program_state.h"

int main() {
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

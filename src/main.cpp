// Fiscalio: an estimator and planner of the 1993 federal income tax.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/batch_launch.h"
#include "menu_actions.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "shell/command_line.h"
#include "shell/emergency_copy.h"
#include "shell/menu.h"
#include "shell/program_state.h"

namespace {

// The last wish when a signal or a lost terminal ends the program: an
// unsaved return goes to the emergency copy, and the restored terminal
// (when there still is one) says where.
void KeepUnsavedReturnAndSay() {
    const EmergencyCopy copy = KeepUnsavedReturn();
    switch (copy.outcome) {
    case EmergencyCopy::kNothingToKeep:
        break;
    case EmergencyCopy::kKept:
        std::fprintf(stderr, "fiscalio: the unsaved return was kept in %s\n", copy.path.c_str());
        break;
    case EmergencyCopy::kFailed:
        std::fprintf(stderr, "fiscalio: the unsaved return could not be kept in %s: %s\n", copy.path.c_str(),
                     copy.reason.c_str());
        break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The commands without the keyboard are another program's.
    if (IsBatchCommand(argc, argv)) return RunBatchCommand(argv);
    // --help and --version answer without a terminal.
    if (const std::optional<int> status = HandleCommandLine(argc, argv, stdout, stderr)) return *status;
    if (!InstallSignalHandlers()) {
        std::fprintf(stderr, "Signal Failed: %s\n", std::strerror(errno));
        return 1;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "fiscalio: runs in an interactive terminal only\n");
        return 1;
    }
    std::string reason;
    if (!Terminal::Usable(reason)) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return 1;
    }
    RealClock clock;
    SpoolPrinter printer;
    Terminal terminal;
    ResetProgram(terminal, clock, printer);
    terminal.SetScreen(&Con().screen());
    SetLastWish(KeepUnsavedReturnAndSay);
    if (!terminal.Start()) {
        std::fprintf(stderr, "fiscalio: cannot take over the terminal\n");
        return 1;
    }
    InstallMenuActions();
    int status = MainMenu();
    Terminal::Restore();
    return status;
}

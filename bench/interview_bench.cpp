// CPU per whole interview on the scripted console: program start through
// menu Q of a married couple's return until the program waits at the
// menu again. Prints the median and the fastest of many runs; each run's
// total tax is checked so that no run can be skipped or cut short.
//
//   fiscalio_interview_bench [RUNS]
//
// Under valgrind --tool=callgrind --toggle-collect=CountedInterview only
// the last run is counted, which gives a repeatable instruction count.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "married_couple_keys.h"
#include "platform/scripted_keys.h"
#include "menu_actions.h"
#include "shell/menu.h"
#include "shell/program_state.h"

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The script's keys; the moment the program asks for one more, the
// interview is over and the clock stops before the unwinding.
class TimedKeys : public ScriptedKeys {
public:
    int ReadKey() override {
        if (Remaining() == 0) finished = CpuSeconds();
        return ScriptedKeys::ReadKey();
    }
    double finished = 0;
};

// One interview; its CPU seconds, or a negative number when the return
// did not come out as it should.
double RunInterview() {
    TimedKeys keys;
    for (std::string_view k : kMarriedCoupleKeys) keys.Type(k);
    RecordingClock clock;
    MemoryPrinter printer;
    ResetProgram(keys, clock, printer);
    InstallMenuActions();
    double started = CpuSeconds();
    try {
        MainMenu();
        return -1;  // the program ended instead of waiting at the menu
    } catch (const ScriptExhausted&) {
    }
    if (std::fabs(Rec().totalTax - kMarriedCoupleTotalTax) > 1e-4) return -1;
    return keys.finished - started;
}

__attribute__((noinline)) double CountedInterview() { return RunInterview(); }

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (runs < 1) runs = 1;
    char pattern[] = "/tmp/fiscalio-bench-XXXXXX";
    std::string folder = ::mkdtemp(pattern);
    ::setenv("FSCOWD", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);

    std::vector<double> times;
    bool wrong = false;
    for (int i = 0; i < runs; ++i) {
        double seconds = i + 1 == runs ? CountedInterview() : RunInterview();
        if (seconds < 0) wrong = true;
        times.push_back(seconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (wrong) {
        std::fprintf(stderr, "interview: the return did not come out with a total tax of %.2f\n",
                     kMarriedCoupleTotalTax);
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("interview CPU per whole menu Q session: median %.1f us, fastest %.1f us (%d runs, total tax %.2f)\n",
                times[times.size() / 2] * 1e6, times.front() * 1e6, runs, Rec().totalTax);
    return 0;
}

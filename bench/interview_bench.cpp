// CPU per whole interview on the scripted console: program start through
// menu Q of a married couple's return until the program waits at the
// menu again. Prints the median and the fastest of many runs; each run's
// total tax is checked so that no run can be skipped or cut short.
//
//   fiscalio_interview_bench [RUNS]
//
// Under valgrind --tool=callgrind --toggle-collect=CountedInterview only
// the last run is counted, which gives a repeatable instruction count;
// under --collect-atstart=no, only its session, from the first key to the
// last, as the clock counts it.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "married_couple_keys.h"
#include "platform/scripted_keys.h"
#include "menu_actions.h"
#include "shell/menu.h"
#include "shell/program_state.h"

namespace {

// Starts or stops callgrind's count (nothing outside callgrind).
void SessionCount() {
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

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
        if (Remaining() == 0 && finished == 0) {
            finished = CpuSeconds();
            if (counted) SessionCount();
        }
        return ScriptedKeys::ReadKey();
    }
    double finished = 0;
    bool counted = false;
};

// One interview; its CPU seconds, or a negative number when the return
// did not come out as it should. The counted run is also the session that
// callgrind counts, under --collect-atstart=no, over the same stretch as
// the clock: not the reset before it nor the unwinding of the script's
// end after it.
double RunInterview(bool counted = false) {
    TimedKeys keys;
    keys.counted = counted;
    for (std::string_view k : kMarriedCoupleKeys) keys.Type(k);
    RecordingClock clock;
    MemoryPrinter printer;
    ResetProgram(keys, clock, printer);
    InstallMenuActions();
    double started = CpuSeconds();
    if (counted) SessionCount();
    try {
        MainMenu();
        return -1;  // the program ended instead of waiting at the menu
    } catch (const ScriptExhausted&) {
    }
    if (std::fabs(Rec().totalTax - kMarriedCoupleTotalTax) > 1e-4) return -1;
    return keys.finished - started;
}

__attribute__((noinline)) double CountedInterview() { return RunInterview(true); }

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

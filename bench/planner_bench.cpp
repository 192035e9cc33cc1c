// CPU of the planner's figures on the married couple of the interview
// benchmark, each the whole return run again on copies: the three
// marginal rates of the interest rate equivalency screen and --summary
// (four runs: the return and $100 more of each kind), and menu G's
// picture of eighty points (160 runs) drawn. Median and fastest
// of many runs; each run's figures are checked.
//
//   fiscalio_planner_bench [RUNS]
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "estimator/next_dollar.h"
#include "estimator/tax_picture.h"
#include "married_couple_keys.h"
#include "menu_actions.h"
#include "platform/scripted_keys.h"
#include "shell/menu.h"
#include "shell/program_state.h"

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Median and fastest, in microseconds.
void Report(const char* what, std::vector<double> times, const char* goal) {
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f us, fastest %.1f us (%zu runs; goal %s)\n", what, times[times.size() / 2] * 1e6,
                times.front() * 1e6, times.size(), goal);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    if (runs < 1) runs = 1;
    char pattern[] = "/tmp/fiscalio-bench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    ::setenv("FSCOWD", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ScriptedKeys keys;
    for (std::string_view k : kMarriedCoupleKeys) keys.Type(k);
    RecordingClock clock;
    MemoryPrinter printer;
    ResetProgram(keys, clock, printer);
    InstallMenuActions();
    try {
        MainMenu();
    } catch (const ScriptExhausted&) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (std::fabs(Rec().totalTax - kMarriedCoupleTotalTax) > 1e-4) {
        std::fprintf(stderr, "planner: the interview did not come out with a total tax of %.2f\n",
                     kMarriedCoupleTotalTax);
        return 1;
    }
    std::vector<double> rates;
    for (int i = 0; i < runs; ++i) {
        const double started = CpuSeconds();
        const NextDollar next = FigureMarginalRates();
        rates.push_back(CpuSeconds() - started);
        if (!next.figured || next.interest.dollars != 28) {
            std::fprintf(stderr, "planner: the next $100 of interest did not cost $28\n");
            return 1;
        }
    }
    Report("planner: the three marginal rates", rates, "1 ms");
    // Menu G's picture: its 80 points (two runs each) and the drawing.
    std::vector<double> picture;
    const double top = DefaultSweepTop(Rec());
    for (int i = 0; i < runs; ++i) {
        const double started = CpuSeconds();
        const std::vector<SweepPoint> points = SweepWages(0, top, top / (kPicturePoints - 1));
        const std::string text = PictureText(points, points[points.size() / 2]);
        picture.push_back(CpuSeconds() - started);
        if (points.size() != kPicturePoints || text.empty()) {
            std::fprintf(stderr, "planner: the picture did not take %d points\n", kPicturePoints);
            return 1;
        }
    }
    Report("planner: eighty points of the picture", picture, "10 ms");
    return 0;
}

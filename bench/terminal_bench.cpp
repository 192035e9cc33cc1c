// What the program costs a real terminal: it runs the built program on a
// pseudo-terminal of 80x25 (TERM=xterm-256color unless BENCH_TERM says
// otherwise), types a whole session key by key, each once the program
// waits for it, and counts the bytes it writes, with colour and with
// NO_COLOR; then times the start-up to the first frame.
//
//   fiscalio_terminal_bench PROGRAM [STARTS]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "married_couple_keys.h"

namespace {

// The benchmark's own folder, removed on every way out.
std::string benchFolder;

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Child {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

Child Start(const char* program, const std::string& folder, bool colour) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    Child child;
    child.pid = forkpty(&child.master, nullptr, nullptr, &size);
    if (child.pid < 0) {
        std::perror("forkpty");
        std::exit(1);
    }
    if (child.pid == 0) {
        const char* term = std::getenv("BENCH_TERM");
        ::setenv("TERM", term != nullptr ? term : "xterm-256color", 1);
        if (colour)
            ::unsetenv("NO_COLOR");
        else
            ::setenv("NO_COLOR", "1", 1);
        ::setenv("FSCOWD", folder.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        if (::chdir(folder.c_str()) != 0) _exit(126);
        ::execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Reads what the program writes for up to `ms` milliseconds; false when
// nothing came.
bool Drain(Child& child, int ms) {
    pollfd fd{child.master, POLLIN, 0};
    if (::poll(&fd, 1, ms) <= 0) return false;
    char buffer[4096];
    ssize_t n = ::read(child.master, buffer, sizeof buffer);
    if (n <= 0) return false;
    child.output.append(buffer, static_cast<size_t>(n));
    return true;
}

// True while the program sleeps waiting for its standard input, that is
// when it has drawn everything and waits for a key: in a read of it, or
// in the poll with which the key read times out to look for signals.
bool WaitsForKey(pid_t pid) {
    std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'S') return false;
    std::string call = ReadText("/proc/" + std::to_string(pid) + "/syscall");
    return call.rfind("0 0x0 ", 0) == 0       // read(0, ...)
           || call.rfind("7 ", 0) == 0        // poll(...)
           || call.rfind("271 ", 0) == 0      // ppoll(...)
           || call.rfind("23 ", 0) == 0       // select(...)
           || call.rfind("270 ", 0) == 0;     // pselect6(...)
}

void AwaitKeyRead(Child& child) {
    double deadline = Now() + 30;
    for (;;) {
        while (Drain(child, 5)) {
        }
        if (WaitsForKey(child.pid)) break;
        int status = 0;
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid || Now() > deadline) {
            std::fprintf(stderr, "terminal: the program stopped answering\n");
            std::exit(1);
        }
    }
    // What it wrote just before the read may still be on its way.
    while (Drain(child, 50)) {
    }
}

struct SessionFigures {
    size_t bytes = 0;
    size_t echoBytes = 0;  // median over the keys that echo a digit
    double cpuSeconds = 0;
    long peakKilobytes = 0;
};

SessionFigures Session(const char* program, const std::string& folder, bool colour) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Child child = Start(program, folder, colour);
    AwaitKeyRead(child);
    std::vector<size_t> echoes;
    for (std::string_view keys : kMarriedCoupleKeys)
        for (char key : keys) {
            size_t before = child.output.size();
            if (::write(child.master, &key, 1) != 1) {
                std::perror("write");
                std::exit(1);
            }
            AwaitKeyRead(child);
            if (key >= '0' && key <= '9') echoes.push_back(child.output.size() - before);
        }
    SessionFigures figures;
    figures.bytes = child.output.size();
    if (child.output.find("TAX DUE") == std::string::npos) {
        std::fprintf(stderr, "terminal: the session did not reach the tax summary\n");
        std::exit(1);
    }
    std::sort(echoes.begin(), echoes.end());
    figures.echoBytes = echoes.empty() ? 0 : echoes[echoes.size() / 2];
    ::kill(child.pid, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child.pid, &status, 0, &usage);
    figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    figures.peakKilobytes = usage.ru_maxrss;
    ::close(child.master);
    return figures;
}

// Seconds from the start of the program until the banner has arrived.
double FirstFrame(const char* program, const std::string& folder) {
    double started = Now();
    Child child = Start(program, folder, true);
    while (child.output.find("Fiscalio (tm) v") == std::string::npos) {
        if (!Drain(child, 5000)) {
            std::fprintf(stderr, "terminal: no banner\n");
            std::exit(1);
        }
    }
    double seconds = Now() - started;
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, nullptr, 0);
    ::close(child.master);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [STARTS]\n", argv[0]);
        return 2;
    }
    // The program runs in a folder of its own: its path must not be relative.
    char* resolved = ::realpath(argv[1], nullptr);
    if (resolved == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    const char* program = resolved;
    int starts = argc > 2 ? std::atoi(argv[2]) : 21;
    if (starts < 1) starts = 1;
    char pattern[] = "/tmp/fiscalio-bench-XXXXXX";
    std::string folder = ::mkdtemp(pattern);
    benchFolder = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(benchFolder, ignored);
    });

    SessionFigures colour = Session(program, folder, true);
    SessionFigures plain = Session(program, folder, false);
    std::printf("terminal bytes for the whole session: %zu with colour, %zu with NO_COLOR, ratio %.3f\n",
                colour.bytes, plain.bytes, static_cast<double>(colour.bytes) / static_cast<double>(plain.bytes));
    std::printf("terminal bytes for one echoed digit: %zu with colour, %zu with NO_COLOR\n", colour.echoBytes,
                plain.echoBytes);
    std::printf("program CPU for the whole session on the terminal: %.1f ms with colour, %.1f ms with NO_COLOR\n",
                colour.cpuSeconds * 1e3, plain.cpuSeconds * 1e3);
    std::printf("program peak resident memory over the session: %.2f MB with colour\n",
                static_cast<double>(colour.peakKilobytes) / 1024.0);

    std::vector<double> times;
    for (int i = 0; i < starts; ++i) times.push_back(FirstFrame(program, folder));
    std::sort(times.begin(), times.end());
    std::printf("start-up to the first frame: median %.2f ms, fastest %.2f ms (%d starts)\n",
                times[times.size() / 2] * 1e3, times.front() * 1e3, starts);
    return 0;
}

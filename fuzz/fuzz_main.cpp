// fiscalio_fuzz: random key streams on the scripted console.
//
//   fiscalio_fuzz [--seconds N] [--seed N] [--findings DIR] [--max-keys N] [--key-timeout N]
//       Runs random key streams for N seconds (default 60), each in a child
//       process with a watchdog (a program that reads no key for the key
//       timeout, default 10 seconds, hangs), checking the program's state
//       after every key. A failure (a check that fails, a crash or sanitizer report, a
//       hang) is shrunk to a short key stream that still fails the same way
//       and written to DIR as a replayable key file. Exit status 1 when
//       anything was found.
//   fiscalio_fuzz --batch [--seconds N] [--seed N] [--findings DIR]
//       Mutated TAXSIM rows and data files through --taxsim and --summary
//       instead of keys (see batch_fuzz.h).
//   fiscalio_fuzz --replay FILE|FOLDER
//       Runs the keys of a key file in this process and says how it ends;
//       under a debugger or the sanitizers it shows the fault directly. A
//       folder replays each of its .keys files (fuzz/regressions, with
//       every test run). Exit status 1 when a check failed.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "batch_fuzz.h"
#include "fuzz_session.h"
#include "key_file.h"
#include "platform/keys.h"
#include "shell/program_state.h"

namespace fs = std::filesystem;
using Timer = std::chrono::steady_clock;

namespace {

// ---- Options -------------------------------------------------------------

struct Options {
    double seconds = 60;
    unsigned long seed = 0;  // 0: from the clock
    std::string findings = "fuzz-findings";
    size_t maxKeys = 2500;
    unsigned keyTimeout = 10;  // seconds the program may take between two key reads
    std::string replay;
    bool batch = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--seconds" && (v = value())) {
            o.seconds = std::atof(v);
        } else if (arg == "--seed" && (v = value())) {
            o.seed = std::strtoul(v, nullptr, 10);
        } else if (arg == "--findings" && (v = value())) {
            o.findings = v;
        } else if (arg == "--max-keys" && (v = value())) {
            o.maxKeys = std::strtoul(v, nullptr, 10);
        } else if (arg == "--key-timeout" && (v = value())) {
            o.keyTimeout = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (arg == "--batch") {
            o.batch = true;
        } else if (arg == "--replay" && (v = value())) {
            o.replay = v;
        } else {
            std::fprintf(stderr, "usage: fiscalio_fuzz [--batch] [--seconds N] [--seed N] [--findings DIR] "
                                 "[--max-keys N] [--key-timeout N] | --replay FILE\n");
            return false;
        }
    }
    return true;
}

// ---- Key streams -----------------------------------------------------------

// Random keys, weighted towards the ones the program answers to, in short
// runs that look like what a user types: amounts and counts with their
// Enter, yes and no, navigation, menu letters, and now and then any byte.
class KeyGenerator {
public:
    explicit KeyGenerator(unsigned long seed) : rng_(seed) {}

    KeyStream Stream(size_t maxKeys) {
        KeyStream keys;
        const size_t length = Pick(20, maxKeys);
        while (keys.size() < length) AddToken(keys);
        keys.resize(length);
        return keys;
    }

private:
    size_t Pick(size_t lo, size_t hi) { return std::uniform_int_distribution<size_t>(lo, hi)(rng_); }
    bool Chance(int percent) { return static_cast<int>(Pick(0, 99)) < percent; }
    char OneOf(const char* chars) { return chars[Pick(0, std::strlen(chars) - 1)]; }

    void AddNumber(KeyStream& keys) {
        if (Chance(15)) keys.push_back('-');
        const size_t digits = Chance(70) ? Pick(1, 5) : Pick(6, 14);
        for (size_t i = 0; i < digits; ++i) {
            keys.push_back('0' + static_cast<int>(Pick(0, 9)));
            if (Chance(5)) keys.push_back(OneOf(",.e x"));
        }
        if (Chance(20)) {
            keys.push_back('.');
            for (size_t i = Pick(0, 3); i > 0; --i) keys.push_back('0' + static_cast<int>(Pick(0, 9)));
        }
        keys.push_back(kKeyEnter);
    }

    void AddToken(KeyStream& keys) {
        const int roll = static_cast<int>(Pick(0, 999));
        if (roll < 260) {
            keys.push_back(kKeyEnter);
        } else if (roll < 440) {
            AddNumber(keys);
        } else if (roll < 600) {
            keys.push_back(OneOf("YNyn"));
        } else if (roll < 650) {
            keys.push_back('B');
        } else if (roll < 680) {
            keys.push_back('M');
        } else if (roll < 700) {
            keys.push_back('?');
        } else if (roll < 705) {
            // Esc and X at the menu end the program, and with it the run:
            // rare, so that runs go deep.
            keys.push_back(kKeyEsc);
        } else if (roll < 833) {
            keys.push_back(OneOf("ADFHILNPQSTadfq"));
        } else if (roll < 834) {
            keys.push_back('X');
        } else if (roll < 860) {
            keys.push_back(kKeyBackspace);
        } else if (roll < 875) {
            keys.push_back(kKeyExtended);
            keys.push_back(Chance(60) ? kScanLeftArrow : static_cast<int>(Pick(0, 255)));
        } else if (roll < 935) {
            keys.push_back(static_cast<int>(Pick(1, 255)));
        } else {
            // A file name or an identification line.
            for (size_t i = Pick(1, 14); i > 0; --i) keys.push_back(OneOf("ABCDEFGHIJKLMNOPQRSTUVWYZabc.0123456789"));
            keys.push_back(kKeyEnter);
        }
    }

    std::mt19937_64 rng_;
};

// ---- One run in a child process -----------------------------------------

struct RunResult {
    bool failed = false;
    std::string kind;    // "check", "crash", "hang"
    std::string detail;  // what failed, as reported
    size_t keysRead = 0;
    bool left = false;  // the program ended before the keys did
    // What makes two failures the same one: the kind and the place.
    std::string Signature() const { return kind + ": " + Place(detail); }

    static std::string Place(const std::string& detail) {
        std::string place = detail;
        for (const char* cut : {" (after key", " is ", " holds "})
            if (size_t at = place.find(cut); at != std::string::npos) place.resize(at);
        return place;
    }
};

// The line of a sanitizer report or a terminate message that names the
// fault; the whole first line otherwise.
std::string FaultLine(const std::string& output) {
    std::istringstream lines(output);
    std::string line, first;
    while (std::getline(lines, line)) {
        if (first.empty() && !line.empty()) first = line;
        for (const char* mark : {"runtime error:", "SUMMARY:", "terminate called", "what():"})
            if (line.find(mark) != std::string::npos) return line;
    }
    return first;
}

class Runner {
public:
    Runner(const Options& options, const std::string& workFolder) : options_(options), work_(workFolder) {
        void* shared = ::mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            std::perror("mmap");
            std::exit(2);
        }
        keysRead_ = static_cast<volatile size_t*>(shared);
    }

    RunResult Run(const KeyStream& keys) {
        ++runs_;
        const std::string folder = work_ + "/run";
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::create_directories(folder + "/config", ignored);
        PrepareFolder(folder);
        const std::string report = work_ + "/report.txt";
        *keysRead_ = 0;
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            std::exit(2);
        }
        if (child == 0) RunChild(keys, folder, report);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        RunResult result;
        result.keysRead = *keysRead_;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kLeftStatus)) {
            result.left = WEXITSTATUS(status) == kLeftStatus;
            return result;
        }
        result.failed = true;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCheckStatus) {
            result.kind = "check";
            std::getline(text, result.detail);
        } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
            result.kind = "hang";
            result.detail = "no key read for " + std::to_string(options_.keyTimeout) + " seconds";
        } else {
            result.kind = "crash";
            result.detail = FaultLine(text.str());
            if (result.detail.empty())
                result.detail = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                    : "exit status " + std::to_string(WEXITSTATUS(status));
        }
        return result;
    }

    size_t runs() const { return runs_; }

private:
    static constexpr int kCheckStatus = 3;
    static constexpr int kLeftStatus = 4;

    [[noreturn]] void RunChild(const KeyStream& keys, const std::string& folder, const std::string& report) {
        // Files the program writes stay in the run's folder; its reports
        // and the sanitizers' go to the report file.
        if (::chdir(folder.c_str()) != 0) ::_exit(2);
        ::setenv("FSCOWD", folder.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        const int fd = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        // The watchdog: a program that reads no key for this long is stuck.
        ::signal(SIGALRM, SIG_DFL);
        const SessionEnd end = RunSession(keys, keysRead_, options_.keyTimeout);
        if (end.kind == SessionEnd::kFault) {
            std::fprintf(stderr, "%s\n", end.detail.c_str());
            std::fflush(stderr);
            ::_exit(kCheckStatus);
        }
        ::_exit(end.kind == SessionEnd::kLeft ? kLeftStatus : 0);
    }

    const Options& options_;
    std::string work_;
    volatile size_t* keysRead_ = nullptr;
    size_t runs_ = 0;
};

// ---- Shrinking -----------------------------------------------------------

// Cuts the keys down while the run fails the same way: first to the keys
// read before the failure, then by taking out ever smaller pieces.
KeyStream Shrink(Runner& runner, KeyStream keys, const RunResult& found, Timer::time_point deadline) {
    const std::string signature = found.Signature();
    auto stillFails = [&](const KeyStream& candidate, size_t& keysRead) {
        const RunResult r = runner.Run(candidate);
        keysRead = r.keysRead;
        return r.failed && r.Signature() == signature;
    };
    auto cutToRead = [](KeyStream& k, size_t keysRead) {
        if (keysRead > 0 && keysRead < k.size()) k.resize(keysRead);
    };
    cutToRead(keys, found.keysRead);
    for (size_t chunk = keys.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t at = 0; at < keys.size() && Timer::now() < deadline;) {
            KeyStream candidate(keys.begin(), keys.begin() + static_cast<long>(at));
            candidate.insert(candidate.end(), keys.begin() + static_cast<long>(std::min(keys.size(), at + chunk)),
                             keys.end());
            size_t keysRead = 0;
            if (!candidate.empty() && stillFails(candidate, keysRead)) {
                keys = candidate;
                cutToRead(keys, keysRead);
            } else {
                at += chunk;
            }
        }
        if (Timer::now() >= deadline) break;
    }
    return keys;
}

std::string SaveFinding(const Options& o, const RunResult& result, const KeyStream& keys, unsigned long seed) {
    std::error_code ignored;
    fs::create_directories(o.findings, ignored);
    const size_t id = std::hash<std::string>{}(result.Signature());
    char name[64];
    std::snprintf(name, sizeof name, "%s-%016zx.keys", result.kind.c_str(), id);
    const std::string path = (fs::path(o.findings) / name).string();
    std::ofstream out(path);
    out << "# " << result.kind << ": " << result.detail << "\n";
    out << "# found with --seed " << seed << "; replay with: fiscalio_fuzz --replay " << path << "\n";
    out << EscapeKeys(keys) << "\n";
    return path;
}

// Replays one key file in a fresh folder; the screen at the end is shown
// when asked for or when the run found a fault. 1 for a fault.
int ReplayFile(const std::string& path, bool showScreen) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto keys = ParseKeys(text.str());
    if (!keys) {
        std::fprintf(stderr, "%s: a malformed escape\n", path.c_str());
        return 2;
    }
    // The run's folder as the fuzzer makes it, as working directory.
    char pattern[] = "/tmp/fiscalio-replay-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string folder = pattern;
    fs::create_directories(folder + "/config");
    PrepareFolder(folder);
    if (::chdir(folder.c_str()) != 0) std::perror("chdir");
    ::setenv("FSCOWD", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    const SessionEnd end = RunSession(*keys, nullptr);
    if (showScreen || end.kind == SessionEnd::kFault)
        std::printf("%s: the screen at the end (folder %s):\n%s\n", path.c_str(), folder.c_str(),
                    Con().screen().Text().c_str());
    switch (end.kind) {
    case SessionEnd::kFault:
        std::printf("%s: fault: %s\n", path.c_str(), end.detail.c_str());
        return 1;
    case SessionEnd::kLeft:
        std::printf("%s: the program ended after %zu keys; no fault\n", path.c_str(), keys->size());
        break;
    case SessionEnd::kKeysUsedUp:
        std::printf("%s: all %zu keys read; no fault\n", path.c_str(), keys->size());
        break;
    }
    if (!showScreen) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return 0;
}

// A key file, or every .keys file of a folder (the kept findings, as
// regression tests).
int Replay(const std::string& path) {
    if (!fs::is_directory(path)) return ReplayFile(path, true);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(path))
        if (entry.path().extension() == ".keys") files.push_back(fs::absolute(entry.path()).string());
    std::sort(files.begin(), files.end());
    int status = 0;
    for (const std::string& file : files) status = std::max(status, ReplayFile(file, false));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.replay.empty()) return Replay(options.replay);

    const unsigned long seed =
        options.seed != 0 ? options.seed
                          : static_cast<unsigned long>(Timer::now().time_since_epoch().count()) ^ ::getpid();
    if (options.batch) return FuzzBatch(options.seconds, seed, options.findings);
    char pattern[] = "/tmp/fiscalio-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string work = pattern;
    Runner runner(options, work);
    KeyGenerator generator(seed);
    const auto start = Timer::now();
    const auto deadline = start + std::chrono::milliseconds(static_cast<long>(options.seconds * 1000));
    std::set<std::string> seen;
    size_t keysRun = 0, streams = 0, left = 0;
    std::printf("fiscalio_fuzz: seed %lu, %.0f seconds\n", seed, options.seconds);
    std::fflush(stdout);
    while (Timer::now() < deadline) {
        const KeyStream keys = generator.Stream(options.maxKeys);
        const RunResult result = runner.Run(keys);
        ++streams;
        keysRun += result.keysRead;
        left += result.left;
        if (!result.failed || !seen.insert(result.Signature()).second) continue;
        std::printf("found %s: %s\n  shrinking %zu keys...\n", result.kind.c_str(), result.detail.c_str(),
                    result.keysRead);
        std::fflush(stdout);
        // Shrinking gets its own minute beyond the run's time if need be.
        const KeyStream shrunk = Shrink(runner, keys, result, Timer::now() + std::chrono::seconds(60));
        const std::string path = SaveFinding(options, result, shrunk, seed);
        std::printf("  %zu keys: %s\n", shrunk.size(), path.c_str());
        std::fflush(stdout);
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    const double elapsed = std::chrono::duration<double>(Timer::now() - start).count();
    std::printf("fiscalio_fuzz: %zu streams (%zu left the program), %zu keys in %.0f s; %zu finding%s\n", streams,
                left, keysRun, elapsed, seen.size(), seen.size() == 1 ? "" : "s");
    return seen.empty() ? 0 : 1;
}

#include "platform/signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Signals that ask the program to end: Ctrl-C, Ctrl-\, kill, hang-up.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Every other signal whose default action ends the program: the faults,
// and those another program may send (the real-time signals, from
// SIGRTMIN to SIGRTMAX, too). Sent by another program, each is a request
// to end like SIGTERM; raised by the program's own fault or abort, the
// program cannot go on.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,    SIGABRT, SIGSYS, SIGTRAP,
                                 SIGPIPE, SIGUSR1,   SIGUSR2, SIGXCPU,   SIGVTALRM, SIGPROF,
                                 SIGSTKFLT, SIGPWR, SIGIO};

// How long a noted end signal may wait for the program to reach a key
// read or pause, and how long the last wish may take there.
constexpr unsigned kGraceSeconds = 5;
constexpr unsigned kLastWishSeconds = 10;

volatile sig_atomic_t pendingSignal = 0;

// The async-signal-safe restore: prepared bytes and modes, armed while
// the program has the terminal.
volatile sig_atomic_t restoreArmed = 0;
char restoreEscapes[1024];
size_t restoreLength = 0;
termios restoreModes{};

void (*lastWish)() = nullptr;
void (*terminalRestore)() = nullptr;

// The course each fatal signal had before the program's handler.
struct sigaction previousFatal[NSIG];

// Only write(2) and tcsetattr(3): both async-signal-safe.
void RestoreInSignal() {
    if (!restoreArmed) return;
    restoreArmed = 0;
    const char* bytes = restoreEscapes;
    size_t left = restoreLength;
    while (left > 0) {
        ssize_t n = ::write(STDOUT_FILENO, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes += n;
        left -= static_cast<size_t>(n);
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &restoreModes);
}

// Ends the program by the signal's default action, so that the shell sees
// the status it expects (130 for Ctrl-C, 131 for Ctrl-\, ...).
[[noreturn]] void EndBySignal(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::_exit(128 + signal);
}

void OnEndSignal(int signal) {
    // A second request while the first waits changes nothing: the grace
    // period of the first still ends the program.
    if (pendingSignal != 0) return;
    const int saved = errno;
    pendingSignal = signal;
    ::alarm(kGraceSeconds);
    errno = saved;
}

// The program did not reach a key read or pause in time: it may be stuck,
// or in the middle of changing its data. End it without the last wish.
void OnAlarm(int) {
    const int signal = pendingSignal != 0 ? pendingSignal : SIGALRM;
    RestoreInSignal();
    EndBySignal(signal);
}

// Whether the signal is a fault of the instruction that raised it, which
// comes back when that instruction runs again.
bool FaultOfTheInstruction(int signal, const siginfo_t* info) {
    const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL ||
                       signal == SIGTRAP || signal == SIGSYS;
    // Sent by kill, raise or abort, a signal has a code of 0 or less.
    return fault && info != nullptr && info->si_code > 0;
}

// Whether another program sent the signal (kill, sigqueue): a request to
// end, not a fault of this one.
bool SentByAnotherProgram(const siginfo_t* info) {
    return info != nullptr && info->si_code <= 0 && info->si_pid != ::getpid();
}

// Sent by another program, the signal is noted as a request to end (the
// terminal restored and the return kept where the program can act).
// Otherwise restores the terminal, then lets the signal take the course it
// had before the program's handler: the default action, or a sanitizer's
// report of the fault.
void OnFatalSignal(int signal, siginfo_t* info, void*) {
    if (SentByAnotherProgram(info)) {
        OnEndSignal(signal);
        return;
    }
    RestoreInSignal();
    ::sigaction(signal, &previousFatal[signal], nullptr);
    if (!FaultOfTheInstruction(signal, info)) ::raise(signal);
}

sigset_t EndSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals) sigaddset(&set, signal);
    return set;
}

// Restores the terminal and runs the last wish, with further end signals
// held back and a watchdog in case the wish hangs (a stuck file system).
void RestoreAndRunLastWish() {
    const sigset_t ends = EndSignalSet();
    ::sigprocmask(SIG_BLOCK, &ends, nullptr);
    ::alarm(kLastWishSeconds);
    if (terminalRestore != nullptr) terminalRestore();
    RestoreInSignal();
    if (lastWish != nullptr) lastWish();
}

}  // namespace

bool InstallSignalHandlers() {
    struct sigaction end {};
    end.sa_handler = OnEndSignal;
    // No SA_RESTART: a key read that a signal interrupts returns, and the
    // program acts on the signal at once.
    end.sa_mask = EndSignalSet();
    for (int signal : kEndSignals)
        if (::sigaction(signal, &end, nullptr) != 0) return false;

    struct sigaction alarm {};
    alarm.sa_handler = OnAlarm;
    sigemptyset(&alarm.sa_mask);
    if (::sigaction(SIGALRM, &alarm, nullptr) != 0) return false;

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (::sigaction(SIGXFSZ, &ignore, nullptr) != 0) return false;

    struct sigaction fatal {};
    fatal.sa_sigaction = OnFatalSignal;
    // On the alternate stack where there is one: a stack overflow still
    // gives the terminal back. No SA_RESTART, as for the end signals.
    fatal.sa_flags = SA_SIGINFO | SA_ONSTACK;
    fatal.sa_mask = EndSignalSet();
    for (int signal : kFatalSignals)
        if (::sigaction(signal, &fatal, &previousFatal[signal]) != 0) return false;
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        if (::sigaction(signal, &fatal, &previousFatal[signal]) != 0) return false;
    return true;
}

int PendingEndSignal() { return pendingSignal; }

void ActOnEndSignal() {
    const int signal = pendingSignal;
    if (signal == 0) return;
    RestoreAndRunLastWish();
    EndBySignal(signal);
}

void EndOnLostTerminal() {
    ActOnEndSignal();
    RestoreAndRunLastWish();
    std::_Exit(1);
}

void SetLastWish(void (*wish)()) { lastWish = wish; }

void SetTerminalRestore(void (*restore)()) { terminalRestore = restore; }

void ArmSignalRestore(std::string_view escapes, const termios& modes) {
    restoreArmed = 0;
    restoreLength = std::min(escapes.size(), sizeof restoreEscapes);
    std::memcpy(restoreEscapes, escapes.data(), restoreLength);
    restoreModes = modes;
    restoreArmed = 1;
}

void DisarmSignalRestore() { restoreArmed = 0; }

// How signals end the program, seen from outside: each case runs in a
// child process, which ends the way the signal makes it end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "hang_guard.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "session.h"

namespace signals_test {
namespace {

struct Ending {
    bool bySignal;
    int signal;  // when bySignal
    int status;  // otherwise
};

// Runs the body in a child with the program's handlers installed and its
// output in a file; returns how the child ended.
Ending RunChild(const std::string& output, const std::function<void()>& body) {
    HangGuard guard;
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        if (!InstallSignalHandlers()) ::_exit(90);
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return {true, WTERMSIG(status), 0};
    return {false, 0, WEXITSTATUS(status)};
}

// The last wish of the children: a line in their output.
void SayLastWish() { (void)!::write(STDOUT_FILENO, "last wish\n", 10); }

class Signals : public Session {
protected:
    std::string Output() const { return Folder() + "/output"; }
};

TEST_F(Signals, AnEndSignalIsActedOnWhereTheProgramCanAct) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        const Ending ending = RunChild(Output(), [signal] {
            SetLastWish(SayLastWish);
            ArmSignalRestore("restored\n", termios{});
            ::raise(signal);
            // The handler only noted it: the program goes on to a safe point.
            if (PendingEndSignal() != signal) ::_exit(91);
            (void)!::write(STDOUT_FILENO, "safe point\n", 11);
            ActOnEndSignal();
            ::_exit(92);
        });
        EXPECT_TRUE(ending.bySignal) << strsignal(signal) << " ended with status " << ending.status;
        EXPECT_EQ(ending.signal, signal) << "the shell sees the signal's own status";
        EXPECT_EQ(ReadBytes(Output()), "safe point\nrestored\nlast wish\n")
            << strsignal(signal) << ": the terminal first, then the last wish";
    }
}

// Any signal whose default ends the program, sent by another program, is
// a request to end: the terminal restored and the return kept, as for
// SIGTERM, and the shell sees the signal's own status.
TEST_F(Signals, EverySignalThatEndsTheProgramRestoresTheTerminalAndKeepsTheReturn) {
    for (int signal : {SIGTRAP, SIGSTKFLT, SIGPWR, SIGIO, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX, SIGUSR1, SIGSEGV}) {
        const Ending ending = RunChild(Output(), [signal] {
            SetLastWish(SayLastWish);
            ArmSignalRestore("restored\n", termios{});
            const pid_t sender = ::fork();
            if (sender == 0) {
                ::kill(::getppid(), signal);
                ::_exit(0);
            }
            ::waitpid(sender, nullptr, 0);
            if (PendingEndSignal() != signal) ::_exit(91);
            (void)!::write(STDOUT_FILENO, "safe point\n", 11);
            ActOnEndSignal();
            ::_exit(92);
        });
        EXPECT_TRUE(ending.bySignal) << strsignal(signal) << " ended with status " << ending.status;
        EXPECT_EQ(ending.signal, signal) << strsignal(signal);
        EXPECT_EQ(ReadBytes(Output()), "safe point\nrestored\nlast wish\n") << strsignal(signal);
    }
}

TEST_F(Signals, WithNothingPendingTheProgramGoesOn) {
    const Ending ending = RunChild(Output(), [] {
        SetLastWish(SayLastWish);
        ActOnEndSignal();
    });
    EXPECT_FALSE(ending.bySignal);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ReadBytes(Output()), "");
}

TEST_F(Signals, AFatalSignalRestoresTheTerminalBeforeItsDefaultAction) {
    struct Case {
        const char* name;
        int signal;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"abort", SIGABRT, [] { std::abort(); }},
        // (A sanitizer reports SIGSEGV, SIGBUS and SIGFPE itself and
        // exits; the end-to-end test sends SIGSEGV.)
        {"kill -ILL", SIGILL, [] { ::raise(SIGILL); }},
        {"kill -USR1", SIGUSR1, [] { ::raise(SIGUSR1); }},
    };
    for (const Case& c : cases) {
        const Ending ending = RunChild(Output(), [&c] {
            SetLastWish(SayLastWish);
            ArmSignalRestore("restored\n", termios{});
            c.end();
        });
        EXPECT_TRUE(ending.bySignal) << c.name;
        EXPECT_EQ(ending.signal, c.signal) << c.name;
        EXPECT_EQ(ReadBytes(Output()), "restored\n") << c.name << ": no last wish from a signal handler";
    }
}

TEST_F(Signals, ARestoredTerminalIsNotRestoredAgain) {
    const Ending ending = RunChild(Output(), [] {
        ArmSignalRestore("restored\n", termios{});
        DisarmSignalRestore();
        ::raise(SIGUSR2);
    });
    EXPECT_EQ(ending.signal, SIGUSR2);
    EXPECT_EQ(ReadBytes(Output()), "");
}

TEST_F(Signals, AWritePastTheFileSizeLimitFailsInsteadOfKillingTheProgram) {
    const std::string path = Folder() + "/FISCALIO.DAT";
    const Ending ending = RunChild(Output(), [&path] {
        const rlimit small{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const bool written = WriteFileAtomically(path, std::string(3262, 'x'));
        ::_exit(written ? 93 : 0);
    });
    EXPECT_FALSE(ending.bySignal) << "killed by " << strsignal(ending.signal);
    EXPECT_EQ(ending.status, 0) << "the write reported its failure";
}

}  // namespace
}  // namespace signals_test

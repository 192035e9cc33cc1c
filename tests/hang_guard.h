// Turns a spin into a failure: while a HangGuard lives, code that loops
// without ever reading a key ends the test run with a message after a few
// seconds instead of hanging it.
#pragma once

#include <signal.h>
#include <unistd.h>

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 10) {
        struct sigaction action {};
        action.sa_handler = &OnAlarm;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, &previous_);
        ::alarm(seconds);
    }
    ~HangGuard() {
        ::alarm(0);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static void OnAlarm(int) {
        static const char message[] = "\nHangGuard: the program spun without reading a key\n";
        (void)!::write(2, message, sizeof message - 1);
        ::_exit(1);
    }
    struct sigaction previous_ {};
};

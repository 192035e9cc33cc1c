#include "platform/clock.h"

#include <time.h>

#include <cerrno>

#include "platform/signals.h"

void RealClock::Wait(int seconds) {
    ActOnEndSignal();
    if (seconds <= 0) return;
    timespec left{seconds, 0};
    // A signal that ends the program is acted on at once, not after the
    // pause.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) ActOnEndSignal();
}

#include "platform/clock.h"

#include <chrono>
#include <thread>

void RealClock::Wait(int seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

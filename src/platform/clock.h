// Pauses of whole seconds.
#pragma once

#include <vector>

class Clock {
public:
    virtual ~Clock() = default;
    virtual void Wait(int seconds) = 0;
};

class RealClock : public Clock {
public:
    void Wait(int seconds) override;
};

// Records each wait and returns at once, so scripted sessions run fast.
class RecordingClock : public Clock {
public:
    void Wait(int seconds) override { waits.push_back(seconds); }
    std::vector<int> waits;
};

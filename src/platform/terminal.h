// The real end of the console: draws the screen model on the terminal with
// ncurses and reads keys from it. The terminal is put back as it was on
// every way out: normal exit, Ctrl-C, SIGTERM, SIGHUP, end of input and
// fatal errors.
#pragma once

#include <deque>

#include "platform/keys.h"
#include "platform/screen.h"

class Terminal : public KeySource {
public:
    // The screen model drawn before every key read.
    void SetScreen(const Screen* screen) { screen_ = screen; }

    // Sets the console interrupt (Ctrl-C) and the termination signals to
    // end the program at once after restoring the terminal. False, with
    // errno set, when a handler cannot be installed.
    static bool InstallSignalHandlers();

    // Takes over the terminal. Registered so that any exit restores it.
    void Start();
    // Puts the terminal back; safe to call more than once.
    static void Restore();

    // Draws the screen, then waits for a key. At end of input the
    // terminal is restored and the program ends with status 1.
    int ReadKey() override;
    void Refresh() override { Draw(); }

private:
    void Draw();
    bool LargeEnough() const;

    const Screen* screen_ = nullptr;
    std::deque<int> pending_;
};

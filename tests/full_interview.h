// Whole sessions from program start through the main menu, the way a
// user meets them: a script of stops, each a text the screen shows while
// the program waits and the keys typed there, checked after the run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "hang_guard.h"
#include "session.h"
#include "shell/menu.h"
#include "shell/summary_output.h"

// Keys from a script that keep the screen as it stood each time the
// program took one, so that a session can be checked at every stop after
// it has run.
class WatchedKeys : public ScriptedKeys {
public:
    int ReadKey() override {
        // The read that finds the script spent takes no key.
        if (Remaining() > 0) screens.push_back(Con().screen().Text());
        return ScriptedKeys::ReadKey();
    }
    std::vector<std::string> screens;
};

// One stop of a session: a text the screen shows while the program waits,
// and the keys the user types there.
struct Stop {
    std::string_view shows;
    std::string_view keys;
};
using Stops = std::vector<Stop>;

class FullInterview : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        ResetProgram(watched_, clock, printer);
    }

    // Queues the stops. Each stop's first key must be taken on a screen
    // that shows its text: a question asked in between, or one left out,
    // shifts every later stop and shows as a failure.
    void Play(const Stops& stops) {
        for (const Stop& stop : stops) {
            stops_.push_back({std::string(stop.shows), keysTyped_});
            watched_.Type(stop.keys);
            keysTyped_ += stop.keys.size();
        }
    }

    // Runs the program from its start (the banner; the welcome and the
    // notes on the first run) until it waits at the menu with the script
    // spent, then checks every stop.
    void RunToMenu() {
        HangGuard guard;
        bool waiting = false;
        try {
            MainMenu();
        } catch (const ScriptExhausted&) {
            waiting = true;
        }
        ASSERT_TRUE(waiting) << "the program ended instead of waiting for a key";
        EXPECT_EQ(watched_.Remaining(), 0u);
        EXPECT_TRUE(OnScreen("Enter a letter from the menu >")) << "not back at the menu:\n" << ScreenText();
        for (const Checked& stop : stops_) {
            ASSERT_LT(stop.key, watched_.screens.size()) << "never reached: " << stop.shows;
            const std::string& screen = watched_.screens[stop.key];
            EXPECT_NE(screen.find(stop.shows), std::string::npos)
                << "key " << stop.key << " was taken on this screen instead of one showing \"" << stop.shows
                << "\":\n"
                << screen;
        }
    }

    // A new start of the program, as after leaving it: every program-wide
    // value back at its start-up state, the files kept. The stops played
    // so far are still checked by the next RunToMenu.
    void StartAgain() { ResetProgram(watched_, clock, printer); }

    // The screen of the latest stop whose text is `shows`.
    std::string ScreenOf(std::string_view shows) const {
        for (auto stop = stops_.rbegin(); stop != stops_.rend(); ++stop)
            if (stop->shows == shows && stop->key < watched_.screens.size()) return watched_.screens[stop->key];
        ADD_FAILURE() << "no stop shows " << shows;
        return {};
    }

    // Every text is found on the screen.
    static void ExpectRows(const std::string& screen, std::initializer_list<std::string_view> rows) {
        for (std::string_view row : rows)
            EXPECT_NE(screen.find(row), std::string::npos) << "missing: \"" << row << "\" on:\n" << screen;
    }

private:
    struct Checked {
        std::string shows;
        size_t key;  // index of the stop's first key
    };
    WatchedKeys watched_;
    std::vector<Checked> stops_;
    size_t keysTyped_ = 0;
};

// Texts that name one screen and no other.
inline constexpr std::string_view kMenu = "Enter a letter from the menu >";
inline constexpr std::string_view kTaxSummary = "\n       TAX SUMMARY\n";
inline constexpr std::string_view kPayments = "\n PAYMENTS\n";
inline constexpr std::string_view kRates = "INTEREST RATE EQUIVALENCY";

// The program's start: Enter at the welcome screen and at the notes.
inline const Stops kStartUp = {
    {"Welcome to Fiscalio the easiest and fastest tax calculator/planner.", "\r"},
    {"NOTES:", "\r"},
};

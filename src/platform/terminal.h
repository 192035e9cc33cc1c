// The real end of the console: draws the screen model on the terminal with
// ncurses and reads keys from it. The terminal is put back as it was on
// every way out: normal exit, end of input, and every signal that ends
// the program (platform/signals.h).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/screen.h"

// The fewest rows that show the screen: with one row short of the 25, the
// screen is scrolled so that the cursor's row stays in view.
inline constexpr int kMinimumRows = kScreenRows - 1;

class Terminal : public KeySource {
public:
    // The screen model drawn before every key read.
    void SetScreen(const Screen* screen) { screen_ = screen; }

    // Whether the terminal that TERM names can show the program: one that
    // is known and can position the cursor. False with a one-line reason.
    static bool Usable(std::string& reason);

    // Takes over the terminal: no echo, keys one at a time, output flow
    // control (Ctrl-S, Ctrl-Q) off. Registered so that any exit restores
    // it. False when the terminal cannot be taken over.
    bool Start();
    // Puts the terminal back; safe to call more than once.
    static void Restore();

    // Draws the screen, then waits for a key. A signal that ends the
    // program is acted on here; at end of input the program ends.
    int ReadKey() override;
    void Refresh() override { Draw(); }

private:
    void Draw();
    void DrawTooSmallNotice();
    void RingBell();
    void OnResize();
    bool LargeEnough() const;
    int ReadMultibyteRest(int leadByte);
    bool ReadEscapeSequenceRest();

    const Screen* screen_ = nullptr;
    std::deque<int> pending_;
    int bellsRung_ = 0;
    int shownTop_ = 0;
    bool utf8_ = false;
};

// The program's keys for one key code of curses: a character as itself,
// Enter as 13, Backspace as 8, an arrow or function key as 0 and its scan
// code, any other key as 0 and kScanUnknown; nothing for what is no key
// press (a mouse report, a NUL).
std::vector<int> ProgramKeys(int cursesKey);

// The first row of the screen shown in a window of windowRows rows: row 1
// when all 25 fit, otherwise the bottom rows (the top row is blank on
// nearly every screen) unless the cursor is above them.
int FirstRowShown(int windowRows, int cursorRow);

// Text broken into lines of at most width characters, at blanks where it
// can be and inside a word longer than a line.
std::vector<std::string> WrapText(std::string_view text, int width);

// The prompt routines through which every question is asked. Each leaves
// the last key it read, upper-cased, in State().NavKey; callers test it
// after every prompt: Esc unwinds to the menu, 'B' backs up.
//
// Review modes: with HyperSpeed on, answered yes/no questions and zero
// amounts are passed over; with Review/Print mode on as well, nothing
// stops but the summary screens. A question passed over leaves NavKey as
// it was, so a 'B' keeps backing up until a question is shown.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/keys.h"
#include "shell/program_state.h"

// The HyperSpeed state names, indexed by hyperSpeed; both 3 wide.
inline constexpr const char* hyperSpeedNames[2] = {"OFF", "ON "};

// Reads one key (echoed or not), upper-cased into NavKey, and returns it.
int ReadNavKey(bool echo);

// Navigation tests on the last key read, asked after nearly every
// question and step: inline.
inline bool Escaped() { return State().NavKey == kKeyEsc; }
inline bool BackedUp() { return State().NavKey == 'B'; }

// Writes text in high intensity, then returns to normal intensity.
void WriteHigh(std::string_view text);
// Clears the screen and writes a section title in high intensity.
void ShowTitle(std::string_view title);

void PauseScreen();
// What a yes/no prompt does with the screen once answered (clearAfter).
inline constexpr int kKeepScreen = 0;
inline constexpr int kClearScreen = 1;
// Returns 'Y' or 'N', the key that ended the prompt ('B', '?', Esc), or
// the cell's content when the question is passed over.
// blankLines: line breaks written before the prompt.
int AskYesNo(int clearAfter, char& cell, int blankLines = 2);
double AskAmount(double current);
// -1 when '?' was pressed.
std::int16_t AskNumber(std::int16_t current);
// A count that must lie in [lo, hi]: any other entry, '?' included, gets
// the input error and the question again, and Enter keeps the shown value
// only when it is in range. With questionMark, '?' still ends the prompt
// and gives -1 (the dependency test's "don't know").
std::int16_t AskNumber(std::int16_t current, std::int16_t lo, std::int16_t hi, bool questionMark = false);
// Line slot of 68 bytes, rewritten centred on an 80-column line.
inline constexpr int kLineSlotSize = 68;
std::int16_t AskLine(char (&line)[kLineSlotSize], std::int16_t currentLength, std::int16_t maxLength);
int AskRerun(std::string_view sectionName);
std::int16_t AskBlind(std::string_view personName, std::int16_t& blind);

// The answer a determination of the return (a blindness, dependency or
// disability cell) had before menu F set it back to be asked again, as the
// question's default: 'Y' when it held `yes`, 'N' for the other value,
// blank when it was unknown or is not being asked again.
char FormerAnswer(const std::int16_t& determination, std::int16_t yes);
// The age (its prompt word "Age?") and the blindness, each only while
// unknown; 'B' at the blindness asks the age again, under `title` when
// given. Returns the age65 cell.
std::int16_t AskAgeAndBlind(std::string_view personName, double& age, std::int16_t& blind, std::int16_t& age65,
                            const char* title = nullptr);
std::int16_t ReportInsufficientData();

// Review/Print mode passes a question over with the answer on record; a
// section that refuses that answer and asks again would ask for ever
// without a key. Before asking again it calls this: in both review modes
// they end (insufficient data, the screen cleared) and true is returned,
// so that the question is shown again and asked; else false.
bool EndReviewForAnAnswerThatFails();

// The most questions a review passes over without a key before it takes
// itself to be going round (a whole return passes over a few hundred).
inline constexpr int kMostQuestionsWithoutKey = 10000;

// A yes/no question whose answer is needed. In Review/Print mode a
// question never answered is passed over with a blank: that is missing
// data, not a no, so report it (which ends the review modes) and ask.
// `show` writes the question each time.
template <class Show>
int AskNeededYesNo(Show show, int clearAfter, char& cell) {
    for (;;) {
        show();
        const int answer = AskYesNo(clearAfter, cell);
        if (answer != ' ' || Escaped()) return answer;
        ReportInsufficientData();
    }
}

// A yes/no question asked until it has an answer: returns 'Y' or 'N', or
// the key that left it ('B' or Esc; a question passed over with a 'B'
// pending backs up further). A '?', or a blank passed over in Review/Print
// mode, is no answer: the missing-data note, and the question again.
int AskYesOrNo(std::string_view question, int clearAfter, char& cell);

// Held over questions that are no change to the return (a file's name, a
// range to draw, a plan): whatever their answers, dataChanged is put back
// as it was when the guard was made, so the menu's "*" and the emergency
// copy do not take them for an edit.
class KeepDataChanged {
public:
    KeepDataChanged() : kept_(State().dataChanged) {}
    KeepDataChanged(const KeepDataChanged&) = delete;
    KeepDataChanged& operator=(const KeepDataChanged&) = delete;
    ~KeepDataChanged() { State().dataChanged = kept_; }

private:
    const std::int16_t kept_;
};

// Flips HyperSpeed, writes the message (a format with one %s for the new
// state's name, starting with two line breaks) and moves the cursor to the
// given column two lines up, back on the prompt's line.
void ToggleHyperSpeed(const char* message, int column);

// The largest amount an entry takes, either sign: entries are dollar
// amounts, and sums of them must stay far from overflowing.
inline constexpr double kAmountLimit = 999999999.99;

// Entry parsers, exposed for their tests. The whole entry (blanks around
// it aside) must be the number; anything else is no entry.
// A dollar amount: an optional sign, digits with optional commas between
// groups of three, an optional decimal point and fraction; at most
// kAmountLimit in size.
bool ParseAmount(std::string_view text, double& value);
// A decimal integer with an optional sign that fits an int16.
bool ParseNumber(std::string_view text, std::int16_t& value);

#include "shell/prompts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"

namespace {

bool BothReviewModes() { return State().hyperSpeed && State().reviewPrintMode; }

void MoveUpTwo(int column) { Con().SetCursor(column, Con().CursorRow() - 2); }

const char* const kPlainToggleMessage = "\r\n\n HyperSpeed Review Mode: %s";
const char* const kYesNoToggleMessage = "\r\n\n HyperSpeed Review Mode: %s                ";

// Ends both review modes with the insufficient-data notes; the screen is
// cleared first only when asked (a question already on it stays).
void EndReviewModes(bool clear) {
    ProgramState& s = State();
    if (clear) Con().Clear();
    if (s.reviewPrintMode) {
        s.reviewPrintMode = 0;
        Con().Write("\r\n\n Insufficient data - Review/Print mode: OFF");
    }
    if (s.hyperSpeed) {
        s.hyperSpeed = 0;
        Con().Printf(kYesNoToggleMessage, hyperSpeedNames[0]);
    }
    Con().Write("\r\n\n Input error or missing.. Enter required character or data..");
}

// Whether a prompt passes its question over, reading no key (both review
// modes). The review's guard: it must never go round for ever without a
// key, as a section that asks again on an answer it refuses would. More
// questions passed over since the last key than any return holds end the
// review modes, and this question is asked.
bool PassedOverInReview() {
    ProgramState& s = State();
    if (!BothReviewModes()) return false;
    if (++s.questionsWithoutKey <= kMostQuestionsWithoutKey) return true;
    EndReviewModes(false);
    return false;
}

// The amount and number prompts differ only in their texts, entry width
// and parser; this is their shared loop.
struct EntryPrompt {
    const char* lead;        // written once before the prompt
    const char* erase;       // blanks out the shown value
    const char* error;       // the input error message
    int width;               // characters of the entry
    bool questionMarkReturns;  // '?' ends the prompt (numbers only)
    bool emptyIsZero;        // an entry erased to nothing is 0 (amounts); else the value shown stays
};

// Whether Enter may keep the value shown; none means always.


}  // namespace

int ReadNavKey(bool echo) {
    int key = echo ? Con().ReadKeyEcho() : Con().ReadKey();
    State().questionsWithoutKey = 0;
    State().NavKey = UpperCaseKey(key);
    return State().NavKey;
}


void WriteHigh(std::string_view text) {
    Con().HighIntensity();
    Con().Write(text);
    Con().NormalIntensity();
}

void ShowTitle(std::string_view title) {
    Con().Clear();
    WriteHigh(title);
}

void ToggleHyperSpeed(const char* message, int column) {
    ProgramState& s = State();
    s.hyperSpeed = s.hyperSpeed ? 0 : 1;
    Con().Printf(message, hyperSpeedNames[s.hyperSpeed]);
    MoveUpTwo(column);
}

void PauseScreen() {
    if (Escaped() || PassedOverInReview()) return;
    Con().Write("\r\n\n");
    for (;;) {
        Con().Write(" Press Enter to Continue...");
        if (ReadNavKey(false) != 'M') break;
        ToggleHyperSpeed(kPlainToggleMessage, 1);
    }
    Con().Write("\r\n");
}

int AskYesNo(int clearAfter, char& cell, int blankLines) {
    ProgramState& s = State();
    if (Escaped() || PassedOverInReview()) return cell;
    if (s.hyperSpeed && (cell == 'Y' || cell == 'N')) {
        Con().Clear();
        return cell;
    }
    const bool newInHyperSpeed = s.hyperSpeed && cell == ' ';
    for (int i = 0; i < blankLines; ++i) Con().Write("\r\n");
    Con().HighIntensity();
    Con().Printf(" (Y/N=Enter)?..> %c", cell);
    Con().NormalIntensity();
    const int answerColumn = Con().CursorColumn() - 1;
    Con().SetCursor(answerColumn, Con().CursorRow());
    auto clearIfAsked = [&] {
        if (clearAfter == 1) Con().Clear();
    };
    for (;;) {
        int key = ReadNavKey(false);
        switch (key) {
        case kKeyEnter:
            clearIfAsked();
            if (cell == ' ') cell = 'N';
            return cell;
        case 'Y':
            // A yes to a question new in HyperSpeed opens questions the
            // user has not seen: show them in full.
            if (newInHyperSpeed) {
                s.hyperSpeed = 0;
                Con().Printf(kYesNoToggleMessage, hyperSpeedNames[0]);
                Wait(1);
            }
            s.dataChanged = 1;
            clearIfAsked();
            cell = 'Y';
            return 'Y';
        case 'N':
            clearIfAsked();
            s.dataChanged = 1;
            cell = 'N';
            return 'N';
        case 'B':
            Con().Clear();
            return 'B';
        case '?':
        case kKeyEsc:
            clearIfAsked();
            return key;
        case 'M':
            ToggleHyperSpeed(kYesNoToggleMessage, answerColumn);
            break;
        default:
            Con().Write("\r\n\n ***Input Error.. Enter required character..");
            MoveUpTwo(answerColumn);
            break;
        }
    }
}

namespace {

// Shows the prompt with the current value and reads one entry. Returns
// true with the parsed value when one was entered, false when the prompt
// ended without one (Enter, B, Esc, '?'); NavKey tells which.
template <class T, class Format, class Parse, class Accepts>
bool RunEntryPrompt(const EntryPrompt& p, T current, Format showPrompt, Parse parse, Accepts acceptsCurrent,
                    T& result) {
    ProgramState& s = State();
    Con().Write(p.lead);
    for (;;) {
        showPrompt(current);
        const int column = Con().CursorColumn();
        const int row = Con().CursorRow();
        int key = ReadNavKey(true);
        if (key == kKeyEnter) {
            if (acceptsCurrent(current)) return false;
            Con().Write(p.error);
            MoveUpTwo(1);
            continue;
        }
        s.dataChanged = 1;
        if (key == kKeyEsc) return false;
        if (key == 'B') {
            Con().Clear();
            return false;
        }
        if (key == '?' && p.questionMarkReturns) return false;
        if (key == 'M') {
            ToggleHyperSpeed(kPlainToggleMessage, 1);
            continue;
        }
        Con().Write(p.erase);
        Con().PushBack(key);
        Con().SetCursor(column, row);
        std::string entry = Con().ReadLine(p.width);
        // An entry typed and erased again is no input error: an amount
        // left empty is 0, a count keeps the value it showed.
        if (entry.find_first_not_of(" \t") == std::string::npos) {
            if (p.emptyIsZero) {
                result = T{};
                return true;
            }
            if (acceptsCurrent(current)) return false;
        } else if (parse(entry, result)) {
            return true;
        }
        Con().Write(p.error);
        MoveUpTwo(1);
    }
}

}  // namespace

namespace {

// The amount prompt; an age has its own word, shows its years without
// cents (64.9 stays 64.9), and a negative one is an age never given,
// shown as a blank, not as a default.
double RunAmountPrompt(double current, bool isAge) {
    ProgramState& s = State();
    if (Escaped() || PassedOverInReview()) return current;
    if (s.hyperSpeed && current == 0) {
        Con().Clear();
        return 0;
    }
    static const EntryPrompt amount{"\r\n\n", "\r Amount? >                  ",
                                    "\r\n\n ***Input Error..Try again..", 17, false, true};
    static const EntryPrompt age{"\r\n\n", "\r Age? >                  ", "\r\n\n ***Input Error..Try again..",
                                 17, false, true};
    double value = current;
    if (RunEntryPrompt(
            isAge ? age : amount, current,
            [isAge](double shown) {
                if (!isAge)
                    Con().Printf("\r Amount? > %.2lf\r Amount? > ", shown);
                else if (shown < 0)
                    Con().Write("\r Age? >  \r Age? > ");
                else
                    Con().Printf("\r Age? > %g\r Age? > ", shown);
            },
            [](const std::string& text, double& out) { return ParseAmount(text, out); },
            [](double) { return true; }, value))
        return value;
    return current;
}

}  // namespace

double AskAmount(double current) { return RunAmountPrompt(current, false); }

namespace {

// The number prompt, with the entries it accepts.
template <class Accepts>
std::int16_t RunNumberPrompt(std::int16_t current, bool questionMark, Accepts accepts) {
    ProgramState& s = State();
    if (Escaped() || PassedOverInReview()) return current;
    if (s.hyperSpeed && current == 0) {
        Con().Clear();
        return 0;
    }
    static const EntryPrompt withQuestionMark{"\r\n\n ", "\r Number? >       ",
                                              "\r\n\n ***Input Error..Try again... ", 5, true, false};
    static const EntryPrompt plain{"\r\n\n ", "\r Number? >       ",
                                   "\r\n\n ***Input Error..Try again... ", 5, false, false};
    std::int16_t value = current;
    if (RunEntryPrompt(
            questionMark ? withQuestionMark : plain, current,
            [](std::int16_t shown) { Con().Printf("\r Number? > %d\r Number? > ", shown); },
            [&](const std::string& text, std::int16_t& out) { return ParseNumber(text, out) && accepts(out); },
            accepts, value))
        return value;
    return State().NavKey == '?' && questionMark ? std::int16_t{-1} : current;
}

}  // namespace

std::int16_t AskNumber(std::int16_t current) {
    return RunNumberPrompt(current, true, [](std::int16_t) { return true; });
}

std::int16_t AskNumber(std::int16_t current, std::int16_t lo, std::int16_t hi, bool questionMark) {
    return RunNumberPrompt(current, questionMark, [lo, hi](std::int16_t v) { return v >= lo && v <= hi; });
}

std::int16_t AskLine(char (&line)[kLineSlotSize], std::int16_t currentLength, std::int16_t maxLength) {
    if (Escaped()) return currentLength;
    line[kLineSlotSize - 1] = '\0';
    Con().Printf("\r\n\n Press Enter to accept current line.. or Enter a new line..\r\n%s\r\n Enter line: ",
                 line);
    const int column = Con().CursorColumn();
    const int row = Con().CursorRow();
    int key = ReadNavKey(false);
    if (key == kKeyEsc || key == kKeyEnter) return currentLength;
    Con().PushBack(key);
    Con().SetCursor(column, row);
    // The text and its terminator must fit the slot.
    const int limit = std::clamp<int>(maxLength, 0, kLineSlotSize - 1);
    std::string text = Con().ReadLine(limit);
    const int n = static_cast<int>(text.size());
    // Centred on 80 columns; a long entry gets fewer blanks so it still fits.
    const int indent = std::max(0, std::min(40 - n / 2, kLineSlotSize - 1 - n));
    std::memset(line, 0, sizeof line);
    std::memset(line, ' ', static_cast<size_t>(indent));
    std::memcpy(line + indent, text.data(), text.size());
    return static_cast<std::int16_t>(n);
}

int AskRerun(std::string_view sectionName) {
    if (Escaped() || PassedOverInReview()) return State().NavKey;
    Con().Write("\r\n\n");
    std::string name(sectionName);
    for (;;) {
        Con().Printf(" Rerun %s (Y/N=Enter)?..>  ", name.c_str());
        Con().SetCursor(Con().CursorColumn() - 1, Con().CursorRow());
        if (ReadNavKey(true) != 'M') break;
        ToggleHyperSpeed(kPlainToggleMessage, 1);
    }
    Con().Write("\r\n");
    return State().NavKey;
}

char FormerAnswer(const std::int16_t& determination, std::int16_t yes) {
    const std::optional<DeterminationsBefore>& before = State().askedAgain;
    if (!before) return ' ';
    const TaxReturn& r = Rec();
    std::int16_t value = kUndetermined;
    for (int k = 0; k < 2; ++k) {
        if (&determination == &r.blind[k]) value = before->blind[k];
        if (&determination == &r.notDependent[k]) value = before->notDependent[k];
        if (&determination == &r.disabled[k]) value = before->disabled[k];
    }
    if (value < 0) return ' ';
    return value == yes ? 'Y' : 'N';
}

std::int16_t AskBlind(std::string_view personName, std::int16_t& blind) {
    if (Escaped()) return blind;
    std::string name(personName);
    while (blind < 0) {
        // The status is remembered, not the answer: ask with a fresh cell,
        // or the answer it had when menu F asks it again.
        char cell = FormerAnswer(blind, 1);
        Con().Printf("\r\n\n %s blind at end of tax year?", name.c_str());
        int answer = AskYesNo(kKeepScreen, cell);
        if (answer == 'N') {
            blind = 0;
        } else if (answer == 'Y') {
            blind = 1;
        } else {
            if (Escaped() || BackedUp()) break;
            ReportInsufficientData();
        }
    }
    return blind;
}

std::int16_t AskAgeAndBlind(std::string_view personName, double& age, std::int16_t& blind, std::int16_t& age65,
                            const char* title) {
    if (Escaped()) return age65;
    std::string name(personName);
    for (;;) {
        while (age65 < 0) {
            Con().Printf("\r\n\n %s age at end of tax year (including the following January 1)?",
                         name.c_str());
            // An age never given shows as a blank, not as -1.00.
            age = RunAmountPrompt(age, true);
            if (Escaped() || BackedUp()) return age65;
            if (AgedAtYearEnd(age))
                age65 = 1;
            else if (age >= 0)
                age65 = 0;
            if (age65 < 0) ReportInsufficientData();
        }
        const bool blindAsked = blind < 0;
        AskBlind(personName, blind);
        // 'B' at the blindness question goes back to the age, on the
        // screen the 'B' cleared: under the section's title.
        if (!blindAsked || !BackedUp()) return age65;
        age65 = kUndetermined;
        State().NavKey = ' ';
        if (title != nullptr) WriteHigh(title);
    }
}

int AskYesOrNo(std::string_view question, int clearAfter, char& cell) {
    for (;;) {
        Con().Write(question);
        const int answer = AskYesNo(clearAfter, cell);
        if (Escaped() || BackedUp()) return State().NavKey;
        if (answer == 'Y' || answer == 'N') return answer;
        ReportInsufficientData();
    }
}

std::int16_t ReportInsufficientData() {
    if (Escaped()) return 0;
    EndReviewModes(true);
    return 1;
}

bool EndReviewForAnAnswerThatFails() {
    if (!BothReviewModes()) return false;
    ReportInsufficientData();
    return true;
}

namespace {

size_t SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Digits from i on; returns how many were passed.
size_t SkipDigits(std::string_view text, size_t& i) {
    const size_t first = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - first;
}

// The entry without the blanks around it.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(SkipBlanks(text));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ParseAmount(std::string_view text, double& value) {
    text = Trimmed(text);
    std::string plain;  // the entry without its sign and commas
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    // Whole dollars: digits, or groups of three after the first group of
    // one to three when commas are used. "30,000" is thirty thousand; a
    // comma anywhere else ("1,23", "1234,567") is no amount.
    size_t start = i;
    size_t whole = SkipDigits(text, i);
    if (i < text.size() && text[i] == ',') {
        if (whole == 0 || whole > 3) return false;
        while (i < text.size() && text[i] == ',') {
            ++i;
            if (SkipDigits(text, i) != 3) return false;
            whole += 3;
        }
    }
    for (size_t k = start; k < i; ++k)
        if (text[k] != ',') plain += text[k];
    size_t cents = 0;
    if (i < text.size() && text[i] == '.') {
        plain += '.';
        ++i;
        start = i;
        cents = SkipDigits(text, i);
        plain.append(text.substr(start, cents));
    }
    if (whole + cents == 0 || i != text.size()) return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (error != std::errc() || end != plain.data() + plain.size() || std::fabs(parsed) > kAmountLimit)
        return false;
    value = parsed + 0.0;  // -0 shows as 0.00
    return true;
}

bool ParseNumber(std::string_view text, std::int16_t& value) {
    text = Trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long magnitude = 0;
    const size_t first = i;
    while (i < text.size() && IsDigit(text[i])) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 32768) return false;
        ++i;
    }
    if (i == first || i != text.size()) return false;
    const long result = negative ? -magnitude : magnitude;
    if (result > 32767) return false;
    value = static_cast<std::int16_t>(result);
    return true;
}

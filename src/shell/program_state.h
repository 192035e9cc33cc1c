// The program-wide state: the return, the variables outside it, the
// printer configuration, the summary buffer, and the platform ends the
// program runs on. One instance lives for the whole run; a test resets it
// to the start-up state with ResetProgram() and installs a scripted end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/tax_return.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/printer.h"

// The filing requirement test's way to the verdict it showed last, in the
// test's own step codes (-1 none): the step that decided it, and the last
// step of the filing status's path. 'B' after the verdict (at the offer
// to run the estimator, or at the estimator's first question) goes back
// there.
struct FilingVerdictWay {
    std::int16_t decidedBy = -1;
    std::int16_t pathEnd = -1;
};

// The determinations menu F sets back to be asked again, as they stood
// before it: a question asked again offers its old answer as the default.
struct DeterminationsBefore {
    std::int16_t blind[2] = {-1, -1};
    std::int16_t notDependent[2] = {-1, -1};
    std::int16_t disabled[2] = {-1, -1};
};

// Variables outside the TaxReturn; none of them is saved.
struct ProgramState {
    // Last key read by a prompt routine, upper-cased; ' ' when nothing has
    // been read since the menu.
    int NavKey = ' ';
    std::int16_t hyperSpeed = 0;
    std::int16_t reviewPrintMode = 0;
    std::int16_t dataChanged = 0;
    std::int16_t initializePending = 1;
    // Lines on the printer page in progress: 0 no page open, -1 just after
    // a page footer.
    std::int16_t printLineCount = 0;
    // Questions passed over in the review modes since the last key read.
    int questionsWithoutKey = 0;
    // "FSCOWD" at the last initialization; none when unset.
    std::optional<std::string> workingDirectory;
    std::string dataFileName = "FISCALIO.DAT";
    std::string dataFilePath;
    std::string configFilePath;
    // The emergency copy the return in memory was restored from, removed
    // once the return is saved; empty when there is none.
    std::string restoredCopyPath;
    std::int16_t qualifyingPersonsAsked = 0;
    double excludedCareBenefits = 0;
    double netShortTermGain = 0;
    double netLongTermGain = 0;
    // The return as the estimator's last complete run left it: its tax and
    // payments are the return's own only while the answers still match
    // (compared as file images when the calculator asks, not at each run).
    std::optional<TaxReturn> lastEstimate;
    FilingVerdictWay filingVerdictWay;
    // While menu F asks the determinations again: what they were.
    std::optional<DeterminationsBefore> askedAgain;
    // The filing status a test (menu H) left to be found again: the income
    // is asked again only when the new status takes it another way. -1 none.
    std::int16_t statusBeforeTest = -1;
    // True while a quiet review runs (the batch commands, the planner's
    // runs on a copy): what only a reader would see is not figured.
    bool quietReview = false;
};

// Forgets how the last return was walked: a new or loaded return starts
// with no verdict to go back to and no status left by a test.
inline void ForgetReturnsWalk(ProgramState& s) {
    s.filingVerdictWay = {};
    s.statusBeforeTest = -1;
}

// Identification lines and printer settings; also the exact layout of the
// 356-byte configuration file.
struct OutputConfig {
    char idLines[5][68] = {};
    std::int16_t idLineLength[5] = {};
    std::int16_t idLineCount = 0;
    std::int16_t linesPerPage = 66;
    std::int16_t initialFormfeed = 0;
};

// The text of the summary being shown: 1600 characters with terminator.
inline constexpr int kSummaryBufferSize = 1600;
struct SummaryBuffer {
    char text[kSummaryBufferSize] = {};
};

struct Program {
    TaxReturn taxReturn{};
    ProgramState state;
    OutputConfig output;
    SummaryBuffer summary;
    Console console;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
};

// The one program, read at almost every step of the interview: the
// pointer is the header's so that a read is one load, not a call.
namespace program_detail {
extern Program* current;
}
inline Program& TheProgram() { return *program_detail::current; }

// Puts every program-wide record back to its start-up state (the record
// all zero, initialization pending) and installs the platform ends.
void ResetProgram(KeySource& keys, Clock& clock, Printer& printer);

inline TaxReturn& Rec() { return TheProgram().taxReturn; }
inline ProgramState& State() { return TheProgram().state; }

// True while a quiet review runs.
inline bool ReviewingQuietly() { return State().quietReview; }
inline OutputConfig& Output() { return TheProgram().output; }
inline SummaryBuffer& Summary() { return TheProgram().summary; }
inline Console& Con() { return TheProgram().console; }
// Pauses with the screen shown as it stands.
inline void Wait(int seconds) {
    Con().Refresh();
    TheProgram().clock->Wait(seconds);
}
inline bool SendToPrinter(std::string_view bytes) { return TheProgram().printer->Send(bytes); }

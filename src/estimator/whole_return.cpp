#include "estimator/whole_return.h"

#include <string_view>
#include <vector>

#include "estimator/estimator.h"
#include "estimator/tax_summary.h"
#include "income/income_interview.h"
#include "income/unsaved_figures.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/filing_requirement.h"
#include "status/filing_status.h"

namespace {

// The lines of a screen's text that say something, joined, up to a
// prompt line (" (Y/N=Enter)?..>", " Amount? >"), which ends them.
std::string JoinedLines(std::string_view rest) {
    std::string joined;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = TrimRight(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.find("?..>") != std::string_view::npos || line.find("? >") != std::string_view::npos) {
            const size_t prompt = line.find(" (Y/N");
            if (prompt != std::string_view::npos) line = TrimRight(line.substr(0, prompt));
            else line = {};
        }
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined.append(line);
    }
    return joined;
}

// The question on a screen where the interview waits after an
// insufficient-data stop: the lines after the stop's note, up to the
// prompt. A review that stopped itself on a question already shown has
// it above the notes: the paragraph before them. Else the lines that say
// something.
std::string QuestionOnScreen(const std::string& screen) {
    static constexpr std::string_view kNote = "Enter required character or data..";
    static constexpr std::string_view kNotes = "Insufficient data - Review/Print mode: OFF";
    const std::string_view text = screen;
    const size_t note = text.rfind(kNote);
    if (note == std::string_view::npos) return JoinedLines(text);
    std::string question = JoinedLines(text.substr(note + kNote.size()));
    if (!question.empty()) return question;
    std::string_view before = text.substr(0, note);
    if (const size_t notes = before.rfind(kNotes); notes != std::string_view::npos) before = before.substr(0, notes);
    // The paragraph: the lines since the last blank one before it.
    std::vector<std::string_view> lines;
    while (!before.empty()) {
        const size_t end = before.find('\n');
        lines.push_back(TrimRight(before.substr(0, end)));
        before.remove_prefix(end == std::string_view::npos ? before.size() : end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    size_t first = lines.size();
    while (first > 0 && !lines[first - 1].empty()) --first;
    std::string paragraph;
    for (size_t i = first; i < lines.size(); ++i) (paragraph += lines[i]) += '\n';
    return JoinedLines(paragraph);
}

// Keys for a review: Enter at every stop of Review/Print mode (the
// summaries' print offers: no print). A key asked for outside that mode
// is a question the stored answers leave open: the screen is kept and
// Esc ends the run, as it would at the keyboard.
class ReviewKeys : public KeySource {
public:
    int ReadKey() override {
        ProgramState& s = State();
        if (s.hyperSpeed && s.reviewPrintMode) return kKeyEnter;
        if (!stopped) {
            if (Con().Drawing()) question = QuestionOnScreen(Con().screen().Text());
            stopped = true;
        }
        return kKeyEsc;
    }
    bool stopped = false;
    std::string question;
};

// Pauses are for a reader: there is none.
class NoPauses : public Clock {
public:
    void Wait(int) override {}
};

// Menu P offers each summary to the printer; the review answers no, so
// nothing comes here, and anything that did would be dropped.
class NoPrinter : public Printer {
public:
    bool Send(std::string_view) override { return true; }
    std::string Destination() const override { return "nowhere"; }
    bool Keeps() const override { return false; }
};

ReviewKeys reviewKeys;
NoPauses noPauses;
NoPrinter noPrinter;

// Everything of the program a run on a copy may touch, taken when the run
// starts and put back when it ends, by whatever way it ends. A run that
// does not draw leaves the screen as it stands (its keys are Enter and
// Esc alone): the screen is taken only for a run that draws.
class Borrowed {
public:
    explicit Borrowed(bool drawing)
        : program_(TheProgram()),
          record_(program_.taxReturn),
          state_(program_.state),
          output_(program_.output),
          summary_(program_.summary),
          console_(program_.console.Keep(/*withScreen=*/drawing)),
          clock_(program_.clock),
          printer_(program_.printer) {}
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        program_.taxReturn = record_;
        program_.state = state_;
        program_.output = output_;
        program_.summary = summary_;
        program_.console.GiveBack(console_);
        program_.clock = clock_;
        program_.printer = printer_;
    }

private:
    Program& program_;
    const TaxReturn record_;
    const ProgramState state_;
    const OutputConfig output_;
    const SummaryBuffer summary_;
    const Console::Kept console_;
    Clock* const clock_;
    Printer* const printer_;
};

}  // namespace

void WholeReturnChain(void (*afterStatus)(), NextDollarFigurer figureNextDollar) {
    FilingStatusInterview();
    if (BackedUp()) return;
    if (afterStatus != nullptr) afterStatus();
    RunIncomeInterview();
    if (BackedUp()) return;
    FilingRequirementTest(Rec().filingStatus);
    if (BackedUp()) return;
    RunEstimator();
    if (BackedUp()) return;
    TaxSummary(figureNextDollar);
}

void SayQuestionOpen(const std::string& whose, const std::string& question) {
    ShowTitle("\r\n THE PLANNER");
    Con().Printf("\r\n\n The return %s leaves a question open:\r\n\n %s\r\n\n Answer it (menu Q, or P to review) and "
                 "ask again.",
                 Printable(whose).c_str(), question.empty() ? "a question is unanswered" : Printable(question).c_str());
    PauseScreen();
}

KeySource& QuietKeys() { return reviewKeys; }
Clock& QuietClock() { return noPauses; }
Printer& QuietPrinter() { return noPrinter; }

ReviewOutcome ReviewQuietly() {
    ProgramState& s = State();
    reviewKeys.stopped = false;
    reviewKeys.question.clear();
    s.quietReview = true;
    // As after a load: the file holds the entries, not every figure
    // formed from them.
    RestoreUnsavedFigures();
    s.NavKey = ' ';
    s.hyperSpeed = 1;
    s.reviewPrintMode = 1;
    s.printLineCount = 0;
    s.questionsWithoutKey = 0;
    WholeReturnChain();
    s.quietReview = false;
    ReviewOutcome outcome;
    outcome.complete = !reviewKeys.stopped && s.reviewPrintMode && s.hyperSpeed;
    if (!outcome.complete) outcome.question = reviewKeys.question;
    s.reviewPrintMode = 0;
    s.hyperSpeed = 0;
    return outcome;
}

ReviewOutcome RunOnACopyWith(CopyChange change, void* changeContext, CopyRead read, void* readContext,
                             bool nameQuestion) {
    if (ReviewingQuietly()) return {};
    const Borrowed borrowed(nameQuestion);
    Program& program = TheProgram();
    program.console.SetKeySource(&reviewKeys);
    program.console.DropPushedBack();
    program.console.SetDrawing(nameQuestion);
    program.clock = &noPauses;
    program.printer = &noPrinter;
    change(changeContext, Rec());
    ReviewOutcome outcome = ReviewQuietly();
    if (outcome.complete) read(readContext, Rec());
    return outcome;
}

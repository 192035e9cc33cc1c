#include "menu_actions.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/tax_year_constants.h"
#include "estimator/estimator.h"
#include "estimator/next_dollar.h"
#include "estimator/tax_picture.h"
#include "estimator/tax_summary.h"
#include "estimator/what_if.h"
#include "estimator/whole_return.h"
#include "income/income_interview.h"
#include "income/income_totals.h"
#include "income/unsaved_figures.h"
#include "shell/data_dialogs.h"
#include "shell/menu.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/dependency.h"
#include "status/filing_requirement.h"
#include "status/filing_status.h"
#include "withholding/withholding.h"

namespace {

void ResetNavigation() {
    State().NavKey = ' ';
    State().hyperSpeed = 0;
}

// Runs one action again from its start for as long as it ends with 'B'.
template <class Action>
void RepeatWhileBackedUp(Action action) {
    do {
        action();
    } while (BackedUp());
}

// Whether the income interview asks the same of two statuses: a spouse's
// section, and the married person's questions.
bool SameIncomeQuestions(int a, int b) {
    return HasSpouseSection(a) == HasSpouseSection(b) && AsksAboutASpouse(a) == AsksAboutASpouse(b);
}

// A status found again after a test: the income is asked again when the
// new status asks it another way.
void AfterStatusFound() {
    std::int16_t& before = State().statusBeforeTest;
    if (IsFilingStatus(before) && IsFilingStatus(Rec().filingStatus)) {
        if (!SameIncomeQuestions(before, Rec().filingStatus)) Rec().incomeSectionState = kUndetermined;
        before = kUndetermined;
    }
}

// The steps of the interview of menus Q, T and F, each passed over when
// settled; menu F offers the estimator before running it. 'B' at a step's first question goes back to the step shown
// before it (into the filing requirement at its deciding question), and
// from the first step shown to the menu. Leaves NavKey 'B' only for a
// back-up over questions HyperSpeed passed, which the menu answers by
// running the interview again with HyperSpeed off.
void SteppedInterview(bool offerEstimator) {
    TaxReturn& r = Rec();
    enum Step { kStatus, kIncome, kRequirement, kEstimator, kSummary };
    std::vector<Step> shown;
    Step step = kStatus;
    // The income is come back to from the filing requirement: its last
    // screen, the one shown before, not its first question.
    IncomeStart incomeStart = IncomeStart::kFirstQuestion;
    // Back to the step shown before; false when there is none.
    const auto back = [&] {
        if (shown.empty()) {
            if (!State().hyperSpeed) ResetNavigation();
            return false;
        }
        step = shown.back();
        shown.pop_back();
        State().NavKey = ' ';
        if (step == kStatus) r.filingStatus = kUndetermined;
        if (step == kIncome) {
            r.incomeSectionState = kUndetermined;
            incomeStart = IncomeStart::kLastScreen;
        }
        return true;
    };
    // 'B' on the screen after the filing verdict: back to the question
    // that decided it when the verdict was shown in this walk; false when
    // the walk goes back out to the menu.
    const auto backIntoVerdict = [&] {
        if (!shown.empty() && shown.back() == kRequirement) {
            State().NavKey = ' ';
            BackIntoFilingRequirement(r.filingStatus);
            if (Escaped()) return false;
            if (!BackedUp()) return true;  // a verdict again: on from it
            shown.pop_back();
        }
        return back();
    };
    // A step run to its end goes on to `next`; 'B' at its first question
    // goes back. False when the walk leaves for the menu.
    const auto ran = [&](Step current, Step next) {
        if (Escaped()) return false;
        if (BackedUp()) return back();
        shown.push_back(current);
        step = next;
        return true;
    };
    bool backingUp = false;
    for (;;) {
        switch (step) {
        case kStatus:
            if (IsFilingStatus(r.filingStatus)) {
                step = kIncome;
                break;
            }
            FilingStatusInterview();
            if (Escaped()) return;
            if (BackedUp()) {
                back();
                return;
            }
            AfterStatusFound();
            shown.push_back(kStatus);
            step = kIncome;
            break;
        case kIncome:
            if (r.incomeSectionState != kUndetermined) {
                step = kRequirement;
                break;
            }
            RunIncomeInterview(incomeStart);
            incomeStart = IncomeStart::kFirstQuestion;
            if (!ran(kIncome, kRequirement)) return;
            break;
        case kRequirement:
            if (r.filingRequirement >= 0) {
                step = kEstimator;
                break;
            }
            FilingRequirementTest(r.filingStatus);
            if (!ran(kRequirement, kEstimator)) return;
            break;
        case kEstimator: {
            if (offerEstimator) {
                // Menu F offers the estimator after a return found required;
                // backing up from the estimator over the offer that
                // HyperSpeed passes goes on back, as if 'B' were typed there.
                if (r.filingRequirement <= 0) return;
                const bool passed = backingUp && State().hyperSpeed &&
                                    (r.answerRunEstimator == 'Y' || r.answerRunEstimator == 'N');
                backingUp = false;
                if (!passed) WriteHigh("\r\n\n Run the Fiscalio Estimator?");
                const int answer = passed ? 'B' : AskYesNo(kClearScreen, r.answerRunEstimator);
                if (Escaped()) return;
                if (answer == 'B') {
                    if (!backIntoVerdict()) return;
                    break;
                }
                if (answer != 'Y') return;
            }
            RunEstimator();
            if (Escaped()) return;
            if (BackedUp()) {
                if (offerEstimator) {
                    // 'B' at the estimator's first question: the offer again.
                    backingUp = true;
                    State().NavKey = ' ';
                    Con().Clear();
                    break;
                }
                if (!backIntoVerdict()) return;
                break;
            }
            step = kSummary;
            break;
        }
        case kSummary:
            TaxSummary(FigureNextDollar);
            return;
        }
    }
}

bool WithholdingAllowances() {
    RepeatWhileBackedUp([] {
        ResetNavigation();
        WithholdingAllowancesCalculator();
    });
    return false;
}

// 'B' that left a test from its first question: true when it was shown,
// and the menu comes back; one passed over by HyperSpeed is shown again.
bool BackToTheMenu() {
    if (!BackedUp() || State().hyperSpeed) return false;
    ResetNavigation();
    return true;
}

bool Dependency() {
    TaxReturn& r = Rec();
    bool left = false;
    RepeatWhileBackedUp([&] {
        ResetNavigation();
        DependencyTest();
        left = BackToTheMenu();
    });
    if (left || Escaped()) return false;
    // The test was of someone's dependency, the taxpayer's or the
    // spouse's perhaps: theirs is asked again, and the filing requirement
    // and the tax that follow from it are found again by menu T.
    r.notDependent[0] = r.notDependent[1] = kUndetermined;
    r.filingRequirement = kUndetermined;
    PauseScreen();
    return false;
}

bool FilingStatusAndRequirements() {
    TaxReturn& r = Rec();
    // Left before a status is found (Esc, or 'B' at the first question),
    // the menu item changes nothing: what it asks again stays as it was.
    const TaxReturn before = r;
    const auto keepWhenLeft = [&] {
        if (IsFilingStatus(r.filingStatus)) return;
        r.filingStatus = before.filingStatus;
        r.filingRequirement = before.filingRequirement;
        std::copy(std::begin(before.disabled), std::end(before.disabled), std::begin(r.disabled));
        std::copy(std::begin(before.age65), std::end(before.age65), std::begin(r.age65));
        std::copy(std::begin(before.blind), std::end(before.blind), std::begin(r.blind));
        std::copy(std::begin(before.notDependent), std::end(before.notDependent), std::begin(r.notDependent));
        r.incomeSectionState = before.incomeSectionState;
    };
    // What the walk did not ask again keeps its value: a convenience menu
    // never turns a complete return into an incomplete one. The spouse's
    // stay as the income interview left them when the status found has no
    // spouse on the return.
    const auto keepUnasked = [&] {
        const auto keep = [](std::int16_t& cell, std::int16_t old) {
            if (cell == kUndetermined) cell = old;
        };
        const bool spouse = AsksAboutASpouse(r.filingStatus);
        for (int k = 0; k < (spouse ? 2 : 1); ++k) {
            keep(r.disabled[k], before.disabled[k]);
            keep(r.age65[k], before.age65[k]);
            keep(r.blind[k], before.blind[k]);
            keep(r.notDependent[k], before.notDependent[k]);
        }
    };
    // The questions asked again offer the answers they had.
    DeterminationsBefore asked;
    std::copy(std::begin(before.blind), std::end(before.blind), std::begin(asked.blind));
    std::copy(std::begin(before.notDependent), std::end(before.notDependent), std::begin(asked.notDependent));
    std::copy(std::begin(before.disabled), std::end(before.disabled), std::begin(asked.disabled));
    State().askedAgain = asked;
    r.filingStatus = r.filingRequirement = kUndetermined;
    r.disabled[0] = r.disabled[1] = kUndetermined;
    r.age65[0] = r.age65[1] = kUndetermined;
    r.blind[0] = r.blind[1] = kUndetermined;
    r.notDependent[0] = r.notDependent[1] = kUndetermined;
    r.incomeSectionState = kUndetermined;
    RepeatWhileBackedUp([] {
        ResetNavigation();
        SteppedInterview(/*offerEstimator=*/true);
    });
    State().askedAgain.reset();
    keepWhenLeft();
    if (IsFilingStatus(r.filingStatus)) keepUnasked();
    return false;
}

bool HeadOfHousehold() {
    TaxReturn& r = Rec();
    bool left = false;
    std::int16_t qualifies = 0;
    RepeatWhileBackedUp([&] {
        ResetNavigation();
        qualifies = HeadOfHouseholdTest(kHouseholdAskMarriage);
        left = BackToTheMenu();
    });
    if (left || Escaped()) return false;
    PauseScreen();
    // A verdict against the status leaves the status to be found again,
    // and the filing requirement and the tax with it.
    if ((qualifies != 0) != (r.filingStatus == kHeadOfHousehold)) {
        if (IsFilingStatus(r.filingStatus)) State().statusBeforeTest = r.filingStatus;
        r.filingStatus = r.filingRequirement = kUndetermined;
    }
    return false;
}

bool NewReturn() {
    // After a failed save the unsaved return stays, as on leaving.
    if (SaveDataFile(0) == SaveOutcome::kFailed) return false;
    State().initializePending = 1;
    Con().Write("\r\n Initializing data...");
    Wait(1);
    return false;
}

bool Load() {
    if (SaveDataFile(0) == SaveOutcome::kFailed) return false;
    if (LoadDataFile()) {
        ForgetReturnsWalk(State());
        // The file holds the entries, not every figure formed from them.
        RestoreUnsavedFigures();
        TaxSummary(FigureNextDollar);
    }
    return false;
}

bool NotesAndPrinter() {
    WelcomeScreen();
    NotesScreen();
    ConfigureOutput();
    PauseScreen();
    return false;
}

bool ReviewAndPrint() {
    RepeatWhileBackedUp([] {
        ProgramState& s = State();
        s.NavKey = ' ';
        s.hyperSpeed = 1;
        s.reviewPrintMode = 1;
        FullInterviewChain();
    });
    return false;
}

bool Estimator() {
    RepeatWhileBackedUp([] {
        ResetNavigation();
        TaxReturn& r = Rec();
        r.incomeSectionState = r.filingRequirement = kUndetermined;
        SteppedInterview(false);
    });
    return false;
}

bool Save() {
    SaveDataFile(1);
    return false;
}

// The summary; what changed answers left undetermined is found first, and
// nothing else is asked again.
bool TaxSummaryReview() {
    const TaxReturn& r = Rec();
    if (r.incomeSectionState != kUndetermined && r.filingRequirement != kUndetermined && IsFilingStatus(r.filingStatus)) {
        TaxSummary(FigureNextDollar);
        return false;
    }
    RepeatWhileBackedUp([] {
        ResetNavigation();
        SteppedInterview(false);
    });
    return false;
}

bool Picture() {
    ResetNavigation();
    TaxPicture();
    return false;
}

bool WhatIf() {
    ResetNavigation();
    WhatIfComparison();
    return false;
}

bool Leave() {
    ResetNavigation();
    // Only a save, or a plain no, lets the changes go: a failed save and
    // Esc, B or '?' at the offer keep the user here.
    const SaveOutcome outcome = SaveDataFile(0);
    return outcome == SaveOutcome::kSafe || outcome == SaveOutcome::kDeclined;
}

}  // namespace

void FullInterviewChain() { WholeReturnChain(AfterStatusFound, FigureNextDollar); }

void InstallMenuActions() {
    MenuActions actions;
    const auto letter = [&](char key, MenuAction action) { actions.letters[key - 'A'] = action; };
    letter('A', WithholdingAllowances);
    letter('D', Dependency);
    letter('F', FilingStatusAndRequirements);
    letter('G', Picture);
    letter('H', HeadOfHousehold);
    letter('I', NewReturn);
    letter('L', Load);
    letter('N', NotesAndPrinter);
    letter('P', ReviewAndPrint);
    letter('Q', Estimator);
    letter('S', Save);
    letter('T', TaxSummaryReview);
    letter('W', WhatIf);
    letter('X', Leave);
    actions.freshReturn = RestoreUnsavedFigures;
    SetMenuActions(actions);
}

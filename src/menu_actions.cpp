#include "menu_actions.h"

#include "estimator/estimator.h"
#include "estimator/tax_summary.h"
#include "income/income_interview.h"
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

bool WithholdingAllowances() {
    RepeatWhileBackedUp([] {
        ResetNavigation();
        WithholdingAllowancesCalculator();
    });
    return false;
}

bool Dependency() {
    TaxReturn& r = Rec();
    RepeatWhileBackedUp([&] {
        ResetNavigation();
        r.notDependent[0] = r.notDependent[1] = -1;
        DependencyTest();
    });
    // A new filing status means new income totals (a former spouse's
    // wages must not stay in a single return).
    r.filingStatus = r.filingRequirement = r.incomeSectionState = -1;
    PauseScreen();
    return false;
}

bool FilingStatusAndRequirements() {
    TaxReturn& r = Rec();
    r.filingStatus = r.filingRequirement = -1;
    r.disabled[0] = r.disabled[1] = -1;
    r.age65[0] = r.age65[1] = -1;
    r.blind[0] = r.blind[1] = -1;
    r.notDependent[0] = r.notDependent[1] = -1;
    r.incomeSectionState = -1;
    RepeatWhileBackedUp([&] {
        ResetNavigation();
        FilingStatusInterview();
        if (BackedUp()) return;
        RunIncomeInterview();
        if (BackedUp()) return;
        if (FilingRequirementTest(r.filingStatus) <= 0 || BackedUp()) return;
        WriteHigh("\r\n\n Run the Fiscalio Estimator?");
        if (AskYesNo(1, r.answerRunEstimator, 2) == 'Y') {
            RunEstimator();
            if (!BackedUp()) TaxSummary();
        }
    });
    return false;
}

bool HeadOfHousehold() {
    RepeatWhileBackedUp([] {
        ResetNavigation();
        HeadOfHouseholdTest(0);
    });
    PauseScreen();
    TaxReturn& r = Rec();
    r.filingStatus = r.filingRequirement = r.incomeSectionState = -1;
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
        // The file holds the entries, not every figure formed from them.
        RestoreUnsavedFigures();
        TaxSummary();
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
        r.incomeSectionState = r.filingRequirement = -1;
        FullInterviewChain();
    });
    return false;
}

bool Save() {
    SaveDataFile(1);
    return false;
}

bool TaxSummaryReview() {
    const TaxReturn& r = Rec();
    if (r.incomeSectionState != -1 && r.filingRequirement != -1)
        TaxSummary();
    else
        FullInterviewChain();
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

void FullInterviewChain() {
    FilingStatusInterview();
    if (BackedUp()) return;
    RunIncomeInterview();
    if (BackedUp()) return;
    FilingRequirementTest(Rec().filingStatus);
    if (BackedUp()) return;
    RunEstimator();
    if (BackedUp()) return;
    TaxSummary();
}

void InstallMenuActions() {
    MenuActions actions;
    const auto letter = [&](char key, MenuAction action) { actions.letters[key - 'A'] = action; };
    letter('A', WithholdingAllowances);
    letter('D', Dependency);
    letter('F', FilingStatusAndRequirements);
    letter('H', HeadOfHousehold);
    letter('I', NewReturn);
    letter('L', Load);
    letter('N', NotesAndPrinter);
    letter('P', ReviewAndPrint);
    letter('Q', Estimator);
    letter('S', Save);
    letter('T', TaxSummaryReview);
    letter('X', Leave);
    actions.freshReturn = RestoreUnsavedFigures;
    SetMenuActions(actions);
}

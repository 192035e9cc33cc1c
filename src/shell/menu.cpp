/*
 * Runs the program from start-up to exit: MainMenu shows the banner and any configuration notice,
 * shows the welcome and notes screens on a first start, and offers kept emergency copies,
 * installing a restored one as unsaved. It then loops: it closes any open printer page, clears the
 * review modes, starts a fresh return when one is pending, draws the menu and dispatches the key
 * through the table given by SetMenuActions. The loop ends when an action returns true.
 * InitializeNewReturn resets the walk state and the record, then calls the freshReturn hook.
 */
#include "shell/menu.h"

#include "platform/files.h"
#include "shell/emergency_copy.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// A function-local static, so the table exists before SetMenuActions is first called; until then
// every letter is empty and every key is an input error.
MenuActions& Actions() {
    static MenuActions actions;
    return actions;
}

// A fresh return: every field at its new-return value.
void InitializeNewReturn() {
    ProgramState& s = State();
    s.initializePending = 0;
    s.dataChanged = 0;
    s.workingDirectory = GetEnvironment("FSCOWD");
    // An empty FSCOWD counts as unset, so workingDirectory is either a non-empty string or none.
    if (s.workingDirectory && s.workingDirectory->empty()) s.workingDirectory.reset();
    s.dataFileName = "FISCALIO.DAT";
    // A new return has no kept copy behind it, so a later save must remove none.
    s.restoredCopyPath.clear();
    ForgetReturnsWalk(s);
    InitializeReturn(Rec());
    s.hyperSpeed = 0;
    // Called last, so the hook sees the return at its new-return values.
    if (Actions().freshReturn != nullptr) Actions().freshReturn();
}

void DrawMenu() {
    const std::string& file = State().dataFileName;
    Con().Clear();
    Con().HighIntensity();
    Con().Printf("\r\n                Fiscalio (tm) MENU %d Tax Year", kTaxYear);
    Con().Printf(
        "\r\n\n"
        "             A - Withholding Allowances for Form W-4\r\n"
        "             D - Dependency Test\r\n"
        "             F - Filing Status and Requirements\r\n"
        "             G - Graph of Tax over Wages\r\n"
        "             H - Head of Household Test\r\n"
        "             I - Initialize and start a NEW Tax Return\r\n"
        "             L - Load data from file: %s\r\n"
        "             N - Notes and Printer Configuration\r\n"
        "             P - Review and Print Summary screens\r\n"
        "             Q - Fiscalio Estimator\r\n"
        "             S - Save data to file: %s\r\n"
        "             T - Tax Summary Review\r\n"
        "             W - What-if: compare with a saved return\r\n"
        "             X - Exit program",
        file.c_str(), file.c_str());
    Con().NormalIntensity();
    Con().Write("\r\n\n             Enter a letter from the menu > ");
    // The cursor after the prompt is kept so the key list can be written below it and the cursor
    // put back for the echoed answer.
    const int column = Con().CursorColumn();
    const int row = Con().CursorRow();
    Con().Write(
        "\r\n\n             Active keys:\r\n"
        "             B - Backup to previous entry or beginning\r\n"
        "             M - Hyperspeed Mode On/Off toggle\r\n"
        "             Esc - Exit to Menu immediately");
    Con().SetCursor(column, row);
}

// Returns true when the user leaves the program.
bool Dispatch(int key) {
    // Esc runs whatever action 'X' holds; with no action there, Esc is an input error like any
    // other key.
    if (key == kKeyEsc) key = 'X';
    // Keys outside 'A' to 'Z' and letters with no action both yield nullptr; for example 'C' looks
    // up letters[2], and if that is empty the error is shown.
    const MenuAction action = key >= 'A' && key <= 'Z' ? Actions().letters[key - 'A'] : nullptr;
    if (action != nullptr) return action();
    Con().Write("\n  **Error..reenter");
    Wait(2);
    return false;
}

}  // namespace

void SetMenuActions(const MenuActions& actions) { Actions() = actions; }

int MainMenu() {
    ProgramState& s = State();
    Screen& screen = Con().screen();
    // Read before the screen is drawn; a non-empty notice is written under the banner.
    const std::string configNotice = ReadConfigFile();
    screen.SetBackground(kBlue);
    screen.SetTextColour(kLightGrey);
    Con().Clear();
    Con().SetCursor(30, 4);
    screen.SetBackground(kRed);
    screen.SetTextColour(kWhite);
    Con().Printf(" Fiscalio (tm) v%s ", kVersion);
    screen.SetBackground(kBlue);
    screen.SetTextColour(kLightGrey);
    // An ignored configuration file is said under the banner.
    if (!configNotice.empty()) {
        Con().SetCursor(1, 6);
        Con().Write(configNotice);
    }
    Wait(3);
    // initializePending starts at 1, so only a start before any initialization shows these
    // screens.
    if (s.initializePending) {
        WelcomeScreen();
        NotesScreen();
    }
    if (auto restored = OfferKeptReturns()) {
        // Initialized first, because InitializeNewReturn clears dataChanged and restoredCopyPath;
        // both are set again after the record is replaced.
        InitializeNewReturn();
        Rec() = restored->taxReturn;
        // On disk only as the kept copy: unsaved until it is saved.
        s.dataChanged = 1;
        s.restoredCopyPath = restored->path;
    }
    s.printLineCount = 0;
    for (;;) {
        // A page an action left open gets its footer and a form feed before the menu is shown
        // again.
        if (s.printLineCount > 0) {
            PrintPageFooter();
            SendToPrinter("\f");
        }
        s.printLineCount = 0;
        s.reviewPrintMode = 0;
        s.hyperSpeed = 0;
        s.NavKey = ' ';
        // An action that sets initializePending gets a fresh return on the next pass, before the
        // menu is drawn.
        if (s.initializePending) InitializeNewReturn();
        DrawMenu();
        // Keys are upper-cased, so a lower-case letter chooses the same action.
        if (Dispatch(UpperCaseKey(Con().ReadKeyEcho()))) break;
    }
    screen.RestoreStartupAttribute();
    return 0;
}

void WelcomeScreen() {
    if (Escaped()) return;
    Con().Clear();
    WriteHigh(
        "\r\n\n\n    Welcome to Fiscalio the easiest and fastest tax calculator/planner.\r\n\n"
        "    Fiscalio follows the order of the federal individual income tax return.\r\n"
        "    Input is reduced to its essential elements and presented in sequence,\r\n"
        "    so that common situations are not overlooked.\r\n\n"
        "    Entered input may be reviewed in HyperSpeed mode, which skips from one\r\n"
        "    prior entry to the next. M toggles HyperSpeed and full entry at any\r\n"
        "    point, and B backs up anywhere.\r\n\n"
        "    Use Fiscalio to avoid over- or underpayment of tax, to find your\r\n"
        "    withholding allowances, to review your tax situation periodically, and\r\n"
        "    as an interviewing guide for tax professionals.");
    PauseScreen();
}

void NotesScreen() {
    Con().Clear();
    WriteHigh(
        "\r\n NOTES:\r\n"
        " > This version includes the 1993 deficit reduction tax law.\r\n"
        " > The filing status, dependency and head of household tests are part of the\r\n"
        " > estimator and need not be run separately; the menu items are a convenience.\r\n"
        " > The estimator uses the tax rate schedules rather than the tax tables, so\r\n"
        " > totals may differ slightly from table amounts.\r\n"
        " > Estimated taxes are calculated to break even rather than to be the minimum.\r\n"
        " > Filing status values: S=single, MJ=married joint, MS=married separate,\r\n"
        " > HH=head of household, QW=qualifying widow(er) with dependent child.\r\n"
        " > Ten Min Tax is the tentative minimum tax of the alternative minimum tax,\r\n"
        " > which adds tax when it exceeds the regular tax.\r\n"
        " > On the itemized deductions summary ALLOWED is the amount exceeding FLOOR.\r\n"
        " > Enter accepts the displayed value. Esc returns to the main menu.\r\n"
        " > B backs up to a previous entry or the start of a form or sequence.\r\n"
        " > M toggles HyperSpeed review mode; On bypasses yes/no and zero numerical\r\n"
        " > values for quick review of current data.\r\n"
        " > Esc, B and M work wherever data is entered.");
    PauseScreen();
}

// Nothing lost and nothing believed: what a save leaves behind when it
// fails or is killed, what the menu does after a save offer that did not
// save, and what a load makes of a damaged file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "shell/data_dialogs.h"
#include "data/record_checks.h"
#include "full_interview.h"
#include "platform/files.h"
#include "session.h"
#include "shell/menu.h"

namespace fs = std::filesystem;

namespace data_file_safety_test {
namespace {

TaxReturn SomeReturn(double wages) {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = 1;
    r.incomeSectionState = 1;
    r.filingRequirement = 1;
    r.wagesByJob[0][0] = wages;
    r.wagesTotal[0] = wages;
    r.answerMarried = 'N';
    return r;
}

class SafeFile : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        State().workingDirectory = Folder();
        Rec() = SomeReturn(99999);
        State().dataChanged = 1;
    }
    std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }
    bool OnScreenWrapped(const std::string& text) const {
        std::string rows;
        for (int r = 1; r <= 25; ++r) rows += Con().screen().Row(r);
        return rows.find(text) != std::string::npos;
    }
};

TEST_F(SafeFile, TheOfferSaysHowItEnded) {
    struct Case {
        const char* keys;
        SaveOutcome outcome;
    };
    const Case cases[] = {
        {"\r\r", SaveOutcome::kSafe},        // Enter is yes; keep the name
        {"N", SaveOutcome::kDeclined},
        {"\x1b", SaveOutcome::kCancelled},
        {"B", SaveOutcome::kCancelled},
        {"?", SaveOutcome::kCancelled},
        {"\r\x1b", SaveOutcome::kCancelled},  // Esc at the name
    };
    for (const Case& c : cases) {
        State().dataChanged = 1;
        State().NavKey = ' ';
        Type(c.keys);
        EXPECT_EQ(SaveDataFile(0), c.outcome) << c.keys;
        EXPECT_EQ(State().dataChanged, c.outcome == SaveOutcome::kSafe ? 0 : 1) << c.keys;
        fs::remove(PathOf("FISCALIO.DAT"));
    }
    State().dataChanged = 0;
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kSafe) << "nothing changed: nothing to save";
}

TEST_F(SafeFile, WhatAKilledSaveLeftIsRemovedByTheNextSave) {
    // A save killed part way left its temporary file; its process is gone.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    WriteBytes(PathOf(TemporaryFileName("FISCALIO.DAT", gone, 1)), "half a return");
    Type("\r\r");
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kSafe);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"FISCALIO.DAT"});

    // A link planted under such a name, to a file of the user's, is
    // neither written through nor taken for a leftover of ours.
    WriteBytes(PathOf("letter.txt"), "Dear IRS");
    const std::string planted = TemporaryFileName("FISCALIO.DAT", gone, 2);
    fs::create_symlink("letter.txt", PathOf(planted));
    State().dataChanged = 1;
    Type("\r\r");
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kSafe);
    EXPECT_EQ(ReadBytes(PathOf("letter.txt")), "Dear IRS");
    EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{planted, "FISCALIO.DAT", "letter.txt"}));
    EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), ImageBytes(Rec()));
}

TEST_F(SafeFile, AFailedSaveSaysWhy) {
    Type("\r\rN");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 1000;  // the write stops part way
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SaveOutcome outcome = SaveDataFile(0);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(outcome, SaveOutcome::kFailed);
    EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Error opening: " + PathOf("FISCALIO.DAT")));
    EXPECT_TRUE(OnScreen(" File too large")) << ScreenText();
    EXPECT_TRUE(Entries(Folder()).empty());
}

TEST_F(SafeFile, AReadOnlyDataFileIsNotReplaced) {
    const std::string old = ImageBytes(SomeReturn(11111));
    WriteBytes(PathOf("FISCALIO.DAT"), old);
    ::chmod(PathOf("FISCALIO.DAT").c_str(), 0444);
    Type("\r\rN");  // save, keep the name; no other name
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Read-only file not replaced: " + PathOf("FISCALIO.DAT")));
    EXPECT_TRUE(OnScreen(" Try a new filename?.."));
    EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), old);
    EXPECT_EQ(State().dataChanged, 1);

    Type("\r\rYCOPY.DAT\r");  // this time another name
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kSafe);
    EXPECT_EQ(ReadBytes(PathOf("COPY.DAT")), ImageBytes(Rec()));
    EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), old);
}

// A return no session writes, in the file the load is asked for.
class DamagedFile : public SafeFile {
protected:
    void SetUp() override {
        SafeFile::SetUp();
        Rec() = SomeReturn(123);
        State().dataChanged = 0;
    }
    // Loads FISCALIO.DAT holding the return; 'N' when another name is offered.
    bool Load(const TaxReturn& stored) {
        WriteBytes(PathOf("FISCALIO.DAT"), ImageBytes(stored));
        Con().Clear();
        State().NavKey = ' ';
        Type("\rN");
        return LoadDataFile();
    }
};

TEST_F(DamagedFile, NumbersNoSessionProducesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*damage)(TaxReturn&);
    };
    static double bad;
    const Case cases[] = {
        {"wages not a number", [](TaxReturn& r) { r.wagesByJob[0][1] = bad; }},
        {"a total infinite", [](TaxReturn& r) { r.totalIncome = -bad; }},
        {"an amount far beyond any entry", [](TaxReturn& r) { r.medicalExpenses = 1e300; }},
        {"just past the record's limit", [](TaxReturn& r) { r.regularTax = 1.0000001e12; }},
        {"a figure of the old, wider limit", [](TaxReturn& r) { r.totalIncome = 1e15; }},
        {"32767 dependents", [](TaxReturn& r) { r.dependentCount = 32767; }},
        {"a negative exemption count", [](TaxReturn& r) { r.exemptionCount = -32768; }},
        {"13 months", [](TaxReturn& r) { r.monthsPaid[4] = 13; }},
        {"366 days", [](TaxReturn& r) { r.rentalPersonalDays[9] = 366; }},
        {"a birth year of 1899", [](TaxReturn& r) { r.youngestChildBirthYear = 1899; }},
        {"100 allowances", [](TaxReturn& r) { r.w4Allowances[0] = 100; }},
    };
    for (double value : {nan, inf}) {
        bad = value;
        for (const Case& c : cases) {
            TaxReturn stored = SomeReturn(50000);
            c.damage(stored);
            const std::string before = ImageBytes(Rec());
            EXPECT_FALSE(Load(stored)) << c.name;
            EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Damaged data file: " + PathOf("FISCALIO.DAT")))
                << c.name;
            EXPECT_TRUE(OnScreen(" An amount or count in it is out of range; nothing was loaded.")) << c.name;
            EXPECT_EQ(ImageBytes(Rec()), before) << c.name << ": the return in memory is kept";
            EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        }
    }
}

TEST_F(DamagedFile, FiguresASessionCanReachLoadAsTheyAre) {
    struct Case {
        const char* name;
        void (*set)(TaxReturn&);
    };
    const Case cases[] = {
        // Sums of entries pass the entry limit of 999,999,999.99.
        {"a total of ten maximal wages", [](TaxReturn& r) { r.totalIncome = r.wagesTotal[0] = 9999999999.9; }},
        {"the record's limit itself", [](TaxReturn& r) { r.taxableIncome = -1e12; }},
        {"ages of a new return", [](TaxReturn& r) { r.age[0] = r.age[1] = -1; }},
        {"a dependency test asked for", [](TaxReturn& r) { r.qualifyingPersonCount = -1; }},
        {"no second child", [](TaxReturn& r) { r.secondChildBirthYear = 0; }},
        {"ranges' ends", [](TaxReturn& r) {
             r.dependentCount = 99;
             r.exemptionCount = 101;
             r.monthsPaid[0] = 12;
             r.rentalDaysRented[0] = 365;
             r.youngestChildBirthYear = 1993;
             r.w4Allowances[9] = 99;
             r.filingRequirement = 2;
         }},
        {"reserved cells pass through", [](TaxReturn& r) {
             r.reserved2070[3] = std::numeric_limits<double>::quiet_NaN();
             r.reserved3225[0] = 'x';
             r.pensionTaxableByRule[0] = 'x';  // once reserved: a file may hold anything there
             r.reserved206[0] = 0xFF;
         }},
    };
    for (const Case& c : cases) {
        TaxReturn stored = SomeReturn(50000);
        c.set(stored);
        EXPECT_TRUE(Load(stored)) << c.name;
        EXPECT_EQ(ImageBytes(Rec()), ImageBytes(stored)) << c.name;
        EXPECT_FALSE(OnScreen("out of range")) << c.name;
        keys = ScriptedKeys();  // the 'N' was not needed
    }
}

TEST_F(DamagedFile, CodesOutOfRangeAreAskedAgain) {
    TaxReturn stored = SomeReturn(50000);
    stored.filingStatus = 99;
    stored.blind[1] = 2;
    stored.answerItemize = 'x';
    stored.w4AllowanceStatus[3] = 'Q';
    stored.answerStatutoryEmployee[1][4] = 0;
    stored.reserved3166 = 'z';  // reserved: anything goes
    EXPECT_TRUE(Load(stored));
    TaxReturn expected = stored;
    expected.filingStatus = -1;
    // No summary for a return without a status: the chain runs again.
    expected.incomeSectionState = -1;
    expected.filingRequirement = -1;
    expected.blind[1] = -1;
    expected.answerItemize = ' ';
    expected.w4AllowanceStatus[3] = 'M';
    expected.answerStatutoryEmployee[1][4] = ' ';
    EXPECT_EQ(ImageBytes(Rec()), ImageBytes(expected));
    EXPECT_TRUE(OnScreen(" 5 answers in the file were out of range and will be asked again.")) << ScreenText();
    EXPECT_EQ(State().dataChanged, 0);
}

// The menu after a save offer that did not save.
class SaveOfferMenu : public Session {
protected:
    // Start-up: the welcome and notes screens; then menu N answered no at
    // its first question, which counts as a change.
    void StartWithAChange() { Type("\r\rN\r\rN\r"); }
};

TEST_F(SaveOfferMenu, LeavingTakesASaveOrAPlainNo) {
    struct Case {
        const char* name;
        const char* firstExit;
        bool stays;
    };
    const Case cases[] = {
        {"B at the save offer", "XB", true},
        {"'?' at the save offer", "X?", true},
        {"Esc at the save offer", "X\x1b", true},
        {"no at the save offer", "XN", false},
        {"a save under a name beginning with B", "X\rBACKUP.DAT\r", false},
    };
    for (const Case& c : cases) {
        ResetProgram(keys, clock, printer);
        StartWithAChange();
        Type(c.firstExit);
        if (c.stays) Type("XN");  // the second exit: do not save
        EXPECT_EQ(MainMenu(), 0) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
    EXPECT_TRUE(PathExists(Folder() + "/BACKUP.DAT"));
}

TEST_F(SaveOfferMenu, LoadAndInitializeAfterAFailedSaveKeepTheUnsavedReturn) {
    const TaxReturn other = SomeReturn(777);
    WriteBytes(Folder() + "/OTHER.DAT", ImageBytes(other));
    ::setenv("FSCOWD", (Folder() + "/missing").c_str(), 1);  // every save fails
    for (const char* menuKey : {"L", "I"}) {
        HangGuard guard;
        ResetProgram(keys, clock, printer);
        StartWithAChange();
        Type("Q");
        Type("N");          // married? no
        Type("N");          // widowed? no
        Type("\x1b");       // back to the menu with an unsaved answer
        Type(menuKey);
        Type("\r\rN");      // save: yes, keep the name; it fails; no new name
        EXPECT_THROW(MainMenu(), ScriptExhausted) << menuKey;
        EXPECT_TRUE(OnScreen("Enter a letter from the menu >")) << menuKey << ": back at the menu";
        EXPECT_EQ(Rec().answerMarried, 'N') << menuKey << ": the unsaved return is still there";
        EXPECT_EQ(State().dataChanged, 1) << menuKey;
        EXPECT_EQ(State().initializePending, 0) << menuKey;
    }
}

// A whole return whose sums pass the entry limit, saved and loaded again:
// a file a session wrote comes back byte for byte.
class LargeReturn : public FullInterview {};

TEST_F(LargeReturn, SavedAndLoadedComesBackByteForByte) {
    Play(kStartUp);
    Play(Join({
        {{kMenu, "Q"}},
        kHeadOfHouseholdStatus,
        {
            // Five jobs at the largest amount an entry takes.
            {"TAXPAYER'S EARNED INCOME - WAGES", "999,999,999.99\r"},
            {"JOB NUMBER 2:", "999,999,999.99\r"},
            {"JOB NUMBER 3:", "999,999,999.99\r"},
            {"JOB NUMBER 4:", "999,999,999.99\r"},
            {"JOB NUMBER 5:", "999,999,999.99\r"},
            {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
            {"CHURCH EMPLOYEE INCOME?", "\r"},
            {"BUSINESS NUMBER 1:", "\r"},
            {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
        },
        NoCareBenefits(),
        QuietUnearnedIncome("999,999,999.99\r", "999,999,999.99\r", "less than $60500, you may qualify"),
        kQuietOtherIncomeAndAdjustments,
        FilingRequired("40\r", {}),
        kNoItemizing,
        {
            {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
            {"How many dependents can you claim?", "99\r"},
        },
        kQuietAdditionalTaxes,
        kQuietMinimumTax,
        QuietCredits(),
        {
            {kPayments, "999,999,999.99\r"},
            {kTaxSummary, "\r"},
            {kRates, "\r"},
            // Save, start a new return, load the saved one.
            {kMenu, "S\r\r"},
            {kMenu, "I"},
            {kMenu, "L\r"},
            {kTaxSummary, "\r"},
            {kRates, "\r"},
        },
    }));
    RunToMenu();
    EXPECT_GT(Rec().wagesTotal[0], 4e9) << "sums past the entry limit";
    EXPECT_EQ(ReadBytes(Folder() + "/FISCALIO.DAT"), ImageBytes(Rec()));
    EXPECT_TRUE(FindNumberFaults(Rec()).empty());
    EXPECT_TRUE(FindCodeFaults(Rec()).empty());
    EXPECT_EQ(State().dataChanged, 0);
}

}  // namespace
}  // namespace data_file_safety_test

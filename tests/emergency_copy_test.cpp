// The emergency copy of an unsaved return: what is kept, where, never
// over the data file, and how the next start offers it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/tax_return.h"
#include "platform/file_facts.h"
#include "platform/files.h"
#include "session.h"
#include "shell/emergency_copy.h"
#include "shell/menu.h"

namespace emergency_copy_test {
namespace {

class EmergencyCopySession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        State().workingDirectory = Folder();
    }

    std::string InFolder(const std::string& name) const { return Folder() + "/" + name; }

    static std::string Image() { return ImageBytes(Rec()); }

    // A kept copy as the program leaves one: the bytes, its mark.
    void PlantKept(const std::string& name, const std::string& bytes) {
        WriteBytes(InFolder(name), bytes);
        ASSERT_TRUE(MarkFile(InFolder(name), "kept return"));
    }

    // Every name in the folder, hidden ones included.
    std::vector<std::string> Names() const { return Entries(Folder()); }

    // Runs the menu until it returns or the script runs out.
    int Run() {
        try {
            return MainMenu();
        } catch (const ScriptExhausted&) {
            return -1;
        }
    }
};

TEST_F(EmergencyCopySession, NothingIsKeptWithoutUnsavedChanges) {
    State().dataChanged = 0;
    EXPECT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kNothingToKeep);
    EXPECT_TRUE(Names().empty());
}

TEST_F(EmergencyCopySession, AnUnsavedReturnIsWrittenWholeBesideTheDataFile) {
    WriteBytes(InFolder("FISCALIO.DAT"), "the saved return");
    Rec().totalIncome = 41250.5;
    Rec().answerMarried = 'Y';
    State().dataChanged = 1;

    const EmergencyCopy copy = KeepUnsavedReturn();
    EXPECT_EQ(copy.outcome, EmergencyCopy::kKept);
    EXPECT_EQ(copy.path, InFolder("FISCALIO.SAV"));
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.SAV")), Image()) << "the record's file image, as a save writes it";
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.DAT")), "the saved return") << "the data file is left alone";
    EXPECT_EQ(Names(), (std::vector<std::string>{"FISCALIO.DAT", "FISCALIO.SAV"})) << "no temporary file left";
}

// Whatever holds the name FISCALIO.SAV is left as it is, whatever it
// leads to; the return goes to the next free name, which the caller says.
TEST_F(EmergencyCopySession, NothingUnderTheNameIsReplacedOrFollowed) {
    struct Case {
        const char* name;
        void (*plant)(const std::string& sav, const std::string& victim);
    };
    const Case cases[] = {
        {"an older kept return", [](const std::string& sav, const std::string&) { WriteBytes(sav, "older"); }},
        {"a link to a file of the user's",
         [](const std::string& sav, const std::string& victim) {
             WriteBytes(victim, "export PATH");
             ASSERT_EQ(::symlink(victim.c_str(), sav.c_str()), 0);
         }},
        {"a link to a name not yet made",
         [](const std::string& sav, const std::string& victim) {
             ASSERT_EQ(::symlink(victim.c_str(), sav.c_str()), 0);
         }},
        {"a named pipe", [](const std::string& sav, const std::string&) { ASSERT_EQ(::mkfifo(sav.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& sav, const std::string&) { ASSERT_EQ(::mkdir(sav.c_str(), 0700), 0); }},
        {"the data file itself",
         [](const std::string& sav, const std::string&) {
             WriteBytes(sav, "the saved return");
             State().dataFileName = "FISCALIO.SAV";
         }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const std::string sav = InFolder("FISCALIO.SAV");
        const std::string victim = InFolder("victim/.bashrc");
        std::filesystem::create_directory(InFolder("victim"));
        c.plant(sav, victim);
        const auto before = std::filesystem::symlink_status(sav).type();
        // A named pipe is never opened: it would wait for a writer.
        const std::string savBytes = IsRegularFile(sav) ? ReadBytes(sav) : "";
        const bool victimThere = std::filesystem::exists(victim);
        const std::string victimBytes = ReadBytes(victim);
        Rec().answerMarried = 'N';
        State().dataChanged = 1;

        const EmergencyCopy copy = KeepUnsavedReturn();
        EXPECT_EQ(copy.outcome, EmergencyCopy::kKept) << c.name;
        EXPECT_EQ(copy.path, InFolder("FISCALIO.S01")) << c.name << ": said where";
        EXPECT_EQ(ReadBytes(InFolder("FISCALIO.S01")), Image()) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(sav).type(), before) << c.name;
        if (IsRegularFile(sav)) {
            EXPECT_EQ(ReadBytes(sav), savBytes) << c.name;
        }
        EXPECT_EQ(std::filesystem::exists(victim), victimThere) << c.name;
        EXPECT_EQ(ReadBytes(victim), victimBytes) << c.name;
        EXPECT_EQ(KeptReturnNames(Folder()), std::vector<std::string>{"FISCALIO.S01"})
            << c.name << ": only the program's own copies are kept returns";
    }
}

// A copy is no wider than the data file it stands for, and its owner's
// alone when there is none; so is the printer's spool file.
TEST_F(EmergencyCopySession, CopiesAndTheSpoolFileAreTheOwnersAlone) {
    struct Case {
        const char* name;
        int dataMode;  // -1: no data file
        unsigned copyMode;
    };
    const Case cases[] = {{"no data file", -1, 0600}, {"a private data file", 0600, 0600},
                          {"a data file others may read", 0644, 0600}, {"a read-only data file", 0400, 0400}};
    const mode_t mask = ::umask(022);
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.dataMode >= 0) {
            WriteBytes(InFolder("FISCALIO.DAT"), "the saved return");
            ::chmod(InFolder("FISCALIO.DAT").c_str(), static_cast<mode_t>(c.dataMode));
        }
        State().dataChanged = 1;
        const EmergencyCopy copy = KeepUnsavedReturn();
        ASSERT_EQ(copy.outcome, EmergencyCopy::kKept) << c.name;
        EXPECT_EQ(FileMode(copy.path), c.copyMode) << c.name;
    }
    ASSERT_TRUE(AppendToFile(InFolder("FISCALIO.PRN"), "page\f"));
    EXPECT_EQ(FileMode(InFolder("FISCALIO.PRN")), 0600u);
    ::umask(mask);
}

// Programs ended at once each keep their own return.
TEST_F(EmergencyCopySession, EachEndedProgramKeepsItsOwnCopy) {
    State().dataChanged = 1;
    std::vector<std::string> images;
    for (int i = 0; i < 3; ++i) {
        Rec().totalIncome = 1000.0 * (i + 1);
        images.push_back(Image());
        EXPECT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kKept);
    }
    EXPECT_EQ(KeptReturnNames(Folder()), (std::vector<std::string>{"FISCALIO.SAV", "FISCALIO.S01", "FISCALIO.S02"}));
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.SAV")), images[0]);
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.S02")), images[2]);
}

TEST_F(EmergencyCopySession, AFailureSaysWhy) {
    State().dataChanged = 1;
    State().workingDirectory = InFolder("no such folder");
    const EmergencyCopy copy = KeepUnsavedReturn();
    EXPECT_EQ(copy.outcome, EmergencyCopy::kFailed);
    EXPECT_EQ(copy.path, InFolder("no such folder/FISCALIO.SAV"));
    EXPECT_EQ(copy.reason, "No such file or directory");
}

TEST_F(EmergencyCopySession, TheNextStartOffersEachKeptReturn) {
    // Two sessions each answer one question and are ended before they
    // save; the second is offered the first's copy and keeps it.
    for (char married : {'N', 'Y'}) {
        ResetProgram(keys, clock, printer);
        Type("\r\r");  // welcome, notes
        if (married == 'Y') Type("\r");
        Type("F");
        Type(std::string(1, married));
        Type(kEsc);
        ASSERT_EQ(Run(), -1);
        ASSERT_EQ(Rec().answerMarried, married);
        ASSERT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kKept);
    }

    // The next start lists both and asks about the first.
    ResetProgram(keys, clock, printer);
    Type("\r\r");
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("UNSAVED RETURNS KEPT")) << ScreenText();
    EXPECT_TRUE(OnScreen(" " + Folder() + "\n"));
    EXPECT_TRUE(OnScreen("   FISCALIO.SAV   kept "));
    EXPECT_TRUE(OnScreen("   FISCALIO.S01   kept "));
    EXPECT_TRUE(OnScreen(" FISCALIO.SAV: R = Restore it (it counts as unsaved until you save it with S)"));
    EXPECT_FALSE(OnScreen("Enter a letter from the menu >"));

    // Enter keeps the first for later and asks about the second; R
    // restores it, unsaved.
    ResetProgram(keys, clock, printer);
    Type("\r\r\rR");
    Run();
    EXPECT_EQ(Rec().answerMarried, 'Y') << "the second kept return";
    EXPECT_EQ(State().dataChanged, 1) << "a restored return counts as unsaved";
    EXPECT_EQ(State().restoredCopyPath, InFolder("FISCALIO.S01"));
    EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
    EXPECT_EQ(KeptReturnNames(Folder()).size(), 2u) << "nothing removed before a save";

    // S saves it; only then is its copy removed. The other stays.
    ResetProgram(keys, clock, printer);
    Type("\r\r\rR");
    Type("S\r\r");
    Run();
    EXPECT_EQ(State().dataChanged, 0);
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.DAT")), Image());
    EXPECT_EQ(KeptReturnNames(Folder()), std::vector<std::string>{"FISCALIO.SAV"});

    // D discards the other; the start after that goes straight on.
    ResetProgram(keys, clock, printer);
    Type("\r\rD");
    Run();
    EXPECT_TRUE(KeptReturnNames(Folder()).empty());
    EXPECT_TRUE(OnScreen("Enter a letter from the menu >"));
}

TEST_F(EmergencyCopySession, ARestoredReturnDroppedUnsavedKeepsItsCopy) {
    struct Case {
        const char* name;
        const char* keys;  // at the menu after the restore
    };
    const Case cases[] = {
        {"a new return, not saved", "IN"},
        {"another file loaded, not saved", "LNOTHER.DAT\r"},
        {"the program left, not saved", "XN"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        WriteBytes(InFolder("OTHER.DAT"), Image());
        Rec().answerMarried = 'Y';
        PlantKept("FISCALIO.SAV", Image());
        ResetProgram(keys, clock, printer);
        Type("\r\rR");
        Type(c.keys);
        Type("S");  // after the drop: nothing of the restored return to save
        Run();
        EXPECT_EQ(KeptReturnNames(Folder()), std::vector<std::string>{"FISCALIO.SAV"}) << c.name << ScreenText();
    }
}

// The copies' names are theirs: S refuses them (a return saved under one
// would be offered at the next start as a copy), and the copy stays.
TEST_F(EmergencyCopySession, SIsRefusedTheNamesOfKeptCopies) {
    for (const char* name : {"FISCALIO.SAV", "FISCALIO.S07"}) {
        TearDown();
        SetUp();
        Rec().answerMarried = 'Y';
        PlantKept("FISCALIO.SAV", Image());
        ResetProgram(keys, clock, printer);
        Type("\r\rR");
        Type(std::string("S\r") + name + "\r");  // ends at the offer of another name
        Run();
        EXPECT_TRUE(OnScreen("Check directory path & filename: Name kept for unsaved returns: ")) << name;
        EXPECT_EQ(State().dataChanged, 1) << name;
        EXPECT_EQ(KeptReturnNames(Folder()), std::vector<std::string>{"FISCALIO.SAV"}) << name;
        EXPECT_EQ(PathExists(InFolder("FISCALIO.S07")), false) << name;
    }
}

// Only copies this program kept for this user are offered: a file of the
// name without the mark (a data file saved under it some other way), or
// another user's copy in a shared folder, is neither listed, restored nor
// discarded.
TEST_F(EmergencyCopySession, SomeoneElsesFileIsNotOfferedAsAKeptReturn) {
    Rec().answerMarried = 'Y';
    WriteBytes(InFolder("FISCALIO.SAV"), Image());
    // Another user's copy can be planted by root alone.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        PlantKept("FISCALIO.S01", Image());
        ASSERT_EQ(::chown(InFolder("FISCALIO.S01").c_str(), 65534, 65534), 0);
    }
    EXPECT_TRUE(KeptReturnNames(Folder()).empty());
    ResetProgram(keys, clock, printer);
    Type("\r\rD");
    Run();
    EXPECT_FALSE(OnScreen("UNSAVED RETURN")) << ScreenText();
    EXPECT_EQ(Rec().answerMarried, ' ');
    EXPECT_TRUE(IsRegularFile(InFolder("FISCALIO.SAV")));
    EXPECT_EQ(IsRegularFile(InFolder("FISCALIO.S01")), asRoot);
}

// Every name of the working folder taken (FIFOs and empty files are
// enough): the return is kept in the user's own folder all the same, and
// the next start offers it there, saying where.
TEST_F(EmergencyCopySession, WithEveryNameTakenTheReturnIsKeptInTheUsersOwnFolder) {
    ASSERT_EQ(::mkfifo(InFolder("FISCALIO.SAV").c_str(), 0600), 0);
    for (int i = 1; i <= 99; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "FISCALIO.S%02d", i);
        if (i % 2 == 0) {
            WriteBytes(InFolder(name), "");
        } else {
            ASSERT_EQ(::mkfifo(InFolder(name).c_str(), 0600), 0);
        }
    }
    Rec().answerMarried = 'Y';
    State().dataChanged = 1;
    const EmergencyCopy copy = KeepUnsavedReturn();
    ASSERT_EQ(copy.outcome, EmergencyCopy::kKept) << copy.reason;
    EXPECT_EQ(copy.path, Folder() + "/state/fiscalio/FISCALIO.SAV");
    EXPECT_EQ(ReadBytes(copy.path), Image());

    ResetProgram(keys, clock, printer);
    Type("\r\r");
    Run();
    EXPECT_TRUE(OnScreen(" " + Folder() + "/state/fiscalio\n")) << ScreenText();
    EXPECT_TRUE(OnScreen(" FISCALIO.SAV: R = Restore it"));
    ResetProgram(keys, clock, printer);
    Type("\r\rR");
    Run();
    EXPECT_EQ(Rec().answerMarried, 'Y');
    EXPECT_EQ(State().restoredCopyPath, copy.path);
}

// A copy the file system would not mark (a full disk, a quota) would
// never be offered at the next start: it is removed and the return goes
// to the user's own folder, or the copy is reported failed with the
// reason. A file system that keeps no marks at all takes the copy as it
// is.
TEST_F(EmergencyCopySession, ACopyThatCannotBeMarkedIsNotReportedKept) {
    // The working folder and the user's own folder lie apart under the
    // test's folder: marks are refused under one, or under both.
    const std::string work = InFolder("work");
    const std::string own = InFolder("state/fiscalio");
    struct Case {
        const char* what;
        std::string refusedUnder;
        int error;
        EmergencyCopy::Outcome outcome;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk in the working folder", work, ENOSPC, EmergencyCopy::kKept, own + "/FISCALIO.SAV", ""},
        {"a quota on both folders", Folder(), EDQUOT, EmergencyCopy::kFailed, own + "/FISCALIO.SAV",
         "Disk quota exceeded"},
        {"no marks kept at all", Folder(), ENOTSUP, EmergencyCopy::kKept, work + "/FISCALIO.SAV", ""},
    };
    struct Lift {
        ~Lift() { RefuseMarksIn("", 0); }
    } lift;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(work);
        std::filesystem::remove_all(own);
        std::filesystem::create_directory(work);
        State().workingDirectory = work;
        State().dataChanged = 1;
        RefuseMarksIn(c.refusedUnder, c.error);
        const EmergencyCopy copy = KeepUnsavedReturn();
        RefuseMarksIn("", 0);
        EXPECT_EQ(copy.outcome, c.outcome);
        EXPECT_EQ(copy.path, c.path);
        EXPECT_EQ(copy.reason, c.reason);
        const bool kept = c.outcome == EmergencyCopy::kKept;
        EXPECT_EQ(IsRegularFile(c.path), kept) << "a copy refused its mark is removed";
        if (kept) EXPECT_EQ(ReadBytes(c.path), Image());
        EXPECT_EQ(Entries(work), kept && c.path.starts_with(work) ? std::vector<std::string>{"FISCALIO.SAV"}
                                                                   : std::vector<std::string>{});
    }
    // The copy kept in the user's own folder is offered at the next start.
    std::filesystem::remove_all(work);
    std::filesystem::remove_all(own);
    std::filesystem::create_directory(work);
    State().workingDirectory = work;
    RefuseMarksIn(work, ENOSPC);
    ASSERT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kKept);
    RefuseMarksIn("", 0);
    EXPECT_EQ(KeptReturnNames(own), std::vector<std::string>{"FISCALIO.SAV"});
}

TEST_F(EmergencyCopySession, ADamagedCopyIsNotRestoredAndMayBeDiscarded) {
    PlantKept("FISCALIO.SAV", "half a return");
    ResetProgram(keys, clock, printer);
    Type("\r\rR");
    Run();
    EXPECT_TRUE(OnScreen("FISCALIO.SAV is not a whole return and cannot be restored.")) << ScreenText();
    EXPECT_EQ(State().dataChanged, 0);
    ResetProgram(keys, clock, printer);
    Type("\r\rRD");
    Run();
    EXPECT_TRUE(KeptReturnNames(Folder()).empty());
}

TEST_F(EmergencyCopySession, TheNoticeStopsEvenAfterEscAtTheWelcome) {
    PlantKept("FISCALIO.SAV", std::string(kTaxReturnSize, '\0'));
    ResetProgram(keys, clock, printer);
    Type(kEsc);
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("UNSAVED RETURN KEPT"));
}

}  // namespace
}  // namespace emergency_copy_test

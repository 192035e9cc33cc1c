#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/data_dialogs.h"
#include "platform/files.h"
#include "session.h"
#include "shell/menu.h"

namespace fs = std::filesystem;

namespace data_file_test {
namespace {

// A return with answers in it and marks in its reserved bytes.
TaxReturn SomeReturn(double wages) {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = 2;
    r.wagesByJob[0][0] = wages;
    r.age[0] = 44;
    r.answerMarried = 'Y';
    for (int i = 0; i < 8; ++i) r.reserved206[i] = static_cast<std::uint8_t>(0xA0 + i);
    r.reserved3225[3] = 'x';
    return r;
}

class DataFile : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        // As the menu's initialization reads "FSCOWD".
        State().workingDirectory = Folder();
    }
    std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }
    // Text that may run on from one row to the next.
    bool OnScreenWrapped(const std::string& text) const {
        std::string rows;
        for (int r = 1; r <= 25; ++r) rows += Con().screen().Row(r);
        return rows.find(text) != std::string::npos;
    }
    bool NoteShown() const { return OnScreen(" NOTE: Use the environment variable, FSCOWD, to specify a single working"); }
};

TEST_F(DataFile, SaveInitializeLoadGivesBackEveryByteReservedOnesIncluded) {
    Rec() = SomeReturn(41000);
    const std::string saved = ImageBytes(Rec());
    State().dataChanged = 1;
    Type("\r\r");  // Enter saves (the default answer is yes); keep FISCALIO.DAT
    EXPECT_NE(SaveDataFile(1), SaveOutcome::kFailed);
    EXPECT_TRUE(OnScreen(" Saving data to file: FISCALIO.DAT"));
    EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), saved);
    EXPECT_EQ(State().dataChanged, 0);
    EXPECT_EQ(State().dataFilePath, PathOf("FISCALIO.DAT"));

    InitializeReturn(Rec());
    std::memset(Rec().reserved206, 0, sizeof Rec().reserved206);
    State().dataChanged = 1;
    Type("\r");
    EXPECT_TRUE(LoadDataFile());
    EXPECT_TRUE(OnScreen(" Loading data from file: FISCALIO.DAT"));
    EXPECT_EQ(ImageBytes(Rec()), saved);
    EXPECT_EQ(State().dataChanged, 0);
    EXPECT_EQ(clock.waits, (std::vector<int>{1, 1}));
}

TEST_F(DataFile, NothingChangedMeansNothingToSave) {
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);  // no key is read
    EXPECT_EQ(ScreenText().find_first_not_of('\n'), std::string::npos) << "the screen stays blank";
    EXPECT_NE(SaveDataFile(1), SaveOutcome::kFailed);
    EXPECT_TRUE(OnScreen(" Current data already saved.."));
    EXPECT_EQ(clock.waits, std::vector<int>{2});
    EXPECT_TRUE(Entries(Folder()).empty());
}

TEST_F(DataFile, EscOrNoCancelsTheSaveAndNothingIsWritten) {
    struct Case {
        const char* name;
        const char* keys;
        int navKey;
    };
    const Case cases[] = {
        {"no at the save question", "N", 'N'},
        {"Esc at the save question", "\x1b", kKeyEsc},
        {"Esc at the name prompt", "\r\x1b", kKeyEsc},
    };
    for (const Case& c : cases) {
        State().dataChanged = 1;
        State().NavKey = ' ';
        Type(c.keys);
        EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed) << c.name << ": no save was attempted";
        EXPECT_EQ(State().NavKey, c.navKey) << c.name;
        EXPECT_EQ(State().dataChanged, 1) << c.name;
        EXPECT_EQ(State().dataFileName, "FISCALIO.DAT") << c.name;
        EXPECT_TRUE(Entries(Folder()).empty()) << c.name;
    }
}

TEST_F(DataFile, TheListingShowsOrdinaryFilesInColumnsSortedByName) {
    for (const char* name : {"b.dat", "A.DAT", ".hidden", "tab\tname", "a-name-of-20-letters"}) WriteBytes(PathOf(name), "x");
    fs::create_directory(PathOf("folder"));
    Type("\r");
    ChooseDataFile();
    EXPECT_FALSE(NoteShown()) << "FSCOWD is set";
    EXPECT_EQ(Row(2), " Current Working Directory: " + Folder());
    // A name longer than an entry takes is cut with a mark, in its own
    // column; a control character is shown as '?'.
    EXPECT_EQ(Row(4), "  A.DAT           a-name-of-2~    b.dat           tab?name");
    EXPECT_FALSE(OnScreen("folder"));
    EXPECT_FALSE(OnScreen("hidden"));
    EXPECT_TRUE(OnScreen(" Press Enter to accept current filename.. or Enter a new filename.."));
    EXPECT_TRUE(OnScreen(" Current name: FISCALIO.DAT"));
    EXPECT_EQ(State().dataFileName, "FISCALIO.DAT");
}

TEST_F(DataFile, ANewNameHasACapitalFirstLetterAndTheRestAsTyped) {
    State().dataChanged = 1;
    Type("\rmyfile.dat\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_EQ(State().dataFileName, "Myfile.dat");
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"Myfile.dat"});
    EXPECT_TRUE(OnScreen(" New name:     Myfile.dat"));

    // B and M are letters of a name here; Backspace edits it.
    State().dataChanged = 1;
    Type("\rbm1\b2.dat\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_EQ(State().dataFileName, "Bm2.dat");
}

TEST_F(DataFile, ANameThatDiffersOnlyInCaseFindsTheOneFileItMeans) {
    const TaxReturn stored = SomeReturn(52000);
    WriteBytes(PathOf("return.dat"), ImageBytes(stored));
    Type("return.dat\r");  // comes out as Return.dat
    EXPECT_TRUE(LoadDataFile());
    EXPECT_EQ(State().dataFileName, "return.dat");
    EXPECT_EQ(ImageBytes(Rec()), ImageBytes(stored));

    // Saving under that name replaces the same file.
    State().dataChanged = 1;
    Rec().wagesByJob[0][0] = 60000;
    Type("\rreturn.dat\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"return.dat"});
    EXPECT_EQ(ReadBytes(PathOf("return.dat")), ImageBytes(Rec()));

    // Two candidates: neither is guessed.
    WriteBytes(PathOf("RETURN.DAT"), ImageBytes(stored));
    Type("return.dat\rN");
    EXPECT_FALSE(LoadDataFile());
    EXPECT_TRUE(OnScreenWrapped("Error opening: " + PathOf("Return.dat")));
}

TEST_F(DataFile, OnlyAFileOfExactlyOneReturnIsLoaded) {
    const std::string good = ImageBytes(SomeReturn(30000));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 3000)},
        {"one byte short", good.substr(0, 3261)},
        {"one byte long", good + "x"},
        {"twice as long", good + good},
    };
    for (const Case& c : cases) {
        Rec() = SomeReturn(10);
        const std::string before = ImageBytes(Rec());
        WriteBytes(PathOf("FISCALIO.DAT"), c.bytes);
        State().dataChanged = 0;
        State().NavKey = ' ';
        Type("\rN");  // keep the name; no other name
        EXPECT_FALSE(LoadDataFile()) << c.name;
        EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Not a Fiscalio data file: " +
                                    PathOf("FISCALIO.DAT")))
            << c.name;
        EXPECT_TRUE(NoteShown()) << c.name << ": the failure messages always carry the note";
        EXPECT_TRUE(OnScreen(" Try a new filename?..")) << c.name;
        EXPECT_EQ(ImageBytes(Rec()), before) << c.name;
        EXPECT_EQ(State().dataChanged, 0) << c.name;
    }
}

TEST_F(DataFile, AMissingFileIsReportedAndAnotherNameCanBeTried) {
    const TaxReturn stored = SomeReturn(25000);
    WriteBytes(PathOf("GOOD.DAT"), ImageBytes(stored));
    Type("\rY");           // FISCALIO.DAT is not there; try again
    Type("GOOD.DAT\r");
    EXPECT_TRUE(LoadDataFile());
    EXPECT_EQ(State().dataFileName, "GOOD.DAT");
    EXPECT_EQ(ImageBytes(Rec()), ImageBytes(stored));

    Type("NOPE\r\x1b");  // a wrong name, then Esc at the retry question
    EXPECT_FALSE(LoadDataFile());
    EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Error opening: " + PathOf("NOPE")));
    EXPECT_EQ(ImageBytes(Rec()), ImageBytes(stored));
}

TEST_F(DataFile, AMissingWorkingDirectoryIsNotFoundAndTheSaveFails) {
    State().workingDirectory = Folder() + "/missing";
    State().dataChanged = 1;
    Type("\r\rN");  // save; keep the name; no other name
    EXPECT_EQ(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_EQ(State().dataChanged, 1);
    EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Error opening: " + Folder() + "/missing/FISCALIO.DAT"));
    EXPECT_TRUE(NoteShown());

    // The screen of names says so before and after the empty list.
    Type("\r");
    ChooseDataFile();
    EXPECT_EQ(Row(2), " Current Working Directory: " + Folder() + "/missing");
    EXPECT_EQ(Row(6), " Path or filename not found");
    EXPECT_EQ(Row(8), " Path or filename not found");
}

// Changes to a folder for the life of the object.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

TEST_F(DataFile, WithoutFscowdTheCurrentDirectoryIsUsedAndTheNoteShown) {
    State().workingDirectory.reset();
    fs::create_directory(PathOf("here"));
    InFolder here(PathOf("here"));
    State().dataChanged = 1;
    Type("\r\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_EQ(Entries(PathOf("here")), std::vector<std::string>{"FISCALIO.DAT"});
    EXPECT_EQ(State().dataFilePath, fs::current_path().string() + "/FISCALIO.DAT");

    Type("\x1b");
    State().NavKey = ' ';
    ChooseDataFile();
    EXPECT_EQ(Row(2), " NOTE: Use the environment variable, FSCOWD, to specify a single working");
    // In the rows of the note of old, the Linux way to set it.
    EXPECT_EQ(Row(3), "       directory, such as ~/fiscalio/data, for saving your tax data files");
    EXPECT_EQ(Row(4), "       by adding the following line to your shell's profile (~/.profile):");
    EXPECT_EQ(Row(5), "                        export FSCOWD=\"$HOME/fiscalio/data\"");
    EXPECT_TRUE(OnScreen(" Current Working Directory: " + fs::current_path().string()));
    EXPECT_EQ(State().NavKey, kKeyEsc);
}

// The old file must come through any failed save as it was.
class FailedSave : public DataFile {
protected:
    void SetUp() override {
        DataFile::SetUp();
        old_ = ImageBytes(SomeReturn(11111));
        WriteBytes(PathOf("FISCALIO.DAT"), old_);
        Rec() = SomeReturn(99999);
        State().dataChanged = 1;
    }
    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), old_);
        EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"FISCALIO.DAT"}) << "no temporary file is left";
        EXPECT_EQ(State().dataChanged, 1);
        EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Error opening: " + PathOf("FISCALIO.DAT")));
        EXPECT_TRUE(OnScreen(" Try a new filename?.."));
    }
    std::string old_;
};

// Takes away the right to write in a folder: its mode, and for root, who
// may write anywhere, the effective user as well.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder) : folder_(folder) {
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder() {
        if (switched_) (void)!::seteuid(0);
        ::chmod(folder_.c_str(), 0700);
    }
    bool effective() const { return ::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0; }

private:
    std::string folder_;
    bool switched_ = false;
};

TEST_F(FailedSave, AnUnwritableFolderLeavesTheOldFile) {
    {
        ReadOnlyFolder readOnly(Folder());
        if (!readOnly.effective()) GTEST_SKIP() << "cannot take away the right to write here";
        Type("\r\rN");
        EXPECT_EQ(SaveDataFile(0), SaveOutcome::kFailed);
    }
    ExpectOldFileIntact();
}

// Lets a file grow to the given size only, so that a write stops part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(FailedSave, AWriteThatStopsPartWayLeavesTheOldFile) {
    Type("\r\rN");
    {
        FileSizeLimit limit(1000);
        EXPECT_EQ(SaveDataFile(0), SaveOutcome::kFailed);
    }
    ExpectOldFileIntact();
}

TEST_F(FailedSave, AFailureOffersANewNameUnderWhichTheSaveSucceeds) {
    fs::create_directory(PathOf("SUB"));
    Type("\rSUB\r");        // a folder of that name cannot be replaced
    Type("Y");              // try a new name
    Type("NEW.DAT\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_TRUE(fs::is_directory(PathOf("SUB")));
    EXPECT_EQ(ReadBytes(PathOf("NEW.DAT")), ImageBytes(Rec()));
    EXPECT_EQ(ReadBytes(PathOf("FISCALIO.DAT")), old_);
    EXPECT_EQ(State().dataChanged, 0);
}

TEST_F(FailedSave, ASymbolicLinkKeepsPointingAtTheFileItNames) {
    fs::rename(PathOf("FISCALIO.DAT"), PathOf("real.dat"));
    fs::create_symlink("real.dat", PathOf("FISCALIO.DAT"));
    ::chmod(PathOf("real.dat").c_str(), 0640);
    Type("\r\r");
    EXPECT_NE(SaveDataFile(0), SaveOutcome::kFailed);
    EXPECT_TRUE(fs::is_symlink(PathOf("FISCALIO.DAT")));
    EXPECT_EQ(ReadBytes(PathOf("real.dat")), ImageBytes(Rec()));
    EXPECT_EQ(fs::status(PathOf("real.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A name planted in a shared folder is never written or read through
// without a word: a link someone else made, a link that leads to no file
// (the save would make one in another folder), a named pipe. The user is
// told what it is and asked; no (the default) leaves everything as it was.
TEST_F(FailedSave, APlantedNameIsSaidAndAskedAboutBeforeAnythingGoesThroughIt) {
    struct Case {
        const char* name;
        const char* said;
        bool rootOnly;
    };
    const Case cases[] = {
        {"a link to a file not yet made", "which leads to no ordinary file.", false},
        {"a named pipe", "is not an ordinary file.", false},
        {"a link someone else made", "a link that is not yours.", true},
    };
    for (const Case& c : cases) {
        if (c.rootOnly && ::geteuid() != 0) continue;
        TearDown();
        SetUp();
        const std::string dat = PathOf("FISCALIO.DAT");
        const std::string notes = PathOf("home/notes.txt");
        fs::create_directory(PathOf("home"));
        fs::remove(dat);
        if (std::string(c.name) == "a named pipe") {
            ASSERT_EQ(::mkfifo(dat.c_str(), 0600), 0);
        } else {
            if (c.rootOnly) WriteBytes(notes, "my notes");
            fs::create_symlink(notes, dat);
            if (c.rootOnly) {
                ASSERT_EQ(::lchown(dat.c_str(), 65534, 65534), 0);
            }
        }
        const auto type = fs::symlink_status(dat).type();
        const TaxReturn before = Rec();

        Type("\r\r");  // save, under FISCALIO.DAT
        Type("N");      // not through it
        EXPECT_EQ(SaveDataFile(0), SaveOutcome::kCancelled) << c.name;
        EXPECT_TRUE(OnScreenWrapped(c.said)) << c.name << ScreenText();
        EXPECT_TRUE(OnScreen(" Write through it anyway?..")) << c.name;
        EXPECT_EQ(fs::symlink_status(dat).type(), type) << c.name;
        EXPECT_EQ(ReadBytes(notes), c.rootOnly ? "my notes" : "") << c.name;
        EXPECT_EQ(fs::exists(notes), c.rootOnly) << c.name;
        EXPECT_EQ(State().dataChanged, 1) << c.name;

        Type("\r");  // load FISCALIO.DAT
        Type("N");   // not through it
        EXPECT_FALSE(LoadDataFile()) << c.name;
        EXPECT_TRUE(OnScreen(" Read through it anyway?..")) << c.name;
        EXPECT_EQ(ImageBytes(Rec()), ImageBytes(before)) << c.name;
    }
}

class DataFileMenu : public Session {
protected:
    // Start-up: the welcome and notes screens. Then menu N answered no at
    // its first question, which counts as an entry: the data has changed.
    void StartWithAChange() { Type("\r\rN\r\rN\r"); }
};

TEST_F(DataFileMenu, MenuSSavesToTheWorkingDirectoryFromFscowdOrTheCurrentOne) {
    struct Case {
        const char* name;
        const char* fscowd;  // null: unset; relative to the test folder
        const char* expectedFolder;
    };
    const Case cases[] = {
        {"FSCOWD set", "data", "data"},
        {"FSCOWD unset", nullptr, "here"},
        {"FSCOWD empty counts as unset", "", "here"},
    };
    fs::create_directory(Folder() + "/data");
    fs::create_directory(Folder() + "/here");
    InFolder here(Folder() + "/here");
    for (const Case& c : cases) {
        fs::remove(Folder() + "/data/FISCALIO.DAT");
        fs::remove(Folder() + "/here/FISCALIO.DAT");
        if (c.fscowd == nullptr)
            ::unsetenv("FSCOWD");
        else
            ::setenv("FSCOWD", *c.fscowd ? (Folder() + "/" + c.fscowd).c_str() : "", 1);
        ResetProgram(keys, clock, printer);
        StartWithAChange();
        Type("S\r\r");  // save, keep the name
        Type("X");      // nothing left to save: leave
        EXPECT_EQ(MainMenu(), 0) << c.name;
        EXPECT_EQ(ReadBytes(Folder() + "/" + c.expectedFolder + "/FISCALIO.DAT").size(), 3262u) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
}

TEST_F(DataFileMenu, LeavingStaysInTheProgramAfterEscOrAFailedSave) {
    struct Case {
        const char* name;
        const char* fscowd;
        const char* firstExit;
    };
    const Case cases[] = {
        {"Esc at the save offer", "", "X\x1b"},
        {"Esc at the name prompt", "", "\x1b\r\x1b"},
        {"a save that failed, no new name", "/missing", "X\r\rN"},
    };
    for (const Case& c : cases) {
        ::setenv("FSCOWD", (Folder() + c.fscowd).c_str(), 1);
        ResetProgram(keys, clock, printer);
        StartWithAChange();
        Type(c.firstExit);
        Type("XN");  // the second exit: do not save
        EXPECT_EQ(MainMenu(), 0) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name << ": the first exit left the program";
        EXPECT_FALSE(PathExists(Folder() + "/FISCALIO.DAT")) << c.name;
    }
}

}  // namespace
}  // namespace data_file_test

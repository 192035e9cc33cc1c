// Writing files where others write too: two programs saving one data file
// at once, a save killed part way, and the printer's spool file under a
// name someone else may have taken.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tax_return.h"
#include "hang_guard.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "session.h"
#include "shell/summary_output.h"

namespace file_writes_test {
namespace {

class FileWrites : public Session {
protected:
    std::string InFolder(const std::string& name) const { return Folder() + "/" + name; }

    // Every name in the folder, hidden ones included.
    std::vector<std::string> Names() const { return Entries(Folder()); }
};

// A whole return of one byte repeated, so that a read shows at once
// whose save it is and whether it is whole.
std::string ReturnOf(char fill) { return std::string(kTaxReturnSize, fill); }

// Two programs saving the file at once, one a return of 'A's and the other
// of 'B's, `saves` times each. Each exits with the number of its saves
// that failed (at most 255 shown); with checkEach, a read right after a
// save that found no whole return counts as a failure too.
std::vector<pid_t> StartTwoSavers(const std::string& path, int saves, bool checkEach) {
    std::vector<pid_t> savers;
    for (char fill : {'A', 'B'}) {
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
        } else if (child == 0) {
            int failed = 0;
            for (int i = 0; i < saves; ++i) {
                if (!WriteFileAtomically(path, ReturnOf(fill))) ++failed;
                if (!checkEach) continue;
                const std::string now = ReadBytes(path);
                if (now != ReturnOf('A') && now != ReturnOf('B')) ++failed;
            }
            ::_exit(failed > 255 ? 255 : failed);
        } else {
            savers.push_back(child);
        }
    }
    return savers;
}

TEST_F(FileWrites, TwoProgramsSavingOneFileEachReplaceItWhole) {
    HangGuard guard(60);
    const std::string path = InFolder("FISCALIO.DAT");
    WriteBytes(path, ReturnOf('0'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::vector<pid_t> savers = StartTwoSavers(path, 1000, false);
    ASSERT_EQ(savers.size(), 2u);
    // The reader: every read while both save is one whole return.
    int reads = 0, partial = 0;
    std::string last;
    for (;;) {
        int running = 0;
        for (pid_t saver : savers)
            if (::waitpid(saver, nullptr, WNOHANG) == 0) ++running;
        if (running == 0) break;
        last = ReadBytes(path);
        ++reads;
        if (last != ReturnOf('0') && last != ReturnOf('A') && last != ReturnOf('B')) ++partial;
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(partial, 0) << "of " << reads << " reads, the last " << last.size() << " bytes";
    EXPECT_TRUE(ReadBytes(path) == ReturnOf('A') || ReadBytes(path) == ReturnOf('B'));
    EXPECT_EQ(Names(), std::vector<std::string>{"FISCALIO.DAT"}) << "no temporary file left";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the mode is kept";
}

TEST_F(FileWrites, EverySaveReportedDoneWasWhole) {
    // The savers' own count of failures, with a reader in between.
    HangGuard guard(60);
    const std::string path = InFolder("FISCALIO.DAT");
    const std::vector<pid_t> savers = StartTwoSavers(path, 300, true);
    ASSERT_EQ(savers.size(), 2u);
    for (pid_t saver : savers) {
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed or left less than a whole return";
    }
}

TEST_F(FileWrites, WhatAKilledSaveLeftIsRemovedByTheNextSave) {
    // A process that is gone, and one that is alive (this one).
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string leftover = TemporaryFileName("FISCALIO.DAT", gone, 1);
    const std::string inProgress = TemporaryFileName("FISCALIO.DAT", ::getpid(), 999999);
    const std::string otherFile = TemporaryFileName("OTHER.DAT", gone, 1);
    for (const std::string& name : {leftover, inProgress, otherFile}) WriteBytes(InFolder(name), "half");

    ASSERT_TRUE(WriteFileAtomically(InFolder("FISCALIO.DAT"), ReturnOf('A')));
    const std::vector<std::string> names = Names();
    auto has = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    EXPECT_FALSE(has(leftover)) << "a killed save's file is removed";
    EXPECT_TRUE(has(inProgress)) << "a live program's save in progress is never touched";
    EXPECT_TRUE(has(otherFile)) << "another file's is left to its own next save";
    EXPECT_EQ(leftover.substr(0, 14), ".FISCALIO.DAT.") << "named after the file, so one glance finds it";
}

TEST_F(FileWrites, ANewFileNeverTakesANameAlreadyThere) {
    const std::string path = InFolder("FISCALIO.SAV");
    ASSERT_EQ(::symlink(InFolder("target").c_str(), path.c_str()), 0);
    int error = 0;
    EXPECT_FALSE(WriteNewFile(path, "return", &error));
    EXPECT_EQ(error, EEXIST);
    EXPECT_FALSE(PathExists(InFolder("target"))) << "nothing made through the link";
    EXPECT_TRUE(WriteNewFile(InFolder("FISCALIO.S01"), "return", &error));
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.S01")), "return");
    EXPECT_EQ(Names(), (std::vector<std::string>{"FISCALIO.S01", "FISCALIO.SAV"}));
}

// What must be on a new file from its first moment under its name is put
// on the whole file before it takes the name; a refusal leaves nothing.
TEST_F(FileWrites, ANewFileIsMadeReadyBeforeItTakesItsName) {
    const std::string path = InFolder("FISCALIO.SAV");
    int error = 0;
    bool sawTheNameFree = false;
    EXPECT_TRUE(WriteNewFile(path, "return", &error, 0600, [&](const std::string& written) {
        sawTheNameFree = !PathExists(path) && ReadBytes(written) == "return";
        return ::chmod(written.c_str(), 0400) == 0;
    }));
    EXPECT_TRUE(sawTheNameFree);
    EXPECT_EQ(FileMode(path) & 0777, 0400u);
    EXPECT_EQ(ReadBytes(path), "return");

    const std::string refused = InFolder("FISCALIO.S01");
    EXPECT_FALSE(WriteNewFile(refused, "return", &error, 0600, [](const std::string&) {
        errno = ENOSPC;
        return false;
    }));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(Names(), std::vector<std::string>{"FISCALIO.SAV"}) << "neither the name nor a temporary file";
}

// A save through a link replaces the file the link leads to, wherever it
// is, and leaves the link a link.
TEST_F(FileWrites, ASaveThroughALinkReplacesTheFileItLeadsTo) {
    ASSERT_TRUE(MakeDirectories(InFolder("kept/returns")));
    struct Case {
        const char* name;
        std::string link;    // the name saved to
        std::string target;  // what it points to, as written in the link
        std::string file;    // the file that must be replaced
    };
    const Case cases[] = {
        {"relative, into a folder", InFolder("one.dat"), "kept/returns/one.dat", InFolder("kept/returns/one.dat")},
        {"relative, from a folder", InFolder("kept/two.dat"), "../three.dat", InFolder("three.dat")},
        {"absolute", InFolder("four.dat"), InFolder("kept/four.dat"), InFolder("kept/four.dat")},
        {"a chain of two", InFolder("five.dat"), "one.dat", InFolder("kept/returns/one.dat")},
    };
    for (const Case& c : cases) {
        ::unlink(c.file.c_str());
        WriteBytes(c.file, "old");
        ASSERT_EQ(::symlink(c.target.c_str(), c.link.c_str()), 0) << c.name;
        int error = 0;
        EXPECT_TRUE(WriteFileAtomically(c.link, ReturnOf('x'), &error)) << c.name << ": " << error;
        EXPECT_EQ(ReadBytes(c.file), ReturnOf('x')) << c.name;
        struct stat info {};
        EXPECT_TRUE(::lstat(c.link.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) << c.name;
    }
}

TEST(FilePaths, TheFolderOfAPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"FISCALIO.DAT", "."}, {"a/b.dat", "a"}, {"/b.dat", "/"}, {"/srv/x/b.dat", "/srv/x"},
        {"a//b.dat", "a"},     {"a/b/", "a/b"},  {"", "."},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(ParentDirectory(path), folder) << path;
}

TEST_F(FileWrites, FoldersAreMadeToAnyDepthAndAFileInTheWayIsNoFolder) {
    EXPECT_TRUE(MakeDirectories(InFolder("a/b/c")));
    EXPECT_TRUE(MakeDirectories(InFolder("a/b/c"))) << "a folder already there";
    EXPECT_TRUE(MakeDirectories(InFolder("a//d/")));
    WriteBytes(InFolder("file"), "x");
    EXPECT_FALSE(MakeDirectories(InFolder("file")));
    EXPECT_FALSE(MakeDirectories(InFolder("file/e")));
    EXPECT_EQ(*ListFiles(InFolder("")), std::vector<std::string>{"file"}) << "folders are not listed";
}

// The spool file: CR LF at every line end, and only an ordinary file.
TEST_F(FileWrites, TheSpoolFileEndsEveryLineWithCrLf) {
    SpoolPrinter spool;
    EXPECT_EQ(spool.Destination(), InFolder("FISCALIO.PRN"));
    // A page's pieces as the program sends them: a header, a rule, a
    // summary with blank lines, a piece ending in CR before one starting
    // with LF, a form feed.
    for (const char* piece : {"\r       Fiscalio (tm) 1993", "\r\n       ____\r\n\n", "\r\n\n       TAX\r\n\n       W-2",
                              "\r", "\n", "\f"})
        ASSERT_TRUE(spool.Send(piece));
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.PRN")),
              "\r       Fiscalio (tm) 1993\r\n       ____\r\n\r\n\r\n\r\n       TAX\r\n\r\n       W-2\r\n\f");
}

TEST_F(FileWrites, TheSpoolFileIsRefusedWhenItIsNoOrdinaryFile) {
    struct Case {
        const char* name;
        void (*plant)(const std::string& prn, const std::string& victim);
    };
    const Case cases[] = {
        {"a link to a file of the user's",
         [](const std::string& prn, const std::string& victim) {
             WriteBytes(victim, "export PATH");
             ASSERT_EQ(::symlink(victim.c_str(), prn.c_str()), 0);
         }},
        {"a link to a name not yet made",
         [](const std::string& prn, const std::string& victim) {
             ASSERT_EQ(::symlink(victim.c_str(), prn.c_str()), 0);
         }},
        {"a named pipe nobody reads",
         [](const std::string& prn, const std::string&) { ASSERT_EQ(::mkfifo(prn.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& prn, const std::string&) { ASSERT_EQ(::mkdir(prn.c_str(), 0700), 0); }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        HangGuard guard(5);
        const std::string victim = InFolder("bashrc");
        c.plant(InFolder("FISCALIO.PRN"), victim);
        const bool victimThere = PathExists(victim);
        SpoolPrinter spool;
        ResetProgram(keys, clock, spool);
        // Y at a summary's print prompt: refused at once, and said.
        NewReturn();
        Type("Y");
        EXPECT_EQ(ShowSummary("\r\n\n       TAX SUMMARY\r\n", 3), 'Y') << c.name;
        EXPECT_TRUE(OnScreen(" Printer error.. Output not sent to: " + InFolder("FISCALIO.PRN"))) << c.name;
        EXPECT_FALSE(OnScreen("Finished sending")) << c.name;
        EXPECT_EQ(PathExists(victim), victimThere) << c.name;
        if (victimThere) {
            EXPECT_EQ(ReadBytes(victim), "export PATH") << c.name;
        }
    }
}

}  // namespace
}  // namespace file_writes_test

/*
 * Tests the output settings file, a fixed binary image of five 68-byte line slots, five 16-bit
 * lengths, the line count, the page length and the form feed flag, 356 bytes in all.
 * ConfigFromBytes checks an image and either takes it whole or leaves the settings as they were.
 * The ConfigureOutput dialog writes the file, and a fresh start through ResetProgram and MainMenu
 * reads it back. ConfigFilePath picks the file's place from XDG_CONFIG_HOME or HOME. The helpers
 * build the expected bytes separately, so each test can compare a file byte for byte; keys are
 * typed before each call, which takes them in order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "session.h"
#include "shell/menu.h"
#include "shell/summary_output.h"

namespace config_file_test {
namespace {

// A centred slot as AskLine leaves it.
std::string Slot(const std::string& text) {
    // Centring takes half the length rounded down, so "One" gets 40 - 1 = 39 spaces, the indent
    // the footer test expects; the slot is then padded with NULs, or cut, to 68 bytes.
    std::string slot(40 - text.size() / 2, ' ');
    slot += text;
    slot.resize(68, '\0');
    return slot;
}

std::string Int16(int value) {
    // Low byte first, so -1 gives two 0xFF bytes and 256 gives 0x00 then 0x01.
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// The file image built from the layout: five 68-byte slots, five lengths,
// the count, the page length and the form feed flag.
std::string Image(const std::vector<std::string>& lines, int linesPerPage, int formfeed) {
    std::string bytes;
    // Slots 0 to 4 fill bytes 0 to 339; an unused slot is all NULs.
    for (int i = 0; i < 5; ++i) bytes += i < static_cast<int>(lines.size()) ? Slot(lines[i]) : std::string(68, '\0');
    // The lengths sit at 340 to 349, the one for slot i at 340 + 2i; an unused slot's length is 0.
    for (int i = 0; i < 5; ++i) bytes += Int16(i < static_cast<int>(lines.size()) ? lines[i].size() : 0);
    // The count sits at 350, the page length at 352 and the form feed flag at 354.
    bytes += Int16(lines.size()) + Int16(linesPerPage) + Int16(formfeed);
    return bytes;
}

class ConfigFile : public Session {
protected:
    // Text that may run on from one row to the next.
    bool OnScreenWrapped(const std::string& text) const {
        std::string rows;
        // The rows are joined with no separator, so a long path that runs past the end of a row is
        // still found.
        for (int r = 1; r <= 25; ++r) rows += Con().screen().Row(r);
        return rows.find(text) != std::string::npos;
    }
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }
    std::string ConfigPath() const { return Folder() + "/config/fiscalio/FISCALIO.CFG"; }
    // A fresh start of the program up to the menu and straight out again.
    void StartAndLeave() {
        ResetProgram(keys, clock, printer);
        // Two Enters get to the menu and X leaves it, so each start reads the settings file once.
        Type("\r\rX");
        MainMenu();
    }
};

TEST(ConfigBytes, OnlyASoundFileReplacesTheSettings) {
    const std::string good = Image({"Ann Preparer", "1 Main St"}, 60, 1);
    struct Case {
        const char* name;
        std::string bytes;
        bool taken;
    };
    // The patch replaces exactly its own length, so a case stays 356 bytes unless it is cut or
    // lengthened on purpose.
    auto with = [&](size_t offset, const std::string& patch) {
        std::string bytes = good;
        bytes.replace(offset, patch.size(), patch);
        return bytes;
    };
    const Case cases[] = {
        {"a sound file", good, true},
        {"the shortest page length", with(352, Int16(10)), true},
        {"the longest page length", with(352, Int16(255)), true},
        {"a page length of 9", with(352, Int16(9)), false},
        {"a page length of 256", with(352, Int16(256)), false},
        {"empty", "", false},
        {"one byte short", good.substr(0, 355), false},
        {"one byte long", good + "x", false},
        {"six lines in use", with(350, Int16(6)), false},
        {"a negative count", with(350, Int16(-1)), false},
        {"a form feed flag of 2", with(354, Int16(2)), false},
        {"a line length of 66", with(346, Int16(66)), false},
        {"a negative line length", with(340, Int16(-1)), false},
        {"an unterminated slot", with(4 * 68, std::string(68, 'x')), false},
    };
    for (const Case& c : cases) {
        // A fresh default config for each case makes "before" the defaults, so a refused image
        // must leave them byte for byte.
        OutputConfig config;
        const std::string before = ConfigToBytes(config);
        EXPECT_EQ(ConfigFromBytes(c.bytes, config), c.taken) << c.name;
        // A taken image must come back out unchanged, which checks the reading and the writing
        // against each other.
        EXPECT_EQ(ConfigToBytes(config), c.taken ? c.bytes : before) << c.name;
    }
}

TEST_F(ConfigFile, TheDialogWritesTheSettingsThatTheNextStartReads) {
    Type("Y");                        // create the file
    Type("60\r");                     // lines per page
    Type("Y");                        // initial form feed
    Type("Ann Preparer\r1 Main St\r");
    Type(kEsc);                       // the last line entered
    Type("N");                        // no rerun
    ConfigureOutput();

    // Esc ended the list only: the recap and the rerun question followed.
    EXPECT_EQ(Row(2), Slot("Ann Preparer").c_str());
    EXPECT_EQ(Row(3), Slot("1 Main St").c_str());
    EXPECT_TRUE(OnScreen(" Rerun configuration (Y/N=Enter)?..> N"));
    EXPECT_EQ(ReadBytes(ConfigPath()), Image({"Ann Preparer", "1 Main St"}, 60, 1));
    EXPECT_EQ(State().NavKey, 'N');

    StartAndLeave();
    EXPECT_EQ(State().configFilePath, ConfigPath());
    EXPECT_EQ(ConfigToBytes(Output()), Image({"Ann Preparer", "1 Main St"}, 60, 1));
}

TEST_F(ConfigFile, EnterKeepsALineAndEscShortensTheList) {
    // Three lines are preloaded so that Enter has an existing line to keep.
    ASSERT_TRUE(ConfigFromBytes(Image({"One", "Two", "Three"}, 66, 0), Output()));
    Type("Y\r\r");      // create; keep 66; form feed: Enter on a blank answer is no
    Type("\r\r");       // keep the first two lines
    Type(kEsc);         // and end the list there
    Type("\r");         // no rerun
    ConfigureOutput();
    EXPECT_EQ(Output().idLineCount, 2);
    EXPECT_EQ(Output().initialFormfeed, 0);
    // The count at offset 350 drops to 2, while the third slot's bytes may remain.
    EXPECT_EQ(ReadBytes(ConfigPath()).substr(350, 2), Int16(2));

    // The third line, still in its slot, is no longer printed.
    State().printLineCount = 60;
    PrintPageFooter();
    // Five blank lines come first, then only the two counted lines, each indented 39 spaces.
    EXPECT_EQ(printer.output, "\r\n\r\n\r\n\r\n\r\n" + std::string(39, ' ') + "One\r\n" + std::string(39, ' ') + "Two");
}

TEST_F(ConfigFile, LeavingTheDialogEarlyWritesNothing) {
    struct Case {
        const char* name;
        std::string keys;
    };
    Type("N");
    ConfigureOutput();
    // N at the first question still names the file, here matched across the row breaks.
    EXPECT_TRUE(OnScreenWrapped(" " + ConfigPath() + ":")) << "the dialog names the file";
    EXPECT_FALSE(PathExists(ConfigPath()));
    const Case cases[] = {
        {"Esc at the create question", kEsc},
        {"Esc at the page length", std::string("Y") + kEsc},
        {"Esc at the form feed question", std::string("Y\r") + kEsc},
    };
    for (const Case& c : cases) {
        // A flag of 1 set before each case shows whether leaving the dialog wrongly stored an
        // answer.
        Output().initialFormfeed = 1;
        // The previous call left its key in NavKey, so it is reset before the next run.
        State().NavKey = ' ';
        Type(c.keys);
        ConfigureOutput();
        EXPECT_FALSE(PathExists(ConfigPath())) << c.name;
        EXPECT_EQ(Output().initialFormfeed, 1) << c.name << ": leaving is no answer";
        // No key left over shows that the dialog stopped at Esc and read nothing after it.
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
}

TEST_F(ConfigFile, BAtTheFormFeedQuestionAsksThePageLengthAgain) {
    Type("Y50\rB");     // create, 50 lines, back
    Type("40\rY");      // 40 lines, form feed on
    // Esc gives an empty list of lines, so the file holds no lines and keeps 40 and form feed on.
    Type("\x1bN");     // no lines, no rerun
    ConfigureOutput();
    EXPECT_EQ(Output().linesPerPage, 40);
    EXPECT_EQ(Output().initialFormfeed, 1);
    EXPECT_EQ(ReadBytes(ConfigPath()), Image({}, 40, 1));
}

TEST_F(ConfigFile, AFileThatCannotBeWrittenIsReportedAndTheSettingsStillApply) {
    // The configuration home is a plain file: its folder cannot be made.
    WriteBytes(Folder() + "/config", "not a folder");
    State().configFilePath = ConfigPath();
    Type("Y55\rN\x1bN");
    ConfigureOutput();
    EXPECT_TRUE(OnScreenWrapped(" Check directory path & filename: Error opening: " + ConfigPath()));
    // The failure is only shown on screen; the page length answered still takes effect in memory.
    EXPECT_EQ(Output().linesPerPage, 55);
}

TEST_F(ConfigFile, AtStartUpADamagedOrMissingFileLeavesTheDefaults) {
    const std::string defaults = ConfigToBytes(OutputConfig{});
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        bool taken;
    };
    const Case cases[] = {
        {"no file", "", false},
        {"a sound file", Image({"Ann"}, 50, 1), true},
        {"a long file", Image({"Ann"}, 50, 1) + "garbage", false},
        {"a short file", Image({"Ann"}, 50, 1).substr(0, 300), false},
        {"a count of 9", Image({"Ann"}, 50, 1).replace(350, 2, Int16(9)), false},
    };
    for (const Case& c : cases) {
        // Each case starts with no file, so a case cannot see the file left by the one before it.
        std::filesystem::remove(ConfigPath());
        if (!c.bytes.empty()) WriteBytes(ConfigPath(), c.bytes);
        StartAndLeave();
        // Anything not taken must leave exactly the defaults, which also shows that a refused file
        // is not taken in part.
        EXPECT_EQ(ConfigToBytes(Output()), c.taken ? c.bytes : defaults) << c.name;
    }
    // A folder where the file should be is no file either.
    std::filesystem::remove(ConfigPath());
    std::filesystem::create_directories(ConfigPath());
    StartAndLeave();
    EXPECT_EQ(ConfigToBytes(Output()), defaults);
}

TEST_F(ConfigFile, TheFileLivesInTheConfigurationHome) {
    // HOME is saved and restored at the end, because the cases point it into the test folder.
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    ::setenv("HOME", (Folder() + "/home").c_str(), 1);
    struct Case {
        const char* name;
        const char* xdg;  // null: unset
        std::string path;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", "/srv/conf", "/srv/conf/fiscalio/FISCALIO.CFG"},
        {"unset", nullptr, Folder() + "/home/.config/fiscalio/FISCALIO.CFG"},
        {"empty counts as unset", "", Folder() + "/home/.config/fiscalio/FISCALIO.CFG"},
        {"a relative path is ignored", "conf", Folder() + "/home/.config/fiscalio/FISCALIO.CFG"},
    };
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // Only an absolute XDG_CONFIG_HOME is used; unset, empty or relative all fall back to
        // HOME/.config.
        EXPECT_EQ(ConfigFilePath(), c.path) << c.name;
    }
    if (savedHome)
        ::setenv("HOME", home.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
}  // namespace config_file_test

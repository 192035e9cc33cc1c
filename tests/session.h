// A scripted session: the program-wide state at its start-up values, a
// scripted keyboard, a recording clock and an in-memory printer. Files go
// to a fresh temporary folder, which is also the working directory and the
// configuration home.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_keys.h"
#include "shell/program_state.h"

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        // A table of cases starts each case afresh by calling SetUp again:
        // the folder of the case before goes first, whether or not its
        // TearDown ran.
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
        char pattern[] = "/tmp/fiscalio-test-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        ::setenv("FSCOWD", folder_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder_ + "/state").c_str(), 1);
        ResetProgram(keys, clock, printer);
    }
    void TearDown() override {
        ::unsetenv("FSCOWD");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A new return, as the menu initializes it, without going through it.
    void NewReturn() {
        InitializeReturn(Rec());
        State().initializePending = 0;
    }

    void Type(std::string_view text) { keys.Type(text); }

    // Row r of the screen (1..25) without trailing blanks.
    std::string Row(int r) const {
        std::string text = Con().screen().Row(r);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string ScreenText() const { return Con().screen().Text(); }
    bool OnScreen(std::string_view text) const { return ScreenText().find(text) != std::string::npos; }

    const std::string& Folder() const { return folder_; }

    ScriptedKeys keys;
    RecordingClock clock;
    MemoryPrinter printer;

private:
    std::string folder_;
};

inline constexpr char kEsc[] = "\x1b";

// A whole file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes a whole file, making its folder first.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream(path, std::ios::binary) << bytes;
}

// A return's file image as a string of bytes.
inline std::string ImageBytes(const TaxReturn& r) {
    const TaxReturnImage image = ToImage(r);
    return {reinterpret_cast<const char*>(image.data()), image.size()};
}

// Every entry of a folder, hidden ones included, sorted.
inline std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A single filer of 40 whose own facts are known (nobody's dependent, not
// blind), with `income` as earned income and AGI: the standard deduction
// asks nothing.
inline void MakeKnownSingle(TaxReturn& r, double income) {
    r.filingStatus = 1;
    r.notDependent[0] = 1;
    r.age[0] = 40;
    r.age65[0] = 0;
    r.blind[0] = 0;
    r.adjustedGrossIncome = income;
    r.earnedIncome = income;
}

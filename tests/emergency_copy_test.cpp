// The emergency copy of an unsaved return: what is kept, where, never
// over the data file, and how the next start offers it.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/tax_return.h"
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

    static std::string Image() {
        const TaxReturnImage image = ToImage(Rec());
        return std::string(reinterpret_cast<const char*>(image.data()), image.size());
    }

    // The names in the folder, hidden ones included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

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
    WriteBytes(InFolder("FISCALIO.SAV"), "an older copy");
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

TEST_F(EmergencyCopySession, NeverOverTheDataFile) {
    State().dataChanged = 1;
    // The user's own data file is called FISCALIO.SAV (any case).
    WriteBytes(InFolder("fiscalio.sav"), "the saved return");
    State().dataFileName = "fiscalio.sav";
    EXPECT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kIsTheDataFile);
    EXPECT_EQ(ReadBytes(InFolder("fiscalio.sav")), "the saved return");

    // FISCALIO.SAV leads to the data file.
    TearDown();
    SetUp();
    State().dataChanged = 1;
    WriteBytes(InFolder("FISCALIO.DAT"), "the saved return");
    State().dataFilePath = InFolder("FISCALIO.DAT");
    ASSERT_EQ(::symlink("FISCALIO.DAT", InFolder("FISCALIO.SAV").c_str()), 0);
    EXPECT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kIsTheDataFile);
    EXPECT_EQ(ReadBytes(InFolder("FISCALIO.DAT")), "the saved return");
}

TEST_F(EmergencyCopySession, AFailureSaysWhy) {
    State().dataChanged = 1;
    State().workingDirectory = InFolder("no such folder");
    const EmergencyCopy copy = KeepUnsavedReturn();
    EXPECT_EQ(copy.outcome, EmergencyCopy::kFailed);
    EXPECT_EQ(copy.path, InFolder("no such folder/FISCALIO.SAV"));
    EXPECT_EQ(copy.reason, "No such file or directory");
}

TEST_F(EmergencyCopySession, TheNextStartSaysSoAndLLoadsIt) {
    // A session answers one question and is ended before it saves.
    ResetProgram(keys, clock, printer);
    Type("\r\r");                  // welcome, notes: no notice yet
    Type("F");                     // filing status
    Type("N");                     // Married? no
    Type(kEsc);                    // back to the menu
    ASSERT_EQ(Run(), -1);
    ASSERT_EQ(Rec().answerMarried, 'N');
    ASSERT_EQ(KeepUnsavedReturn().outcome, EmergencyCopy::kKept);

    // The next start: the notice stops before the menu.
    ResetProgram(keys, clock, printer);
    Type("\r\r");
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("UNSAVED RETURN KEPT")) << ScreenText();
    EXPECT_TRUE(OnScreen(" " + Folder() + "\n"));
    EXPECT_TRUE(OnScreen("L on the menu loads it: enter FISCALIO.SAV as the new name."));
    EXPECT_FALSE(OnScreen("Enter a letter from the menu >"));

    // Enter there, then L and the kept file's name.
    ResetProgram(keys, clock, printer);
    Type("\r\r\r");
    Type("L");
    Type("FISCALIO.SAV\r");
    Run();
    EXPECT_EQ(Rec().answerMarried, 'N') << "the kept return is loaded";
    EXPECT_EQ(State().dataChanged, 0);
}

TEST_F(EmergencyCopySession, TheNoticeStopsEvenAfterEscAtTheWelcome) {
    WriteBytes(InFolder("FISCALIO.SAV"), std::string(kTaxReturnSize, '\0'));
    ResetProgram(keys, clock, printer);
    Type(kEsc);
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(OnScreen("UNSAVED RETURN KEPT"));
}

}  // namespace
}  // namespace emergency_copy_test

// Entries a user may type: amounts are dollar amounts within a limit,
// counts lie in their ranges, and a configuration file out of range is
// ignored with a word at start-up.
#include <cmath>
#include <string>

#include "session.h"
#include "shell/menu.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/dependency.h"

namespace input_limits_test {
namespace {

TEST(AmountEntry, TakesDollarAmountsAndNothingElse) {
    struct Case {
        const char* text;
        bool taken;
        double value;
    };
    const Case cases[] = {
        {"30000", true, 30000},
        {"30,000", true, 30000},
        {"1,234,567.89", true, 1234567.89},
        {"-1,500.5", true, -1500.5},
        {"+12", true, 12},
        {" 42 ", true, 42},
        {".5", true, 0.5},
        {"12.", true, 12},
        {"007", true, 7},
        {"999,999,999.99", true, 999999999.99},
        {"-999999999.99", true, -999999999.99},
        {"-0", true, 0},
        // Beyond the limit, in any spelling.
        {"1,000,000,000", false, 0},
        {"999999999.999", false, 0},
        {"1e308", false, 0},
        {"9e307", false, 0},
        {"1E3", false, 0},
        // Commas only between groups of three.
        {"30,00", false, 0},
        {"1234,567", false, 0},
        {",100", false, 0},
        {"1,,000", false, 0},
        {"1,000.000,5", false, 0},
        // Anything after the number, or no number at all.
        {"1500abc", false, 0},
        {"1 500", false, 0},
        {"1.2.3", false, 0},
        {"--5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        double value = -7;
        EXPECT_EQ(ParseAmount(c.text, value), c.taken) << c.text;
        EXPECT_EQ(value, c.taken ? c.value : -7) << c.text;
    }
    double zero = 1;
    ASSERT_TRUE(ParseAmount("-0.00", zero));
    EXPECT_FALSE(std::signbit(zero)) << "a negative zero would show as -0.00";
}

TEST(NumberEntry, TakesOnlyAWholeNumber) {
    std::int16_t value = -7;
    EXPECT_TRUE(ParseNumber(" 12 ", value));
    EXPECT_EQ(value, 12);
    for (const char* bad : {"12abc", "1 2", "1.5", "1,000", "", "+", "x"}) {
        value = -7;
        EXPECT_FALSE(ParseNumber(bad, value)) << bad;
        EXPECT_EQ(value, -7) << bad;
    }
}

using Entries = Session;

TEST_F(Entries, AWrongAmountGetsTheInputErrorAndTheQuestionAgain) {
    struct Case {
        const char* keys;
        double expected;
        bool error;
    };
    const Case cases[] = {
        {"30,000\r", 30000, false},
        {"1e308\r\r", 250, true},  // refused; Enter then keeps the shown amount
        {"30000abc\r25,000\r", 25000, true},
        {"2,000,000,000\r\r", 250, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Type(c.keys);
        EXPECT_EQ(AskAmount(250), c.expected) << c.keys;
        EXPECT_EQ(OnScreen("***Input Error..Try again.."), c.error) << c.keys;
        EXPECT_EQ(keys.Remaining(), 0u) << c.keys;
        TearDown();
    }
}

class DependentCount : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        Rec().filingStatus = 1;
        Rec().notDependent[0] = 1;
        Rec().adjustedGrossIncome = 30000;
    }
};

TEST_F(DependentCount, TakesZeroToNinetyNine) {
    // A refused entry is asked again: every key of the case is read.
    struct Case {
        const char* keys;
        std::int16_t count;
    };
    const Case cases[] = {
        {"99\r", 99},
        {"0\r", 0},
        {"100\r3\r", 3},
        {"32767\r3\r", 3},  // once wrapped the exemption count
        {"-1\r3\r", 3},
        {"2 kids\r2\r", 2},
    };
    for (const Case& c : cases) {
        SetUp();
        Type(c.keys);
        DependentsAndExemptions();
        EXPECT_EQ(Rec().dependentCount, c.count) << c.keys;
        EXPECT_EQ(Rec().exemptionCount, c.count + 1) << c.keys;
        EXPECT_EQ(keys.Remaining(), 0u) << c.keys;
        TearDown();
    }
}

TEST_F(DependentCount, AQuestionMarkStillRunsTheDependencyTest) {
    Type("?");
    EXPECT_THROW(DependentsAndExemptions(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("DEPENDENCY TEST"));
    EXPECT_EQ(Rec().dependentCount, 0) << "the record never holds the -1 of the '?'";
}

TEST_F(Entries, ThePageLengthTakesTenToTwoHundredFiftyFive) {
    Type("Y");                // create the file
    Type("9\r256\r0\r255\r");  // three refused, then the longest page
    Type("N\x1bN");           // no form feed, no lines, no rerun
    ConfigureOutput();
    EXPECT_EQ(Output().linesPerPage, 255);
    EXPECT_EQ(keys.Remaining(), 0u);
}

// Keeps the screen as it stands at each pause: the banner is on screen
// only during its wait.
class ScreenAtPauses : public Clock {
public:
    void Wait(int) override { screens.push_back(Con().screen().Text()); }
    std::vector<std::string> screens;
};

TEST_F(Entries, AnIgnoredConfigurationFileIsNamedUnderTheBanner) {
    const std::string path = Folder() + "/config/fiscalio/FISCALIO.CFG";
    OutputConfig config;
    std::string good = ConfigToBytes(config);
    std::string shortPage = good;
    shortPage[352] = 5;  // a page of 5 lines
    struct Case {
        const char* name;
        std::string bytes;
        const char* notice;  // none: nothing is said
    };
    const Case cases[] = {
        {"a sound file", good, nullptr},
        {"a page length of 5", shortPage, "damaged"},
        {"too short", good.substr(0, 100), "damaged"},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        ScreenAtPauses pauses;
        ResetProgram(keys, pauses, printer);
        Type("\r\rX");
        MainMenu();
        ASSERT_FALSE(pauses.screens.empty());
        // The notice may run on to the next row.
        std::string banner = pauses.screens.front();
        std::erase(banner, '\n');
        EXPECT_NE(banner.find("Fiscalio (tm) v1.06"), std::string::npos) << c.name;
        const std::string notice = c.notice ? std::string(" Configuration file ignored (") + c.notice + "): " + path : "";
        if (c.notice)
            EXPECT_NE(banner.find(notice), std::string::npos) << c.name << ":\n" << banner;
        else
            EXPECT_EQ(banner.find("Configuration file ignored"), std::string::npos) << c.name;
        EXPECT_EQ(Output().linesPerPage, 66) << c.name;
    }
    // No file at all is no news.
    std::filesystem::remove(path);
    ScreenAtPauses pauses;
    ResetProgram(keys, pauses, printer);
    Type("\r\rX");
    MainMenu();
    EXPECT_EQ(pauses.screens.front().find("Configuration file"), std::string::npos);
}

}  // namespace
}  // namespace input_limits_test

// The filing requirement test: its limits and the dependent's tests as
// tables, every branch's questions and verdict as scripted sessions, and
// the backing up from its questions and verdicts.
#include "full_interview.h"
#include "status/filing_requirement.h"

namespace filing_requirement_test {
namespace {

TEST(FilingLimits, ByStatusAgeAndLivingTogether) {
    struct Case {
        const char* name;
        int status, aged;
        bool living;
        double limit;
    };
    const Case cases[] = {
        {"single", 1, 0, false, 6050},
        {"single aged 65", 1, 1, false, 6950},
        {"joint living together", 2, 0, true, 10900},
        {"joint, one spouse aged 65", 2, 1, true, 11600},
        {"joint, both aged 65", 2, 2, true, 12300},
        {"joint apart at the end of the year", 2, 2, false, 2350},
        {"separate", 3, 0, false, 2350},
        {"separate aged 65: no addition", 3, 1, false, 2350},
        {"head of household", 4, 0, false, 7800},
        {"head of household aged 65", 4, 1, false, 8700},
        {"widow(er)", 5, 0, false, 8550},
        {"widow(er) aged 65", 5, 1, false, 9250},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(GrossIncomeFilingLimit(c.status, c.aged, c.living)) << c.name;
        EXPECT_DOUBLE_EQ(*GrossIncomeFilingLimit(c.status, c.aged, c.living), c.limit) << c.name;
    }
    EXPECT_FALSE(GrossIncomeFilingLimit(-1, 0, false));
    EXPECT_FALSE(GrossIncomeFilingLimit(6, 0, false));
}

TEST(DependentFiling, LimitsByAgeBlindnessAndIncome) {
    using enum DependentFiling;
    struct Case {
        const char* name;
        bool married;
        double age;
        bool blind;
        double earned, unearned;
        DependentFiling outcome;
        double limit;
    };
    const Case cases[] = {
        // Under 65: blindness raises both limits by its amount, and the
        // gross income test of the larger of 1500 and the earned income
        // (up to 3700) plus 900 applies.
        {"earned over 3700", false, 17, false, 3700.01, 0, kChildElection, 3700},
        {"earned at 3700", false, 17, false, 3700, 0, kNotRequired, 3700},
        {"blind, no unearned income", false, 17, true, 3000, 0, kNotRequired, 3900},
        {"blind, wages 3000 and interest 500: under 3000 + 900", false, 16, true, 3000, 500, kNotRequired, 3900},
        {"blind, wages 3000 and interest 901: over 3000 + 900", false, 16, true, 3000, 901, kChildElection, 3900},
        {"blind, wages 4000 and interest 601: over 3700 + 900", false, 16, true, 4000, 601, kChildElection, 4600},
        {"blind, wages 300 and interest 1200: at 1500", false, 16, true, 300, 1200, kNotRequired, 1500},
        {"blind, wages 300 and interest 1300: over 1500", false, 16, true, 300, 1300, kChildElection, 1500},
        {"blind married, wages 2000 and interest 800: over 2000 + 700", true, 30, true, 2000, 800,
         kChildElection, 2700},
        {"blind, earned at 3700 + 900", false, 17, true, 4600, 0, kNotRequired, 4600},
        {"blind, earned over 3700 + 900", false, 17, true, 4600.01, 0, kChildElection, 4600},
        {"blind, 1200 of interest: under 600 + 900", false, 10, true, 0, 1200, kNotRequired, 1500},
        {"blind, 1600 of interest", false, 10, true, 0, 1600, kChildElection, 1500},
        {"400 of interest", false, 10, false, 0, 400, kNotRequired, 600},
        {"600 of interest", false, 10, false, 0, 600, kNotRequired, 600},
        {"1200 of interest", false, 10, false, 0, 1200, kChildElection, 600},
        {"wages and a little interest over 600", false, 16, false, 550, 100, kChildElection, 600},
        {"married: earned over 3100", true, 30, false, 3100.5, 0, kChildElection, 3100},
        // 65 or older: each item adds to both limits.
        {"aged, earned over 3700 + 900", false, 70, false, 4600.01, 0, kRequired, 4600},
        {"aged, earned at 3700 + 900", false, 70, false, 4600, 0, kNotRequired, 4600},
        {"aged and blind, earned at 3700 + 1800", false, 70, true, 5500, 0, kNotRequired, 5500},
        {"aged and blind, earned over 3700 + 1800", false, 70, true, 5500.01, 0, kRequired, 5500},
        {"aged and blind, unearned over 600 + 1800", false, 70, true, 0, 2400.01, kRequired, 2400},
        {"aged and blind, unearned at 600 + 1800", false, 70, true, 0, 2400, kNotRequired, 2400},
        // The gross income test: the larger of the unearned limit and
        // earned income plus the additions, up to the earned limit.
        {"aged, total over earned + 900", false, 66, false, 2000, 1000, kRequired, 2900},
        {"aged, total at earned + 900", false, 66, false, 2000, 900, kNotRequired, 2900},
        {"aged married, earned limit caps", true, 66, false, 3700, 200, kRequired, 3800},
    };
    for (const Case& c : cases) {
        DependentFilingFacts f;
        f.unearnedLimit = 600;
        f.earnedLimit = c.married ? 3100 : 3700;
        f.addition = c.married ? 700 : 900;
        f.age = c.age;
        f.blind = c.blind;
        f.earnedIncome = c.earned;
        f.unearnedIncome = c.unearned;
        f.totalIncome = c.earned + c.unearned;
        const DependentFilingResult result = ComputeDependentFiling(f);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_DOUBLE_EQ(result.limitTested, c.limit) << c.name;
    }
}

TEST(DependentFiling, TheParentsElectionNeedsInterestAndDividendsAlone) {
    struct Case {
        const char* name;
        double interest, exclusion, dividends, capitalGain, earned;
        bool only;
    };
    const Case cases[] = {
        {"interest", 1200, 0, 0, 0, 0, true},
        {"interest and dividends", 800, 0, 700, 0, 0, true},
        {"interest after the bond exclusion", 1500, 300, 0, 0, 0, true},
        {"a capital gain too", 800, 0, 0, 500, 0, false},
        {"wages too", 800, 0, 0, 0, 100, false},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.taxableInterest = c.interest;
        r.eeBondExclusion = c.exclusion;
        r.taxableDividends = c.dividends;
        r.capitalGainAllowed = c.capitalGain;
        r.earnedIncome = c.earned;
        r.unearnedIncome = c.interest - c.exclusion + c.dividends + c.capitalGain;
        r.totalIncome = r.earnedIncome + r.unearnedIncome;
        EXPECT_EQ(OnlyInterestAndDividends(r), c.only) << c.name;
    }
}

TEST(DependentFiling, AChildMustFileUnlessYoungWithOnlyMiddlingUnearnedIncome) {
    EXPECT_FALSE(ChildMustFile(10, 0, 1200));
    EXPECT_FALSE(ChildMustFile(13.9, 0, 4999.99));
    EXPECT_TRUE(ChildMustFile(14, 0, 1200));
    EXPECT_TRUE(ChildMustFile(10, 50, 1200));
    EXPECT_TRUE(ChildMustFile(10, 0, 500));
    EXPECT_TRUE(ChildMustFile(10, 0, 5000));
}

// Runs FilingRequirementTest on a new return with a script of stops,
// checking that each stop's keys were taken on a screen showing its text.
class FilingRequirement : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh();
    }
    void Fresh() {
        watched_ = WatchedKeys{};
        ResetProgram(watched_, clock, printer);
        NewReturn();
        State().NavKey = ' ';
    }
    // The unearned income is interest.
    void Income(double earned, double unearned) {
        Rec().earnedIncome = earned;
        Rec().taxableInterest = unearned;
        Rec().unearnedIncome = unearned;
        Rec().totalIncome = earned + unearned;
    }
    // The result of the test, or -9 when it asked for a key the script
    // does not have.
    int Run(int status, const Stops& stops, const char* name = "") {
        std::vector<std::pair<std::string, size_t>> checks;
        size_t typed = 0;
        for (const Stop& stop : stops) {
            checks.emplace_back(std::string(stop.shows), typed);
            watched_.Type(stop.keys);
            typed += stop.keys.size();
        }
        HangGuard guard;
        int result = -9;
        try {
            result = FilingRequirementTest(static_cast<std::int16_t>(status));
        } catch (const ScriptExhausted&) {
            ADD_FAILURE() << name << ": asked for a key the script lacks, on:\n" << ScreenText();
        }
        EXPECT_EQ(watched_.Remaining(), 0u) << name << ": keys left over";
        for (const auto& [shows, key] : checks) {
            if (key >= watched_.screens.size()) {
                ADD_FAILURE() << name << ": never reached: " << shows;
                continue;
            }
            EXPECT_NE(watched_.screens[key].find(shows), std::string::npos)
                << name << ": key " << key << " was taken on this screen instead of one showing \"" << shows
                << "\":\n"
                << watched_.screens[key];
        }
        return result;
    }
    // The screen on which the given key (counted from 0) was read.
    const std::string& ScreenAtKey(size_t key) const { return watched_.screens.at(key); }

    WatchedKeys watched_;
};

// The stops the questions of the test make.
const Stop kNotDependent = {"Can Taxpayer be claimed as a dependent by someone else?", "N"};
const Stop kDependent = {"Can Taxpayer be claimed as a dependent by someone else?", "Y"};
Stop Age(const char* keys) { return {"Taxpayer age at end of tax year (including the following January 1)?", keys}; }
const Stop kNotBlind = {"Taxpayer blind at end of tax year?", "N"};
const Stop kBlind = {"Taxpayer blind at end of tax year?", "Y"};
Stop SpouseAge(const char* keys) { return {"Spouse age at end of tax year", keys}; }
const Stop kSpouseNotBlind = {"Spouse blind at end of tax year?", "N"};
const Stop kRequired = {"FILING REQUIRED", "\r"};
const Stop kNoSpecialTaxes = {"Does Taxpayer owe any special taxes, such as:", "N"};
const Stop kNoWithholding = {"Did Taxpayer make estimated tax payments or was federal", "N"};
const Stop kNotRequired = {"Filing NOT required", "\r"};
const Stop kElect = {"PARENTS MAY ELECT TO FILE ON PARENT'S RETURN - OTHERWISE, CHILD MUST FILE", "\r"};

const Stops kUnder = {kNoSpecialTaxes, kNoWithholding, kNotRequired};

TEST_F(FilingRequirement, EveryBranchsQuestionsVerdictAndLimit) {
    struct Case {
        const char* name;
        int status;
        double earned, unearned;
        Stops stops;
        int result;
        double limit;
    };
    const Case cases[] = {
        {"single at the limit", 1, 6050, 0, {kNotDependent, Age("30\r"), kNotBlind, kRequired}, 1, 6050},
        {"single a cent under", 1, 6049.99, 0, Join({{kNotDependent, Age("30\r"), kNotBlind}, kUnder}), 0, 6050},
        {"single aged 65 under 6950", 1, 6949, 0, Join({{kNotDependent, Age("65\r"), kNotBlind}, kUnder}), 0, 6950},
        {"single aged 65 at 6950", 1, 6950, 0, {kNotDependent, Age("65\r"), kNotBlind, kRequired}, 1, 6950},
        {"under the limit with special taxes", 1, 5000, 0,
         {kNotDependent, Age("30\r"), kNotBlind, {"Does Taxpayer owe any special taxes", "Y"}, kRequired}, 1, 6050},
        {"joint at 12300: no further question", 2, 12300, 0, {kNotDependent, kRequired}, 1, 12300},
        {"joint apart", 2, 3000, 0,
         {kNotDependent, {"Living with spouse at end of tax year (or on date of death)?", "N"}, kRequired}, 1, 2350},
        {"joint together under 10900", 2, 10000, 0,
         Join({{kNotDependent, {"Living with spouse at end of tax year", "Y"}}, kUnder}), 0, 10900},
        {"joint together, both under 65", 2, 11000, 0,
         {kNotDependent, {"Living with spouse", "Y"}, Age("40\r"), kNotBlind, SpouseAge("44\r"), kSpouseNotBlind,
          kRequired},
         1, 10900},
        {"joint together, spouse 65", 2, 11000, 0,
         Join({{kNotDependent, {"Living with spouse", "Y"}, Age("40\r"), kNotBlind, SpouseAge("65\r"),
                kSpouseNotBlind},
               kUnder}),
         0, 11600},
        {"joint together, taxpayer 65: spouse not asked", 2, 11000, 0,
         Join({{kNotDependent, {"Living with spouse", "Y"}, Age("70\r"), kNotBlind}, kUnder}), 0, 11600},
        {"joint together, taxpayer under 65 at 11600: spouse not asked", 2, 11600, 0,
         {kNotDependent, {"Living with spouse", "Y"}, Age("40\r"), kNotBlind, kRequired}, 1, 11600},
        {"joint together, both 65", 2, 12000, 0,
         Join({{kNotDependent, {"Living with spouse", "Y"}, Age("70\r"), kNotBlind, SpouseAge("68\r"),
                kSpouseNotBlind},
               kUnder}),
         0, 12300},
        {"separate", 3, 2350, 0, {kNotDependent, kRequired}, 1, 2350},
        {"separate dependent with 5 whose spouse itemizes", 3, 0, 5,
         {kDependent, Age("30\r"), kNotBlind,
          {"Did your spouse itemize deductions on a separate Form 1040?", "Y"}, kRequired},
         1, 5},
        {"separate dependent whose spouse does not itemize", 3, 0, 5,
         Join({{kDependent, Age("30\r"), kNotBlind, {"Did your spouse itemize", "N"}}, kUnder}), 0, 5},
        {"separate dependent under 5", 3, 0, 4, Join({{kDependent, Age("30\r"), kNotBlind}, kUnder}), 0, 5},
        {"joint return of a dependent", 2, 3100.5, 0, {kDependent, Age("20\r"), kNotBlind, kRequired}, 1, 3100},
        {"head of household aged 65", 4, 8700, 0, {Age("65\r"), kNotBlind, kRequired}, 1, 8700},
        {"head of household aged 65 under", 4, 8699, 0, Join({{Age("65\r"), kNotBlind}, kUnder}), 0, 8700},
        {"widow(er) aged 65", 5, 9250, 0, {Age("65\r"), kNotBlind, kRequired}, 1, 9250},
        {"widow(er) under 65", 5, 8550, 0, {Age("64.9\r"), kNotBlind, kRequired}, 1, 8550},
        {"child of 10 with 1200 of interest", 1, 0, 1200,
         {kDependent, Age("10\r"), kNotBlind,
          {"Did child have withholding or make estimated tax payments?", "N"}, kElect},
         2, 600},
        {"the same child with withholding", 1, 0, 1200,
         {kDependent, Age("10\r"), kNotBlind, {"Did child have withholding", "Y"}, kRequired}, 1, 600},
        {"child of 14: no election", 1, 0, 1200, {kDependent, Age("14\r"), kNotBlind, kRequired}, 1, 600},
        {"child with 400 of interest", 1, 0, 400, Join({{kDependent, Age("10\r"), kNotBlind}, kUnder}), 0, 600},
        {"dependent aged 65 and blind", 1, 5500.01, 0, {kDependent, Age("80\r"), kBlind, kRequired}, 1, 5500},
    };
    for (const Case& c : cases) {
        Fresh();
        Income(c.earned, c.unearned);
        EXPECT_EQ(Run(c.status, c.stops, c.name), c.result) << c.name;
        EXPECT_EQ(Rec().filingRequirement, c.result) << c.name;
        EXPECT_DOUBLE_EQ(Rec().filingLimitTested, c.limit) << c.name;
        char shown[64];
        std::snprintf(shown, sizeof shown, "Your filing limit tested at: %10.0lf", c.limit);
        EXPECT_TRUE(OnScreen(shown)) << c.name << ":\n" << ScreenText();
    }
}

// A child of 10 whose 1200 came from a capital gain: no election for the
// parents, the child files; the same with 1200 of interest is the
// parents' choice. Blind, the child's 1200 of interest stays under the
// raised limit of 1500.
TEST_F(FilingRequirement, TheParentsElectionOnlyForInterestAndDividendsAndBlindnessRaisesTheLimits) {
    Income(0, 1200);
    Rec().taxableInterest = 0;
    Rec().capitalGainAllowed = 1200;
    EXPECT_EQ(Run(1, {kDependent, Age("10\r"), kNotBlind, kRequired}), 1);

    Fresh();
    Income(0, 1200);
    EXPECT_EQ(Run(1, {kDependent, Age("10\r"), kNotBlind, {"Did child have withholding", "N"}, kElect}), 2);

    Fresh();
    Income(0, 1200);
    EXPECT_EQ(Run(1, {kDependent, Age("10\r"), kBlind, kNoSpecialTaxes, kNoWithholding, kNotRequired}), 0);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 1500);
}

TEST_F(FilingRequirement, TheVerdictScreens) {
    Income(5000, 0);
    Run(1, {kNotDependent, Age("30\r"), kNotBlind, kNoSpecialTaxes, {"income tax withheld from any income?", "Y"},
            {"FILE to get a tax refund (filing not required)", "\r"}});
    EXPECT_EQ(Row(2), " FILE to get a tax refund (filing not required)");
    EXPECT_EQ(Row(4), " Your filing limit tested at:       6050");
    EXPECT_EQ(Rec().filingRequirement, 0);
    const std::string special = ScreenAtKey(5);
    EXPECT_NE(special.find("\n FILING REQUIREMENT:\n\n Does Taxpayer owe any special taxes, such as:\n"),
              std::string::npos)
        << special;

    Fresh();
    Income(0, 1200);
    Run(1, {kDependent, Age("10\r"), kNotBlind, {"Did child have withholding", "N"}, kElect});
    EXPECT_EQ(Row(2), " Parents MAY ELECT to report child's income on the PARENT'S RETURN. See");
    EXPECT_EQ(Row(4), " get Form 8814. IF THIS ELECTION IS MADE, the CHILD does not file a return.");
    EXPECT_EQ(Row(6), " PARENTS MAY ELECT TO FILE ON PARENT'S RETURN - OTHERWISE, CHILD MUST FILE");
    EXPECT_EQ(Row(8), " Your filing limit tested at:        600");
}

TEST_F(FilingRequirement, ADeterminedRequirementOrAnEscAsksNothing) {
    Rec().filingRequirement = 0;
    EXPECT_EQ(Run(1, {}), 0);
    Rec().filingRequirement = -1;
    State().NavKey = kKeyEsc;
    EXPECT_EQ(Run(1, {}), -1);
}

TEST_F(FilingRequirement, AQuestionLeftGivesNoVerdict) {
    struct Case {
        const char* name;
        int status;
        double earned, unearned;
        Stops stops;
        int navKey;
    };
    const Case cases[] = {
        {"B at the dependency question", 1, 7000, 0, {{"Can Taxpayer be claimed", "B"}}, 'B'},
        {"Esc at the dependency question", 1, 7000, 0, {{"Can Taxpayer be claimed", kEsc}}, kKeyEsc},
        // An age left unanswered is not 65 or older (-1 is not 0). 'B'
        // goes back one question at a time, out of the test from the first.
        {"B at the age", 1, 6500, 0, {kNotDependent, Age("B"), {"Can Taxpayer be claimed", "B"}}, 'B'},
        {"B at the age, head of household", 4, 8000, 0, {Age("B")}, 'B'},
        // Neither the spouse's age nor the child's question follows.
        {"B at the taxpayer's age, joint", 2, 11000, 0,
         {kNotDependent, {"Living with spouse", "Y"}, Age("B"), {"Living with spouse", "B"},
          {"Can Taxpayer be claimed", "B"}}, 'B'},
        {"B at a dependent's age", 1, 0, 1200, {kDependent, Age("B"), {"Can Taxpayer be claimed", "B"}}, 'B'},
        {"Esc at the age", 4, 8000, 0, {Age(kEsc)}, kKeyEsc},
        {"B at the blindness, then at the age it goes back to", 5, 9000, 0,
         {Age("70\r"), {"Taxpayer blind at end of tax year?", "B"}, Age("B")}, 'B'},
        {"B at the spouse's age, back to the start", 2, 11000, 0,
         {kNotDependent, {"Living with spouse", "Y"}, Age("40\r"), kNotBlind, SpouseAge("B"),
          {"Taxpayer blind at end of tax year?", "B"}, Age("B"), {"Living with spouse", "B"},
          {"Can Taxpayer be claimed", "B"}}, 'B'},
        {"B at living with spouse", 2, 3000, 0,
         {kNotDependent, {"Living with spouse", "B"}, {"Can Taxpayer be claimed", "B"}}, 'B'},
        {"Esc at the special taxes", 1, 5000, 0, {kNotDependent, Age("30\r"), kNotBlind,
                                               {"Does Taxpayer owe any special taxes", kEsc}}, kKeyEsc},
        {"Esc at the withholding", 1, 5000, 0, {kNotDependent, Age("30\r"), kNotBlind, kNoSpecialTaxes,
                                             {"Did Taxpayer make estimated tax payments", kEsc}}, kKeyEsc},
        {"B at the child's withholding, back to the start", 1, 0, 1200,
         {kDependent, Age("10\r"), kNotBlind, {"Did child have withholding", "B"},
          {"Taxpayer blind at end of tax year?", "B"}, Age("B"), {"Can Taxpayer be claimed", "B"}}, 'B'},
        // Back from the special taxes to the question before it.
        {"B at the special taxes, back to the start", 1, 5000, 0,
         {kNotDependent, Age("30\r"), kNotBlind, {"Does Taxpayer owe any special taxes", "B"},
          {"Taxpayer blind at end of tax year?", "B"}, Age("B"), {"Can Taxpayer be claimed", "B"}}, 'B'},
    };
    for (const Case& c : cases) {
        Fresh();
        Income(c.earned, c.unearned);
        EXPECT_EQ(Run(c.status, c.stops, c.name), -1) << c.name;
        EXPECT_EQ(Rec().filingRequirement, -1) << c.name;
        EXPECT_EQ(State().NavKey, c.navKey) << c.name;
        EXPECT_FALSE(OnScreen("Your filing limit tested at:")) << c.name << ":\n" << ScreenText();
    }
}

TEST_F(FilingRequirement, BackingUpFromTheQuestionsUnderTheLimit) {
    // 'B' at the not-required verdict goes back to the withholding that
    // decided it, 'B' there to the special taxes: a yes there makes filing
    // required.
    Income(5000, 0);
    EXPECT_EQ(Run(1, {kNotDependent, Age("30\r"), kNotBlind, kNoSpecialTaxes,
                      {"Did Taxpayer make estimated tax payments", "B"}, kNoSpecialTaxes, kNoWithholding,
                      {"Filing NOT required", "B"}, {"Did Taxpayer make estimated tax payments", "B"},
                      {"Does Taxpayer owe any special taxes", "Y"}, {"FILING REQUIRED", "B"},
                      // The special taxes' verdict goes back to them.
                      {"Does Taxpayer owe any special taxes", "Y"}, kRequired}),
              1);
    // Backing up never made the facts behind it unknown.
    EXPECT_EQ(Rec().age65[0], 0);
    EXPECT_EQ(Rec().blind[0], 0);

    // For spouses living together, the special taxes back up one question
    // at a time to whether they live together, which can change the limit.
    Fresh();
    Income(11000, 0);
    EXPECT_EQ(Run(2, {kNotDependent, {"Living with spouse", "Y"}, Age("70\r"), kNotBlind,
                      {"Does Taxpayer owe any special taxes", "B"}, {"Taxpayer blind at end of tax year?", "B"},
                      Age("B"), {"Living with spouse", "N"}, kRequired}),
              1);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 2350);
    EXPECT_EQ(Rec().age65[0], 1);
    EXPECT_EQ(Rec().blind[0], 0);
}

TEST_F(FilingRequirement, BackingUpFromARequiredVerdictNeverReachesTheSpecialTaxes) {
    // Required by income: 'B' at the verdict takes it back to the question
    // before it, the blindness; the special taxes question, whose no
    // would make a required filer not required, is never asked.
    Income(7000, 0);
    EXPECT_EQ(Run(1, {kNotDependent, Age("30\r"), kNotBlind, {"FILING REQUIRED", "B"},
                      {"Taxpayer blind at end of tax year?", "B"}, Age("\r"), kNotBlind, kRequired}),
              1);

    // Where the last question is a yes/no, it is asked again.
    Fresh();
    Income(3000, 0);
    EXPECT_EQ(Run(2, {kNotDependent, {"Living with spouse", "N"}, {"FILING REQUIRED", "B"},
                      {"Living with spouse", "Y"}, kNoSpecialTaxes, kNoWithholding, kNotRequired}),
              0);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 10900);

    // The parents' election likewise: its question is asked again.
    Fresh();
    Income(0, 1200);
    EXPECT_EQ(Run(1, {kDependent, Age("10\r"), kNotBlind, {"Did child have withholding", "N"},
                      {"PARENTS MAY ELECT", "B"}, {"Did child have withholding", "Y"}, kRequired}),
              1);
}

TEST_F(FilingRequirement, ReviewModeAsksTheAnswersItLacks) {
    // A return whose ages are settled but whose dependency and special
    // taxes were never asked, reviewed in Review/Print mode. The stored
    // answers of the dependency test are a child's: they must not decide
    // the taxpayer's dependency unseen.
    TaxReturn& r = Rec();
    r.answerCitizenTest = r.answerSupportTest = r.answerRelationshipTest = 'Y';
    r.answerJointReturnTest = r.answerGrossIncomeTest = 'N';
    r.age[0] = 30;
    r.age65[0] = 0;
    r.blind[0] = 0;
    Income(5000, 0);
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    EXPECT_EQ(Run(1, {kNotDependent, kNoSpecialTaxes, kNoWithholding, kNotRequired}), 0);
    EXPECT_NE(ScreenAtKey(0).find("Insufficient data - Review/Print mode: OFF"), std::string::npos)
        << ScreenAtKey(0);
    EXPECT_EQ(r.notDependent[0], 1);
    EXPECT_EQ(State().reviewPrintMode, 0);
}

TEST_F(FilingRequirement, ReviewModeGoesThroughAnsweredQuestionsWithoutStopping) {
    TaxReturn& r = Rec();
    r.notDependent[0] = 1;
    r.age[0] = 30;
    r.age65[0] = 0;
    r.blind[0] = 0;
    r.answerSpecialTaxes = 'N';
    r.answerWithholdingPaid = 'Y';
    Income(5000, 0);
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    EXPECT_EQ(Run(1, {}), 0);
    EXPECT_TRUE(OnScreen("FILE to get a tax refund (filing not required)"));
}

// Menu F on a single filer of 30 with wages only: the filing status, the
// income interview, then the filing requirement.
Stops SingleWithWages(const char* wages) {
    return Join({
        {{kMenu, "F"}},
        kSingleStatus,
        {{"TAXPAYER'S EARNED INCOME - WAGES", wages}},
        QuietEarnedIncome("TAXPAYER"),
        NoCareBenefits(/*lowEarnedIncome=*/true),
        QuietUnearnedIncome(),
        kQuietOtherIncomeAndAdjustments,
        {
            {"Can Taxpayer be claimed as a dependent by someone else?", "N"},
            {"Taxpayer age at end of tax year", "30\r"},
            {"Taxpayer blind at end of tax year?", "N"},
        },
    });
}

TEST_F(FullInterview, MenuFOnASingleFilerUnderTheLimitAsksTheRefundQuestions) {
    Play(kStartUp);
    Play(SingleWithWages("5000\r"));
    Play({
        {"Does Taxpayer owe any special taxes, such as:", "N"},
        {"Did Taxpayer make estimated tax payments or was federal", "Y"},
        // Not required: the menu comes back without the estimator's offer.
        {"FILE to get a tax refund (filing not required)", "\r"},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingRequirement, 0);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 6050);
    EXPECT_NE(ScreenOf("FILE to get a tax refund (filing not required)").find("Your filing limit tested at:       6050"),
              std::string::npos);
}

TEST_F(FullInterview, MenuFOnASingleFilerOverTheLimitOffersTheEstimator) {
    Play(kStartUp);
    Play(SingleWithWages("7000\r"));
    Play({
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "Y"},
        {"Do you want to itemize deductions?", "\r"},
        // The estimator knows the dependency, age and blindness already.
        {"How many dependents can you claim?", "\r"},
    });
    Play(QuietEstimatorEnd({.payments = "500\r", .lowIncome = true, .lowEarnedIncome = true}));
    RunToMenu();
    // 7000 - 3700 - 2350 = 950 taxable, 142.50 of tax; 500 withheld.
    EXPECT_EQ(Rec().filingRequirement, 1);
    EXPECT_DOUBLE_EQ(Rec().taxableIncome, 950);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 142.5);
    ExpectRows(ScreenOf("Run the Fiscalio Estimator?"), {" FILING REQUIRED\n", " Your filing limit tested at:       6050\n"});

    // The verdict stands: menu T shows the summary alone.
    Play({{kMenu, "T"}, {kTaxSummary, "\r"}, {kRates, "\r"}});
    RunToMenu();

}

TEST_F(FullInterview, MenuFBackingUpFromTheVerdictOrTheEstimatorsOfferGoesToTheDecidingQuestion) {
    Play(kStartUp);
    Play(SingleWithWages("7000\r"));
    Play({
        // Back to the question before the verdict, and on again.
        {"FILING REQUIRED", "B"},
        {"Taxpayer blind at end of tax year?", "N"},
        {"FILING REQUIRED", "\r"},
        // The offer stands on the verdict's screen: 'B' there goes back
        // the same way; an older age raises the limit.
        {"Run the Fiscalio Estimator?", "B"},
        {"Taxpayer blind at end of tax year?", "B"},
        {"Taxpayer age at end of tax year", "66\r"},
        {"Taxpayer blind at end of tax year?", "N"},
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "Y"},
        // 'B' at the estimator's first question: the offer again.
        {"Do you want to itemize deductions?", "B"},
        {"Run the Fiscalio Estimator?", "N"},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingRequirement, 1);
    EXPECT_DOUBLE_EQ(Rec().age[0], 66);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 6950);
}

TEST_F(FullInterview, MenuFBackingUpOverTheOfferHyperSpeedPassesGoesOnBack) {
    Play(kStartUp);
    Play(SingleWithWages("7000\r"));
    Play({
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "Y"},
        // HyperSpeed on, then 'B': the offer, answered, is passed over and
        // the back-up goes on to the question that decided the verdict.
        {"Do you want to itemize deductions?", "MB"},
        {"Taxpayer blind at end of tax year?", kEsc},
    });
    RunToMenu();
}

// 'B' at the requirement's first question goes back one screen, to the
// income's last, its adjustments summary; 'B' there is its first question.
TEST_F(FullInterview, MenuFBackingUpFromTheRequirementsFirstQuestionGoesBackToTheIncome) {
    Play(kStartUp);
    Play({{kMenu, "F"}}, kSingleStatus, Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "7000\r"}},
         QuietEarnedIncome("TAXPAYER"), NoCareBenefits(/*lowEarnedIncome=*/true), QuietUnearnedIncome(),
         kQuietOtherIncomeAndAdjustments);
    Play({
        {"Can Taxpayer be claimed as a dependent by someone else?", "B"},
        {"ADJUSTMENTS SUMMARY", "B"},
        {"TAXPAYER'S EARNED INCOME - WAGES", kEsc},
    });
    RunToMenu();
    EXPECT_NE(ScreenOf("TAXPAYER'S EARNED INCOME - WAGES").find("Amount? > 7000.00"), std::string::npos);
    EXPECT_EQ(Rec().filingStatus, 1);
}

TEST_F(FullInterview, MenuFBackingUpFromTheSpecialTaxesVerdictGoesBackToThem) {
    Play(kStartUp);
    Play(SingleWithWages("5000\r"));
    Play({
        {"Does Taxpayer owe any special taxes, such as:", "Y"},
        {"FILING REQUIRED", "B"},
        {"Does Taxpayer owe any special taxes, such as:", "Y"},
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "B"},
        {"Does Taxpayer owe any special taxes, such as:", "N"},
        {"Did Taxpayer make estimated tax payments or was federal", "N"},
        {"Filing NOT required", "B"},
        {"Did Taxpayer make estimated tax payments or was federal", "Y"},
        {"FILE to get a tax refund (filing not required)", "\r"},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingRequirement, 0);
}

TEST_F(FullInterview, MenuFLeftBeforeAStatusChangesNothing) {
    Play(kStartUp);
    Play(SingleWithWages("7000\r"));
    Play({{"FILING REQUIRED", "\r"}, {"Run the Fiscalio Estimator?", "N"}});
    // 'B' at the first question is the menu again; Esc before a status is
    // found leaves too. Neither forgets what the return knew.
    Play({{kMenu, "F"}, {"Married?", "B"}, {kMenu, "F"}, {"Married?", "N"}, {"Widow(er)?", kEsc}});
    Play({{kMenu, "T"}, {kTaxSummary, "\r"}});
    RunToMenu();
    EXPECT_EQ(Rec().filingStatus, 1);
    EXPECT_EQ(Rec().filingRequirement, 1);
    EXPECT_EQ(Rec().age65[0], 0);
    EXPECT_EQ(Rec().blind[0], 0);
    EXPECT_EQ(Rec().notDependent[0], 1);
    ExpectRows(ScreenOf(kTaxSummary), {"Taxpyr Age: 30   Dependent: No    Blind: No    File Status: S"});
}

}  // namespace
}  // namespace filing_requirement_test

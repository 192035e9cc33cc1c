// IRA contributions and distributions: the deduction limits and their
// phase-out, the nondeductible election, the taxable part of
// distributions, and the section through the scripted console.
#include <gtest/gtest.h>

#include <string>

#include "income/income_interview.h"
#include "income/ira.h"
#include "session.h"
#include "shell/prompts.h"

namespace ira_test {
namespace {

TEST(IraLimits, ReducedLimitRoundsUpToTheNextTenWithAMinimumOf200) {
    const struct {
        double room, factor, limit;
    } cases[] = {
        {5000, 0.02, 1000},  {100, 0.02, 200},     {9999, 0.02, 2000},   {4350, 0.02, 870},
        {4351, 0.02, 880},   {4000, 0.02, 800},    {5000, 0.0225, 1130}, {4000, 0.0225, 900},
        {0.5, 0.02, 200},    {6000, 0.02, 1200},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(IraReducedLimit(c.room, c.factor), c.limit) << c.room;
}

TEST(IraLimits, PhaseOutEndByFilingStatus) {
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(1, false), 35000);
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(4, false), 35000);
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(2, false), 50000);
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(5, true), 50000);
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(3, true), 10000);
    EXPECT_DOUBLE_EQ(IraPhaseOutEnd(3, false), 35000);
}

TEST(IraLimits, DeductibleAndNondeductibleContributions) {
    struct Case {
        const char* name;
        IraDeductionInputs in;  // status, contributions, compensations, phase-out, end, modified AGI
        double deduction0, nondeductible0, deduction1, nondeductible1;
    };
    const Case cases[] = {
        {"single, not covered", {1, {2000, 0}, {30000, 0}, false, 0, 90000}, 2000, 0, 0, 0},
        {"single, not covered, compensation below the contribution", {1, {2000, 0}, {1500, 0}, false, 0, 1500},
         1500, 0, 0, 0},
        {"single, covered, 25000: full", {1, {2000, 0}, {25000, 0}, true, 35000, 25000}, 2000, 0, 0, 0},
        {"single, covered, 30000: limit 1000", {1, {2000, 0}, {30000, 0}, true, 35000, 30000}, 1000, 1000, 0, 0},
        {"single, covered, 34900: the minimum 200", {1, {2000, 0}, {34900, 0}, true, 35000, 34900}, 200, 1800, 0,
         0},
        {"single, covered, 35000: nothing deductible", {1, {2000, 0}, {35000, 0}, true, 35000, 35000}, 0, 2000, 0,
         0},
        {"past the end, nondeductible only up to the compensation", {1, {2000, 0}, {1200, 0}, true, 35000, 60000},
         0, 1200, 0, 0},
        {"joint, both working, not covered", {2, {2000, 1500}, {30000, 9000}, false, 0, 39000}, 2000, 0, 1500, 0},
        {"joint, spousal IRA: 2250 less the taxpayer's", {2, {2000, 2000}, {30000, 0}, false, 0, 30000}, 2000, 0,
         250, 0},
        {"spousal IRA within the taxpayer's compensation", {5, {1000, 1000}, {1600, 250}, false, 0, 1850}, 1000, 0,
         600, 0},
        {"joint, covered, 44000: 1200 each", {2, {2000, 2000}, {30000, 14000}, true, 50000, 44000}, 1200, 800,
         1200, 800},
        {"joint, covered, spousal, 45000", {2, {2000, 2000}, {45000, 0}, true, 50000, 45000}, 1000, 1000, 130,
         120},
        {"joint, covered, spousal, past the end", {2, {2000, 2000}, {55000, 0}, true, 50000, 55000}, 0, 2000, 0,
         250},
        {"married filing separately, together, 6000", {3, {2000, 0}, {6000, 0}, true, 10000, 6000}, 800, 1200, 0,
         0},
        {"married filing separately, together, 10000", {3, {2000, 0}, {10000, 0}, true, 10000, 10000}, 0, 2000, 0,
         0},
        {"no spouse contribution counts without a spouse section", {1, {0, 2000}, {0, 30000}, false, 0, 30000}, 0,
         0, 0, 0},
    };
    for (const Case& c : cases) {
        const IraDeductionResult out = ComputeIraDeductions(c.in);
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(out.deduction[0], c.deduction0);
        EXPECT_DOUBLE_EQ(out.nondeductible[0], c.nondeductible0);
        EXPECT_DOUBLE_EQ(out.deduction[1], c.deduction1);
        EXPECT_DOUBLE_EQ(out.nondeductible[1], c.nondeductible1);
    }
}

TEST(IraBasis, ElectionMovesTheDeductionToNondeductible) {
    const struct {
        double deduction, nondeductible, elected, newDeduction, newNondeductible;
    } cases[] = {
        {1000, 1000, 0, 1000, 1000},
        {1000, 1000, 500, 1000, 1000},  // already nondeductible enough
        {2000, 0, 500, 1500, 500},
        {1000, 1000, 1500, 500, 1500},
        {2000, 0, 3000, 0, 2000},       // never more than the whole
    };
    for (const auto& c : cases) {
        const IraElection out = ApplyNondeductibleElection(c.deduction, c.nondeductible, c.elected);
        EXPECT_DOUBLE_EQ(out.deduction, c.newDeduction) << c.elected;
        EXPECT_DOUBLE_EQ(out.nondeductible, c.newNondeductible) << c.elected;
    }
}

TEST(IraBasis, NontaxablePartOfTheDistributions) {
    struct Case {
        const char* name;
        IraDistributionInputs in;  // distributions, prior basis, nondeductible, late, value
        double taxable, newBasis;
    };
    const Case cases[] = {
        {"5000 out, basis 2000, value 15000", {5000, 2000, 0, 0, 15000}, 4500, 1500},
        {"late contributions stay out of the basis recovered", {5000, 2000, 1000, 400, 15000}, 4350, 2350},
        {"late above the nondeductible counts as the nondeductible", {5000, 2000, 1000, 1500, 15000}, 4500, 2500},
        {"basis above the value: all nontaxable", {5000, 30000, 0, 0, 15000}, 0, 25000},
        {"no distributions: the basis grows", {0, 2000, 800, 300, 15000}, 0, 2800},
        {"a value below 0 counts as 0", {5000, 2000, 0, 0, -5000}, 3000, 0},
        {"nothing left: all taxable", {5000, 0, 0, 0, 0}, 5000, 0},
    };
    for (const Case& c : cases) {
        const IraDistributionResult out = ComputeIraDistribution(c.in);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(out.taxable, c.taxable, 1e-9);
        EXPECT_NEAR(out.newBasis, c.newBasis, 1e-9);
    }
}

TEST(IraBasis, WithholdingIsARateBelowOneOrAnAmount) {
    EXPECT_DOUBLE_EQ(ComputeIraWithholding(5000, 0.10), 500);
    EXPECT_DOUBLE_EQ(ComputeIraWithholding(5000, 300), 300);
    EXPECT_DOUBLE_EQ(ComputeIraWithholding(5000, 1), 1);
    EXPECT_DOUBLE_EQ(ComputeIraWithholding(0, 300), 0);
}

// The section on a return the income interview has totalled: wages only.
class IraSection : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh(1, 30000, 0);
    }
    void Fresh(int status, double taxpayerEarned, double spouseEarned) {
        NewReturn();
        TaxReturn& r = Rec();
        r.filingStatus = static_cast<std::int16_t>(status);
        r.personEarnedIncome[0] = taxpayerEarned;
        r.personEarnedIncome[1] = spouseEarned;
        r.earnedIncome = r.totalIncome = taxpayerEarned + spouseEarned;
        // Both ages known, under 70 1/2: no age question.
        r.age[0] = r.age[1] = 40;
        r.age65[0] = r.age65[1] = 0;
        State().NavKey = ' ';
        Con().Clear();
    }
    void RunUntilWaiting() { EXPECT_THROW(RunIraSection(), ScriptExhausted); }
};

// After the contributions and coverage, the basis questions of a person
// with a deduction (election, withdrawals, basis) and without one.
constexpr char kBasisWithDeduction[] = "\r" "\r" "\r";
constexpr char kBasisWithoutDeduction[] = "\r" "\r";

TEST_F(IraSection, CoveredSingleInThePhaseOut) {
    Type("Y" "2500\r" "\r" "Y" + std::string(kBasisWithDeduction) + "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.iraContribution[0], 2000);
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 1000);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 1000);
    EXPECT_DOUBLE_EQ(r.newIraBasis[0], 1000);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 1000);
    EXPECT_DOUBLE_EQ(r.totalIncome, 30000);
    EXPECT_EQ(r.answerTaxpayerCoveredByPlan, 'Y');
    EXPECT_EQ(Row(3), "       IRA SUMMARY                                TAXPAYER");
    EXPECT_EQ(Row(5), "       IRA Deductible Contribution:                   1000");
    EXPECT_EQ(Row(6), "       IRA Nondeductible Contribution:                1000");
    EXPECT_EQ(Row(13), "       New IRA Basis for 1993 and Prior Years:        1000");
}

TEST_F(IraSection, TheCapOnTheContributionIsShown) {
    Type("Y" "2500\r");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Maximum contribution allowable to individual IRA =$2000"));
    EXPECT_TRUE(OnScreen("Press Enter to Continue..."));
}

TEST_F(IraSection, TheStoredContributionIsTheUsersOwn) {
    // Compensation of 1500: the deduction is 1500; the 2000 entered stays.
    Fresh(1, 1500, 0);
    Type("Y" "2000\r" "N" + std::string(kBasisWithDeduction) + "\r");
    RunIraSection();
    EXPECT_DOUBLE_EQ(Rec().iraContribution[0], 2000);
    EXPECT_DOUBLE_EQ(Rec().iraDeduction[0], 1500);
    EXPECT_DOUBLE_EQ(Rec().totalAdjustments, 1500);
}

TEST_F(IraSection, ASpouseCoveredPutsBothUnderThePhaseOut) {
    // Joint, only the taxpayer contributes, only the spouse is covered:
    // the spouse's coverage is asked and the phase-out applies at 44000.
    Fresh(2, 30000, 14000);
    Type("Y" "2000\r" "\r" "N" "Y" + std::string(kBasisWithDeduction) + kBasisWithoutDeduction + "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerSpouseCoveredByPlan, 'Y');
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 1200);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 800);
    EXPECT_DOUBLE_EQ(r.iraDeduction[1], 0);
    EXPECT_TRUE(OnScreen("       IRA Deductible Contribution:                 1200             0"));
}

TEST_F(IraSection, MarriedFilingSeparatelyWithTheSpouseCovered) {
    // Lived together: the phase-out over 0 to 10000, at 6000.
    Fresh(3, 6000, 0);
    Type("Y" "2000\r" "N" "Y" "Y" + std::string(kBasisWithDeduction) + "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().answerLivedWithSpouse, 'Y');
    EXPECT_DOUBLE_EQ(Rec().iraDeduction[0], 800);
    EXPECT_DOUBLE_EQ(Rec().nondeductibleContribution[0], 1200);

    // Apart all year: the spouse's coverage does not count.
    Fresh(3, 6000, 0);
    Type("Y" "2000\r" "N" "Y" "N" + std::string(kBasisWithDeduction) + "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().iraDeduction[0], 2000);

    // B at the lived-with question goes back to the coverage.
    Fresh(3, 6000, 0);
    Type("Y" "2000\r" "N" "Y" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Taxpayer covered by a retirement plan"));
}

TEST_F(IraSection, DistributionsBasisValueAndWithholding) {
    // No contribution: no coverage question and no election. A negative
    // value is refused.
    Type("Y" "\r" "5000\r" "2000\r" "-100\r" "15000\r" "0.10\r" "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.iraValue[0], 15000);
    EXPECT_DOUBLE_EQ(r.taxableIraDistributions[0], 4500);
    EXPECT_DOUBLE_EQ(r.newIraBasis[0], 1500);
    EXPECT_DOUBLE_EQ(r.iraWithholding[0], 500);
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 4500);
    EXPECT_DOUBLE_EQ(r.totalIncome, 34500);
    EXPECT_FALSE(OnScreen("covered by a retirement plan"));
    EXPECT_TRUE(OnScreen("       Taxable Portion of Distribution:               4500"));
}

TEST_F(IraSection, ANegativeValueGetsTheInputError) {
    Type("Y" "\r" "5000\r" "2000\r" "-100\r");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("***Input Error..Try again.."));
    EXPECT_TRUE(OnScreen("Amount? > 0.00"));
}

TEST_F(IraSection, NoIrasZeroTheResultsAndLeaveTheTotals) {
    TaxReturn& r = Rec();
    r.otherAdjustments = 300;
    r.totalAdjustments = 2300;  // raised by an earlier pass
    r.iraDeduction[0] = 2000;
    r.taxableIraDistributions[0] = r.iraDistributions[0] = r.iraWithholding[0] = 100;
    Type("N");
    RunIraSection();
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 0);
    EXPECT_DOUBLE_EQ(r.taxableIraDistributions[0], 0);
    EXPECT_DOUBLE_EQ(r.iraDistributions[0], 0);
    EXPECT_DOUBLE_EQ(r.iraWithholding[0], 0);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 300);
    EXPECT_DOUBLE_EQ(r.totalIncome, 30000);
}

TEST_F(IraSection, BackUps) {
    // At the contribution: out of the section.
    Type("Y" "B");
    RunIraSection();
    EXPECT_TRUE(BackedUp());
    // At the election: the person's first stop has nothing to show, so
    // back to the contribution.
    Fresh(1, 30000, 0);
    Type("Y" "2000\r" "N" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Enter TAXPAYER contributions for the 1993 tax year"));
    EXPECT_FALSE(OnScreen("NONDEDUCTIBLE"));
    // At the summary: the contribution again, the income as it came in.
    Fresh(1, 30000, 0);
    Type("Y" "\r" "5000\r" "\r" "\r" "\r" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Enter TAXPAYER contributions for the 1993 tax year"));
    EXPECT_DOUBLE_EQ(Rec().totalIncome, 30000);
    // At the withdrawals: the person's title screen, then out to the
    // contribution.
    Fresh(1, 30000, 0);
    Type("Y" "\r" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Enter TAXPAYER contributions for the 1993 tax year"));
}

struct Stop {
    const char* keys;   // typed at this stop
    const char* shows;  // a text that shows the stop is on screen
};

// Every stop of the section on a joint return in the phase-out: both
// contributions cut to 2000, the spouse covered, the taxpayer electing
// 1000 nondeductible and taking 5000 out.
const Stop kJointWalk[] = {
    {"Y", "Do you have any IRAs??"},                                          // 0
    {"2500\r", "Enter TAXPAYER contributions for the 1993 tax year"},         // 1
    {"\r", "Maximum contribution allowable to individual IRA =$2000"},        // 2
    {"2500\r", "Enter SPOUSE'S IRA contributions for the 1993 tax year"},     // 3
    {"\r", "Maximum contribution to individual IRA =$2000"},                  // 4
    {"N", "Taxpayer covered by a retirement plan"},                           // 5
    {"Y", "Was SPOUSE covered by a retirement plan?"},                        // 6
    {"1000\r", "you elect to be NONDEDUCTIBLE contributions"},                // 7
    {"5000\r", "Enter TAXPAYER total amount of withdrawals as of the end of the 1993"},  // 8
    {"2000\r", "Enter TAXPAYER total IRA basis for 1992 and prior years:"},             // 9
    {"400\r", "Enter only those nondeductible contributions of TAXPAYER for 1993"},      // 10
    {"15000\r", "Enter Total Value of ALL IRAs of TAXPAYER"},                            // 11
    {"0.10\r", "Enter IRA withholding Tax Rate of TAXPAYER as a Decimal Fraction"},      // 12
    {"\r", "you elect to be NONDEDUCTIBLE contributions"},                               // 13
    // The spouse's screens name the spouse.
    {"\r", "Enter SPOUSE total amount of withdrawals as of the end of the 1993"},         // 14
    {"\r", "Enter SPOUSE total IRA basis for 1992 and prior years:"},                    // 15
    {"\r", "IRA SUMMARY"},                                                    // 16
};

TEST_F(IraSection, EveryStopOfAJointReturnAndWhereBGoes) {
    Fresh(2, 30000, 14000);
    std::string all;
    for (const Stop& stop : kJointWalk) all += stop.keys;
    Type(all);
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    // Limit 1200 each at 44000; the election moves 200 more of the
    // taxpayer's to nondeductible. Basis 2000 + 1000, less the 400 paid
    // in 1994: 5000 x 2600/20000 = 650 nontaxable.
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 1000);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 1000);
    EXPECT_DOUBLE_EQ(r.iraDeduction[1], 1200);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[1], 800);
    EXPECT_DOUBLE_EQ(r.taxableIraDistributions[0], 4350);
    EXPECT_DOUBLE_EQ(r.newIraBasis[0], 2350);
    EXPECT_DOUBLE_EQ(r.newIraBasis[1], 800);
    EXPECT_DOUBLE_EQ(r.iraWithholding[0], 500);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 2200);
    EXPECT_DOUBLE_EQ(r.totalIncome, 48350);

    const int count = static_cast<int>(std::size(kJointWalk));
    // B at stop `at` shows stop `target` next; -1: the section is left.
    const struct {
        int at, target;
    } backUps[] = {
        {0, -1}, {1, -1}, {2, 1},  {3, 1},  {4, 3},   {5, 3},   {6, 5},  {7, 1},  {8, 1},
        {9, 8},  {10, 9}, {11, 10}, {12, 11}, {13, 1}, {14, 1}, {15, 14}, {16, 1},
    };
    ASSERT_EQ(static_cast<int>(std::size(backUps)), count);
    for (const auto& b : backUps) {
        SCOPED_TRACE(std::string("B at ") + kJointWalk[b.at].shows);
        Fresh(2, 30000, 14000);
        std::string script;
        for (int i = 0; i < b.at; ++i) script += kJointWalk[i].keys;
        Type(script + "B");
        if (b.target < 0) {
            RunIraSection();
            EXPECT_TRUE(BackedUp());
            EXPECT_EQ(keys.Remaining(), 0u);
            continue;
        }
        RunUntilWaiting();
        const std::string screen = ScreenText();
        const size_t shown = screen.rfind(kJointWalk[b.target].shows);
        ASSERT_NE(shown, std::string::npos) << screen;
        const size_t left = screen.rfind(kJointWalk[b.at].shows);
        if (left != std::string::npos && b.at != b.target) {
            EXPECT_GT(shown, left);
        }
        if (b.at + 1 < count) {
            EXPECT_EQ(screen.find(kJointWalk[b.at + 1].shows), std::string::npos);
        }
        // A back-up to the contribution finds the income as it came in.
        if (b.target == 1) {
            EXPECT_DOUBLE_EQ(Rec().totalIncome, 44000);
        }
    }
}

TEST_F(IraSection, SeventyAndAHalfIsToldTheContributionIsExcess) {
    Rec().age[0] = 71;
    Rec().age65[0] = 1;
    // No coverage question: nothing of the contribution can count.
    Type("Y" "2000\r");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("If TAXPAYER was 70 1/2 or older at the end of 1993"));
    EXPECT_TRUE(OnScreen("subject to the 6% excess contributions tax"));
}

// The age is asked where the contribution is, when it is not known yet:
// 71 at the end of the year makes the contribution an excess one, neither
// deducted nor added to the basis. A joint return's spouse of 45 still
// deducts hers, asked her own age.
TEST_F(IraSection, TheAgeIsAskedWithTheContributionAndSeventyAndAHalfDeductsNothing) {
    Fresh(2, 20000, 10000);
    TaxReturn& r = Rec();
    r.age[0] = r.age[1] = -1;
    r.age65[0] = r.age65[1] = -1;
    r.blind[0] = r.blind[1] = -1;
    Type("Y" "2000\r" "71\r" "N" "1500\r" "45\r" "N" "N" "N"  // contributions, ages, neither covered
         "\r"                                                     // the excess note
         "\r" "\r"                                                // taxpayer: withdrawals, basis
         "\r" "\r" "\r"                                           // spouse: election, withdrawals, basis
         "\r");
    RunIraSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(r.age[0], 71);
    EXPECT_EQ(r.age65[0], 1);
    EXPECT_DOUBLE_EQ(r.age[1], 45);
    EXPECT_DOUBLE_EQ(r.iraContribution[0], 2000);
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 0);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 0);
    EXPECT_DOUBLE_EQ(r.newIraBasis[0], 0);
    EXPECT_DOUBLE_EQ(r.iraDeduction[1], 1500);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 1500);

    // B at the age goes back to the contribution.
    Fresh(1, 20000, 0);
    Rec().age[0] = -1;
    Rec().age65[0] = -1;
    Type("Y" "2000\r" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Enter TAXPAYER contributions for the 1993 tax year"));
    EXPECT_FALSE(OnScreen("age at end of tax year"));
}

TEST(IraLimits, CompensationFromSelfEmploymentIsNetOfHalfTheTaxAndKeogh) {
    struct Case {
        const char* name;
        double earned0, se0, seTax0, se1, seTax1, keogh, compensation0, compensation1;
    };
    const Case cases[] = {
        {"wages only", 30000, 0, 0, 0, 0, 0, 30000, 0},
        {"a profit less half its tax", 20000, 20000, 2826, 0, 0, 0, 18587, 0},
        {"and the Keogh/SEP", 20000, 20000, 2826, 0, 0, 3000, 15587, 0},
        {"a loss: the wages stand", 10000, -4000, 0, 0, 0, 0, 14000, 0},
        {"two profits share the Keogh/SEP", 30000, 30000, 4000, 10000, 1000, 4000, 25000, 8500},
        {"never below the wages", 5000, 1000, 141, 0, 0, 9000, 4000, 0},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.personEarnedIncome[0] = c.earned0;
        r.selfEmploymentIncome[0] = c.se0;
        r.selfEmploymentTax[0] = c.seTax0;
        r.personEarnedIncome[1] = c.se1;
        r.selfEmploymentIncome[1] = c.se1;
        r.selfEmploymentTax[1] = c.seTax1;
        r.keoghSepDeduction = c.keogh;
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(IraCompensation(r, 0), c.compensation0);
        EXPECT_DOUBLE_EQ(IraCompensation(r, 1), c.compensation1);
    }
}

TEST(IraLimits, NoContributionFromSeventyAndAHalf) {
    const struct {
        double age;
        bool allowed;
    } cases[] = {{-1, true}, {40, true}, {70, true}, {70.49, true}, {70.5, false}, {71, false}, {85, false}};
    for (const auto& c : cases) EXPECT_EQ(IraContributionAllowed(c.age), c.allowed) << c.age;
}

// Through the income interview: 'B' at the TOTAL INCOME SUMMARY forms the
// totals and runs the IRA section again, from the adjustments without
// the IRA deduction every time.
TEST_F(IraSection, BTwiceAtTheIncomeSummaryLeavesTheAdjustmentsAlone) {
    NewReturn();
    Rec().filingStatus = 1;
    const std::string ira = "\r" "\r" "\r" + std::string(kBasisWithDeduction) + "\r";
    Type("30000\r" "\r\r\r\r\r"   // wages; no tips, church wages, business, alimony
         "\r"                   // no dependent care benefits
         "\r\r\r" "\r" "\r" "\r" // no interest, dividends, capital gains, 4797 gains, pension
         "\r" "\r\r\r\r" "\r"    // no supplemental income, benefits, other income, refund
         "\r" "500\r"            // adjustments
         "Y" "2000\r" "40\r" "N" "N" + std::string(kBasisWithDeduction) + "\r" +  // age 40, not blind
         "B" + ira + "B" + ira + "\r" "\r");
    RunIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 2000);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 2500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 27500);
    EXPECT_EQ(r.incomeSectionState, 1);
    EXPECT_TRUE(OnScreen("               TOTAL ADJUSTMENTS                                    2500"));
}

}  // namespace
}  // namespace ira_test

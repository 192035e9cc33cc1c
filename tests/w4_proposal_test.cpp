// A W-4 that finds its own allowances: the proposal as a plain function
// of the sources, the tax and the payments (a table of cases), and menu A
// finding them for a single filer typed through menu Q.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "full_interview.h"
#include "withholding/w4_proposal.h"
#include "withholding/withholding.h"

namespace w4_proposal_test {
namespace {

W4Source Weekly(double income, int left = 52, double soFar = 0) {
    W4Source s;
    s.income = income;
    s.periodsPerYear = 52;
    s.periodsLeft = left;
    s.withheldSoFar = soFar;
    return s;
}

TEST(W4Proposal, EachCaseComesClosestToTheRefundWantedWithoutTaxDue) {
    W4Source pension = Weekly(20000);
    pension.periodsPerYear = 12;
    pension.periodsLeft = 12;
    pension.pension = true;
    struct Case {
        const char* name;
        std::vector<W4Source> sources;
        double tax, otherPayments, refundWanted;
        bool married;
        std::vector<W4Entry> entries;  // allowances, married rate, additional
        double balance;
    };
    const Case cases[] = {
        // 40000 - 2350 = 37650: 3138.75 + 28% of 14200 = 7114.75; with 2
        // allowances 6456.75 would leave 176.25 due.
        {"single, weekly, all 52 periods left", {Weekly(40000)}, 6633, 0, 0, false, {{1, false, 0}}, -481.75},
        // Married, one job of 50000: 4 allowances at the married rate,
        // 50000 - 9400 = 40600: 0.15 x 34400 = 5160, closest above 5100.
        {"married, one job, the married rate", {Weekly(50000)}, 5100, 0, 0, true, {{4, true, 0}}, -60},
        // Two jobs of a couple, 50000 and 30000, tax 11000, the pair
        // searched together: 50000 at the single rate without allowances
        // withholds 10285.75 + 31% of 1025 = 10603.50; 30000 less 9
        // allowances, 8850, at the married rate 15% of 2650 = 397.50:
        // 11001 in all, a dollar over the tax.
        {"married, two jobs", {Weekly(50000), Weekly(30000)}, 11000, 0, 0, true, {{0, false, 0}, {9, true, 0}}, -1},
        // A pension paid monthly, W-4P: 20000 - 4 x 2350 = 10600 single:
        // 0.15 x 8075 = 1211.25 against a tax of 1200.
        {"a pension", {pension}, 1200, 0, 0, false, {{4, false, 0}}, -11.25},
        // A refund of 500 wanted: 1 allowance withholds 7114.75, 481.75
        // over the tax: not enough; none withholds 7772.75.
        {"a target refund", {Weekly(40000)}, 6633, 0, 500, false, {{0, false, 0}}, -1139.75},
        // Withheld so far above the tax: nothing more withheld, from the
        // fewest allowances that withhold nothing (40000 - 16 x 2350 =
        // 2400, under the table's 2525).
        {"withholding so far above the tax", {Weekly(40000, 26, 7000)}, 6633, 0, 0, false, {{16, false, 0}}, -367},
        // One pay period left: no allowances withhold 7772.75 / 52 =
        // 149.48; the rest, 6483.52, is an additional amount rounded up.
        {"one pay period left", {Weekly(40000, 1)}, 6633, 0, 0, false, {{0, false, 6483.53}}, -0.01},
    };
    for (const Case& c : cases) {
        const W4Proposal p = ProposeW4(c.sources, c.tax, c.otherPayments, c.refundWanted, c.married);
        ASSERT_EQ(p.entries.size(), c.entries.size()) << c.name;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(p.entries[i].allowances, c.entries[i].allowances) << c.name << " source " << i;
            EXPECT_EQ(p.entries[i].marriedRate, c.entries[i].marriedRate) << c.name << " source " << i;
            EXPECT_NEAR(p.entries[i].additional, c.entries[i].additional, 0.005) << c.name << " source " << i;
        }
        EXPECT_NEAR(p.balance, c.balance, 0.01) << c.name;
        EXPECT_LE(p.balance, -c.refundWanted + 1e-6) << c.name << ": tax left due";
    }
}

// Single, wages 40000, nothing withheld: menu Q, then menu A finds the
// allowances for weekly pay with all 52 periods left, and they are stored.
const Stops kSingleWith40000 = Join({
    {{kMenu, "Q"}},
    kSingleStatus,
    {{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    NoCareBenefits(),
    QuietUnearnedIncome(),
    kQuietOtherIncomeAndAdjustments,
    FilingRequired("40\r"),
    kNoItemizing,
    {{"How many dependents can you claim?", "\r"}},
    QuietEstimatorEnd(),
});

TEST_F(FullInterview, MenuAFindsTheAllowancesAndStoresThemWhenAccepted) {
    Play(kStartUp);
    Play(kSingleWith40000);
    Play({
        {kMenu, "A"},
        {"Withholding allowances can be determined", "\r"},
        {"Enter the Number of Allowances on the $40000 INCOME NUMBER 1:", "5\r"},
        {"F = Find the allowances for you", "F"},
        {"Pay periods a year", "\r"},
        {"Pay periods left in 1993", "\r"},
        {"withheld from it so far in 1993", "\r"},
        {"Refund you want at the end of 1993", "\r"},
        {"Store these allowances and statuses", "Y"},
        {"Rerun Allowances", "\r"},
    });
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().totalTax, 6633);
    ExpectRows(ScreenOf("Store these allowances and statuses"),
               {"TOTAL TAX                       6633.00",
                "WITHHELD SO FAR                    0.00",
                "THE REST, AS PROPOSED           7114.75",
                "REFUND                           481.75",
                "\n Form W-4 for INCOME NUMBER 1: status S, allowances 1,\n     additional per pay period 0.00\n"});
    EXPECT_EQ(Rec().w4Allowances[0], 1);
    EXPECT_EQ(Rec().w4AllowanceStatus[0], 'S');
}

}  // namespace
}  // namespace w4_proposal_test

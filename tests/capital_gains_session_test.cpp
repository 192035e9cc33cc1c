// Whole sessions with capital gains, losses and pensions, from program
// start through the menu: the 28% maximum rate, the loss limit and the
// carryovers to the next year, a pension under the Simplified General
// Rule, and the same tax after the return is saved and loaded in a new
// run of the program.
#include "full_interview.h"

namespace capital_gains_session_test {
namespace {

inline constexpr std::string_view kCapitalGainsSummary = "CAPITAL GAINS SUMMARY";

// A single filer with wages of 100000 and a long-term gain of 50000, up
// to the tax summary.
const Stops kSingleWithLongTermGain = Join({
    {{kMenu, "Q"}},
    kSingleStatus,
    {{"TAXPAYER'S EARNED INCOME - WAGES", "100000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    NoCareBenefits(),
    {
        {"Total TAXABLE interest income", "\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"capital gain distributions", "Y"},
        {"Section 1256 Contracts", "\r"},
        {"Enter NET short-term gain or loss", "\r"},
        {"Enter short-term gains (only)", "\r"},
        {"Enter short-term gain or loss from like-kind", "\r"},
        {"Enter short-term capital loss CARRYOVER from 1992:", "\r"},
        {"Enter NET long-term gain or loss", "50000\r"},
        {"Enter long-term gains (only)", "\r"},
        {"Enter long-term gain or loss from like-kind", "\r"},
        {"Enter long-term capital loss CARRYOVER from 1992:", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        {"Enter total for Pension NUMBER 1:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
    },
    kQuietOtherIncomeAndAdjustments,
    FilingRequired("45\r"),
    {
        {"Do you want to itemize deductions?", "\r"},
        {"How many dependents can you claim?", "\r"},
        {kCapitalGainsSummary, "\r"},
    },
    QuietEstimatorEnd(),
});

// By hand, single, 1993:
//   AGI            100000 wages + 50000 long-term gain         = 150000
//   exemption      150000 is 41550 over the 108450 threshold: 17 steps
//                  of 2500 or part, 34% off 2350               =   1551
//   taxable        150000 - 3700 - 1551                        = 144749
//   maximum rate   the 50000 gain at 28% = 14000; the rest, 94749, by
//                  the schedule: 12107 + 41249 x 31% = 24894.19
//   regular tax    38894.19 (by the schedule alone it would be
//                  31172 + 29749 x 36% = 41881.64)
constexpr double kSingleTax = 12107 + 41249 * 0.31 + 50000 * 0.28;

TEST_F(FullInterview, ALongTermGainAboveTheThirtyOnePercentBracketIsTaxedAtTwentyEight) {
    Play(kStartUp);
    Play(kSingleWithLongTermGain);
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.capitalGainAllowed, 50000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 150000);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 144749);
    EXPECT_NEAR(r.regularTax, kSingleTax, 1e-6);
    EXPECT_NEAR(r.totalTax, kSingleTax, 1e-6);
    EXPECT_EQ(r.topMarginalRate, 0.31);
    ExpectRows(ScreenOf(kCapitalGainsSummary), {
                                                   "       1993 Short-Term Gain/Loss                0\n",
                                                   "       1993 Long-Term Gain/Loss             50000\n",
                                                   "       Loss Carryover from 1992                 0\n",
                                                   "       Net 1993 Long-Term Gain/Loss         50000\n",
                                                   "       Loss Carryover to   1994                 0\n",
                                                   "       Net 1993 Gain/Loss allowed           50000",
                                               });
    ExpectRows(ScreenOf(kTaxSummary), {"Taxable Inc    144749   Regular Tax   38894\n",
                                       "       TOTAL TAX     38894"});
    ExpectRows(ScreenOf(kRates), {"Your top marginal tax rate is: 31.0%"});

    // A review passes over every answer and stops only at the summaries,
    // the capital gains summary among them, with the same tax.
    Play({
        {kMenu, "P"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {kCapitalGainsSummary, "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    EXPECT_NEAR(Rec().totalTax, kSingleTax, 1e-6);
}

TEST_F(FullInterview, ASavedReturnLoadedInANewRunShowsTheSameTax) {
    Play(kStartUp);
    Play(kSingleWithLongTermGain);
    RunToMenu();
    ASSERT_NEAR(Rec().totalTax, kSingleTax, 1e-6);
    // With the filing requirement undetermined, menu T runs the estimator
    // again on the loaded return instead of showing the stored summary.
    Rec().filingRequirement = -1;
    SaveStartAgainAndLoad();
    Play({
        // The filing status and the income are complete: only the
        // requirement's verdict and the estimator stop, and the estimator
        // taxes the gain the file holds.
        {kMenu, "T"},
    });
    Play(kSettledEstimatorStart, Stops{{kCapitalGainsSummary, "\r"}}, QuietEstimatorEnd());
    RunToMenu();
    EXPECT_NEAR(Rec().totalTax, kSingleTax, 1e-6);
    EXPECT_EQ(State().netLongTermGain, 50000);
    ExpectRows(ScreenOf(kCapitalGainsSummary), {"       Net 1993 Long-Term Gain/Loss         50000\n"});
    ExpectRows(ScreenOf(kTaxSummary), {"       TOTAL TAX     38894"});
}

// Married filing separately: a short-term loss of 2000 with 500 carried
// over from 1992, a long-term loss of 5000, and a pension with a cost in
// the plan.
TEST_F(FullInterview, AMarriedFilingSeparatelyLossIsLimitedAndCarriedToTheNextYear) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kSeparateStatus);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits());
    Play({
        {"Total TAXABLE interest income", "\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"capital gain distributions", "Y"},
        {"Section 1256 Contracts", "\r"},
        {"Enter NET short-term gain or loss", "-2000\r"},
        {"Enter short-term gains (only)", "\r"},
        {"Enter short-term gain or loss from like-kind", "\r"},
        {"Enter short-term capital loss CARRYOVER from 1992:", "500\r"},
        {"Enter NET long-term gain or loss", "-5000\r"},
        {"Enter long-term gains (only)", "\r"},
        {"Enter long-term gain or loss from like-kind", "\r"},
        {"Enter long-term capital loss CARRYOVER from 1992:", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        // 15000 received; a cost of 30000 spread over 240 payments (age
        // 62), 12 of them this year: 1500 excluded, 13500 taxable.
        {"Enter total for Pension NUMBER 1:", "15000\r"},
        {"Your cost (employee contributions", "30000\r"},
        {"Taxable amount if determined?", "\r"},
        {"Retiree age at starting date of annuity?", "62\r"},
        {"Number of months for which payments were made?", "12\r"},
        {"Was starting date after 1986?", "Y"},
        {"recovered tax free in years after 1986?", "\r"},
        {"Recovered cost to be carried forward to next year:     1500", "\r"},
        {"Enter total for Pension NUMBER 2:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
    });
    Play(kQuietOtherIncomeAndAdjustments, FilingRequired());
    Play(kNoItemizing, SpousesAges("50\r", "48\r"));
    Play({
        {"How many dependents can you claim?", "\r"},
        {"Did your spouse have any income?", "Y"},
        {kCapitalGainsSummary, "\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();

    // By hand: net short-term -2000 - 500 = -2500, net long-term -5000;
    // the net loss of 7500 is allowed down to 1500.
    //   AGI      40000 wages + 13500 pension - 1500 = 52000
    //   after the 3100 deduction 48900 of income takes the whole 1500:
    //   short-term carried to 1994: 2500 - 1500 = 1000; long-term: the
    //   whole 5000, no short-term gain having absorbed any of it.
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 3);
    EXPECT_DOUBLE_EQ(r.capitalGainAllowed, -1500);
    EXPECT_DOUBLE_EQ(r.taxablePensions, 13500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 52000);
    ExpectRows(ScreenOf("TOTAL INCOME SUMMARY"),
               {"       Capital Gain or Loss                              -1500\n",
                "       Pension & Annuity (Total/Taxable)     15000       13500\n"});
    ExpectRows(ScreenOf(kCapitalGainsSummary), {
                                                   "       1993 Short-Term Gain/Loss            -2000\n"
                                                   "       Loss Carryover from 1992               500\n"
                                                   "       Net 1993 Short-Term Gain/Loss        -2500\n"
                                                   "       Loss Carryover to   1994              1000\n",
                                                   "       1993 Long-Term Gain/Loss             -5000\n"
                                                   "       Loss Carryover from 1992                 0\n"
                                                   "       Net 1993 Long-Term Gain/Loss         -5000\n"
                                                   "       Loss Carryover to   1994              5000\n",
                                                   "       Net 1993 Gain/Loss allowed           -1500",
                                               });
}

}  // namespace
}  // namespace capital_gains_session_test

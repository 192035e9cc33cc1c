// Whole sessions through menu Q with rentals and IRAs: a landlord whose
// rental losses are limited by the special allowance, and a couple whose
// IRA deductions phase out because one of them is covered by a plan.
#include "full_interview.h"

namespace full_interview_rentals_ira_test {
namespace {

inline constexpr std::string_view kSupplementalSummary = "SUPPLEMENTAL INCOME SUMMARY";

// A single landlord with wages of `wages` and two rentals placed in
// service after 1986, both at a loss; keys for a first run of menu Q.
Stops LandlordIncome(std::string_view wages) {
    return Join({
        kSingleStatus,
        {{"TAXPAYER'S EARNED INCOME - WAGES", wages}},
        QuietEarnedIncome("TAXPAYER"),
        NoCareBenefits(),
        QuietIncomeBeforeRentals(),
        {
            {"Do you have any Rental Real Estate", "Y"},
            // Rental 1: an apartment since March 1990, basis 110000 (4000 a
            // year), rented all year.
            {"Enter Income from Rental NUMBER 1:", "12000\r"},
            {"Enter any prior year unallowed rental loss (total):", "2000\r"},
            {"cost basis exclusive of land value for rental NUMBER 1:", "110000\r"},
            {"Enter year (in full) placed in service for rental NUMBER 1:", "1990\r"},
            {"Enter month (number) placed in service for rental NUMBER 1:", "3\r"},
            {"AT RISK in rental NUMBER 1:", "50000\r"},
            {"rented at fair rental", "365\r"},
            {"Do you qualify?", "Y"},
            {"Enter total expenses (other than depreciation):", "18000\r"},
            // Rental 2: a house bought in January 1993, basis 82500, rented
            // 300 days and used 10.
            {"Enter Income from Rental NUMBER 2:", "9000\r"},
            {"cost basis exclusive of land value for rental NUMBER 2:", "82500\r"},
            {"Enter year (in full) placed in service for rental NUMBER 2:", "1993\r"},
            {"Enter month (number) placed in service for rental NUMBER 2:", "1\r"},
            {"AT RISK in rental NUMBER 2:", "100000\r"},
            {"rented at fair rental", "300\r"},
            {"personal purposes", "10\r"},
            {"Do you qualify?", "Y"},
            {"Enter total expenses (other than depreciation):", "16125\r"},
            {"Enter Income from Rental NUMBER 3:", "\r"},
            {"Enter Royalty Income NUMBER 1:", "\r"},
            {"PASSIVE incomes only", "\r"},
            {"PASSIVE losses (not incomes)", "\r"},
            {"NET NONpassive income", "\r"},
            {"Depreciation for rental NUMBER 1:  $4000", "\r"},
            {"Depreciation for rental NUMBER 2:  $2875", "\r"},
        },
        kQuietOtherIncomeAdjustmentsAndSupplementalSummary,
    });
}

TEST_F(FullInterview, ALandlordsRentalLossesAreLimitedByTheSpecialAllowance) {
    Play(kStartUp);
    Play({{kMenu, "Q"}});
    Play(LandlordIncome("115000\r"));
    Play(FilingRequired("45\r"));
    Play({
        {"Do you want to itemize deductions?", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(QuietRentalEstimatorEnd("24000\r"));
    RunToMenu();

    // By hand:
    //   rental 1   12000 - 18000 - 4000 depreciation          = -10000
    //   rental 2   9000 - 16125 - 82500/27.5 x 23/24 (2875)   = -10000
    //   net rental loss 20000 + 2000 from last year            =  22000
    //   modified income 115000: allowance (150000 - 115000) / 2 = 17500
    //   carried to 1994: 22000 - 17500                         =   4500
    //   AGI 115000 - 17500 = 97500; taxable 97500 - 3700 - 2350 = 91450
    //   tax 3315 + 31400 x 28% (8792) + 37950 x 31% (11764.50) = 23871.50
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 1);
    EXPECT_DOUBLE_EQ(r.rentalLosses, 20000);
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 17500);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 4500);
    EXPECT_DOUBLE_EQ(r.passiveLossCarryover, 4500);
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -17500);
    EXPECT_DOUBLE_EQ(r.totalIncome, 97500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 97500);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 91450);
    EXPECT_DOUBLE_EQ(r.regularTax, 23871.5);
    EXPECT_EQ(r.incomeSectionState, 1);

    // The summary shows the limitation the return uses.
    ExpectRows(ScreenOf(kSupplementalSummary),
               {"       Rental real estate losses                         20000\n"
                "       Unused prior year Rental loss                      2000\n",
                "             TOTAL ALLOWABLE PASSIVE LOSS                         -17500\n",
                "             TOTAL SUPPLEMENTAL INCOME                            -17500\n\n"
                "       Rental loss Carryover to 1994                                4500\n"
                "       Passive loss carryover to 1994                               4500"});
    ExpectRows(ScreenOf("TOTAL INCOME SUMMARY"),
               {"       Supplemental Income & Loss (Sched E)             -17500\n",
                "               TOTAL INCOME (taxable gross)                        97500"});
    ExpectRows(ScreenOf(kTaxSummary), {"       Total Inc     97500   Total Adjust        0   AGI           97500\n"});

    // Menu P walks the same return without a question: only the
    // summaries stop, the supplemental one among them, with the same
    // figures.
    Play(kMenuPOfALandlord);
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().adjustedGrossIncome, 97500);
    EXPECT_DOUBLE_EQ(Rec().rentalLossCarryover, 4500);
    ExpectRows(ScreenOf(kSupplementalSummary), {"             TOTAL ALLOWABLE PASSIVE LOSS                         -17500\n"});
}

// The landlord's return saved, then loaded in a new run of the program:
// menu T runs the estimator again on what the file holds (the minimum tax
// forms its own rental totals from the entries) and comes to the same
// figures.
TEST_F(FullInterview, ALandlordsReturnSavedAndLoadedGivesTheSameTax) {
    Play(kStartUp);
    Play({{kMenu, "Q"}});
    Play(LandlordIncome("115000\r"));
    Play(FilingRequired("45\r"));
    Play(kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(QuietRentalEstimatorEnd("24000\r"));
    RunToMenu();
    ASSERT_DOUBLE_EQ(Rec().regularTax, 23871.5);
    const double totalTax = Rec().totalTax;
    // With the filing requirement undetermined, menu T runs the estimator
    // again instead of showing the stored summary.
    Rec().filingRequirement = -1;
    SaveStartAgainAndLoad();
    Play({{kMenu, "T"}});
    Play(kSettledEstimatorStart);
    Play(QuietRentalEstimatorEnd());
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 17500);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 4500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 97500);
    EXPECT_DOUBLE_EQ(r.regularTax, 23871.5);
    EXPECT_DOUBLE_EQ(r.totalTax, totalTax);
    EXPECT_DOUBLE_EQ(r.payments, 24000);
}

TEST_F(FullInterview, TheSupplementalSummaryFollowsTheIncomeOfItsOwnPass) {
    Play(kStartUp);
    Play({{kMenu, "Q"}});
    Play(LandlordIncome("115000\r"));
    Play({{"Can Taxpayer be claimed as a dependent by someone else?", kEsc}});
    RunToMenu();
    ASSERT_DOUBLE_EQ(Rec().allowablePassiveLoss, 17500);

    // The next run with wages of 125000: the allowance is 12500 on the
    // summary already, not the 17500 of the run before.
    Play({
        {kMenu, "Q"},
        {"TAXPAYER'S EARNED INCOME - WAGES", "125000\r"},
    });
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome());
    Play({
        {"Enter Income from Rental NUMBER 1:", "\r"},
        {"Enter any prior year unallowed rental loss (total):", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 1:", "\r"},
        {"Enter year (in full) placed in service for rental NUMBER 1:", "\r"},
        {"Enter month (number) placed in service for rental NUMBER 1:", "\r"},
        {"AT RISK in rental NUMBER 1:", "\r"},
        {"rented at fair rental", "\r"},
        {"Do you qualify?", "\r"},
        {"Enter total expenses (other than depreciation):", "\r"},
        {"Enter Income from Rental NUMBER 2:", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 2:", "\r"},
        {"Enter year (in full) placed in service for rental NUMBER 2:", "\r"},
        {"Enter month (number) placed in service for rental NUMBER 2:", "\r"},
        {"AT RISK in rental NUMBER 2:", "\r"},
        {"rented at fair rental", "\r"},
        {"personal purposes", "\r"},
        {"Do you qualify?", "\r"},
        {"Enter total expenses (other than depreciation):", "\r"},
        {"Enter Income from Rental NUMBER 3:", "\r"},
        {"Enter Royalty Income NUMBER 1:", "\r"},
        {"PASSIVE incomes only", "\r"},
        {"PASSIVE losses (not incomes)", "\r"},
        {"NET NONpassive income", "\r"},
        {"Depreciation for rental NUMBER 1:  $4000", "\r"},
        {"Depreciation for rental NUMBER 2:  $2875", "\r"},
    });
    Play(kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {kSupplementalSummary, "\r"},
        {"TOTAL INCOME SUMMARY", kEsc},
    });
    RunToMenu();
    ExpectRows(ScreenOf(kSupplementalSummary),
               {"             TOTAL ALLOWABLE PASSIVE LOSS                         -12500\n",
                "       Rental loss Carryover to 1994                                9500\n"});
    EXPECT_EQ(Rec().incomeSectionState, -1);
}

TEST_F(FullInterview, ACoupleWithOneSpouseCoveredGetsPhasedOutIraDeductions) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kJointStatus);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"));
    Play({{"SPOUSE'S EARNED INCOME - WAGES", "14000\r"}});
    Play(QuietEarnedIncome("SPOUSE"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        // 2000 each; the taxpayer is not covered by a plan, the spouse is.
        {"Do you have any IRAs??", "Y"},
        // Each age asked with the contribution: it decides whether any of
        // it can count.
        {"Enter TAXPAYER contributions", "2000\r"},
        {"TAXPAYER age at end of tax year", "40\r"},
        {"TAXPAYER blind at end of tax year?", "N"},
        {"Enter SPOUSE'S IRA contributions", "2000\r"},
        {"SPOUSE age at end of tax year", "38\r"},
        {"SPOUSE blind at end of tax year?", "N"},
        {"Taxpayer covered by a retirement plan", "N"},
        {"Was SPOUSE covered by a retirement plan?", "Y"},
        {"TAXPAYER IRA CONTRIBUTION:     2000", "\r"},  // no election
    });
    Play(kNoIraWithdrawalsOrBasis, Stops{{"SPOUSE IRA CONTRIBUTION:     2000", "\r"}}, kNoIraWithdrawalsOrBasis,
         kIraAndAdjustmentsSummaries);
    Play(FilingRequired());
    Play(kNoItemizing);
    Play({
        {"How many dependents can you claim?", "\r"},
        {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
    });
    Play(QuietEstimatorEnd({.payments = "4000\r"}));
    RunToMenu();

    // By hand: modified AGI 44000, 6000 below the joint end of 50000: the
    // limit is 2000 x 6000/10000 = 1200 each, 800 each nondeductible.
    // AGI 44000 - 2400 = 41600; taxable 41600 - 6200 - 4700 = 30700, all
    // at 15%: 4605.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 1200);
    EXPECT_DOUBLE_EQ(r.iraDeduction[1], 1200);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 800);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[1], 800);
    EXPECT_DOUBLE_EQ(r.totalAdjustments, 2400);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 41600);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 30700);
    EXPECT_DOUBLE_EQ(r.regularTax, 4605);
    ExpectRows(ScreenOf("IRA SUMMARY"),
               {"       IRA Deductible Contribution:                 1200          1200\n"
                "       IRA Nondeductible Contribution:               800           800\n",
                "       New IRA Basis for 1993 and Prior Years:       800           800\n"});
    ExpectRows(ScreenOf("ADJUSTMENTS SUMMARY"),
               {"       Taxpayer IRA Deduction                             1200\n"
                "       Spouse IRA Deduction                               1200\n",
                "               ADJUSTED GROSS INCOME (AGI)                         41600"});

    // Menu P: the IRA summary is one of the stops; nothing else is asked.
    Play({
        {kMenu, "P"},
        {"IRA SUMMARY", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().totalAdjustments, 2400);
    EXPECT_DOUBLE_EQ(Rec().regularTax, 4605);
}

}  // namespace
}  // namespace full_interview_rentals_ira_test

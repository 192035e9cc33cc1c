// Whole returns through menu Q checked by hand against the 1993 forms and
// their instructions, one for each place where the plain reading of a
// rule gives a wrong 1993 figure: the rental allowance's modified income,
// the IRA at 70 1/2, investment interest under the minimum tax, a
// pension's rule on a second run, and the ceiling on gifts to charity.
#include "full_interview.h"
#include "income/pensions.h"

namespace full_interview_1993_law_test {
namespace {

// A single landlord with wages 60000 and one house placed in service in
// 1985, basis 100000, rented all year for 5000 with 3000 of expenses and
// the 6000 of depreciation its owner has always taken: a loss of 4000.
TEST_F(FullInterview, ARentalFrom1985KeepsItsDepreciationUnderTheMinimumTax) {
    Play(kStartUp, SingleWithWages("60000\r"), QuietIncomeBeforeRentals());
    Play({
        {"Do you have any Rental Real Estate", "Y"},
        {"Enter Income from Rental NUMBER 1:", "5000\r"},
        {"Enter any prior year unallowed rental loss (total):", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 1:", "100000\r"},
        {"Enter year (in full) placed in service for rental NUMBER 1:", "1985\r"},
        {"Enter month (number) placed in service for rental NUMBER 1:", "6\r"},
        {"Enter current depreciation expense for rental NUMBER 1:", "6000\r"},
        {"rented at fair rental", "365\r"},
        {"Do you qualify?", "Y"},
        {"Enter total expenses (other than depreciation):", "3000\r"},
        {"Enter Income from Rental NUMBER 2:", "\r"},
        {"Enter Royalty Income NUMBER 1:", "\r"},
        {"PASSIVE incomes only", "\r"},
        {"PASSIVE losses (not incomes)", "\r"},
        {"NET NONpassive income", "\r"},
        {"Depreciation for rental NUMBER 1:  $6000", "\r"},
    });
    Play(kQuietOtherIncomeAdjustmentsAndSupplementalSummary, PlainEstimatorStart("45\r"));
    Play(QuietRentalEstimatorEnd());
    RunToMenu();

    // The loss of 4000 is allowed in full (modified income 60000). The
    // minimum tax takes the same 6000 of depreciation, not 40 years of
    // 2.5% (2500), so the passive activities line is 0 and the minimum
    // tax income is the regular taxable income plus the deduction and the
    // exemption added back: 56000.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -4000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 56000);
    EXPECT_DOUBLE_EQ(r.amtIncome, 56000);
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       Passive activities:                       0\n"});
}

// The estimator from Form 4970 to the menu on an itemizing return: the
// mortgage credit belongs to the deductions there. With a low earned
// income the earned income credit's test is answered no.
Stops ItemizingEstimatorEnd(bool lowEarnedIncome = false) {
    Stops stops = Join({kQuietAdditionalTaxes, kQuietMinimumTax,
                        {
                            {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
                            {"FOREIGN TAX CREDIT", "\r"},
                            {"OTHER CREDITS", "\r"},
                            {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
                        }});
    if (lowEarnedIncome) stops.push_back({"EARNED INCOME CREDIT TEST", "N"});
    return Join({stops, PaymentsToTheMenu()});
}

// A single landlord with wages of `wages`, an apartment placed in
// service in 1990 and rented all year at a loss of 10000 with active
// participation, and one royalty (`royalty`, "\r" for none), from the
// interest questions to the menu; no minimum tax adjustments.
Stops Landlord(std::string_view wages, std::string_view royalty) {
    Stops royalties = {{"Enter Royalty Income NUMBER 1:", royalty}};
    if (royalty != "\r")
        royalties = Join({royalties,
                          {
                              {"Enter your total expenses for royalty NUMBER 1:", "\r"},
                              {"Enter your depletion for royalty NUMBER 1:", "\r"},
                              {"Enter Royalty Income NUMBER 2:", "\r"},
                          }});
    return Join({
        SingleWithWages(wages),
        QuietIncomeBeforeRentals(),
        {
            {"Do you have any Rental Real Estate", "Y"},
            {"Enter Income from Rental NUMBER 1:", "5000\r"},
            {"Enter any prior year unallowed rental loss (total):", "\r"},
            {"cost basis exclusive of land value for rental NUMBER 1:", "\r"},
            {"Enter year (in full) placed in service for rental NUMBER 1:", "1990\r"},
            {"Enter month (number) placed in service for rental NUMBER 1:", "3\r"},
            {"AT RISK in rental NUMBER 1:", "50000\r"},
            {"rented at fair rental", "365\r"},
            {"Do you qualify?", "Y"},
            {"Enter total expenses (other than depreciation):", "15000\r"},
            {"Enter Income from Rental NUMBER 2:", "\r"},
        },
        royalties,
        {
            {"PASSIVE incomes only", "\r"},
            {"PASSIVE losses (not incomes)", "\r"},
            {"NET NONpassive income", "\r"},
            {"Depreciation for rental NUMBER 1:  $0", "\r"},
        },
        kQuietOtherIncomeAdjustmentsAndSupplementalSummary,
        PlainEstimatorStart("45\r"),
        QuietRentalEstimatorEnd(),
    });
}

// Wages 140000, royalties 20000 and the apartment's loss of 10000. Form
// 8582's modified income is the adjusted gross income without the passive
// loss: 160000, past the 150000 where the allowance is gone; the
// royalties count, being nonpassive.
TEST_F(FullInterview, TheRentalAllowanceIsGoneWhenRoyaltiesTakeTheIncomePast150000) {
    Play(kStartUp, Landlord("140000\r", "20000\r"));
    RunToMenu();

    // AGI 140000 + 20000 = 160000, the rental loss carried to 1994;
    // taxable 160000 - 3700 - 2350 x (1 - 2% x ceil((160000-108450)/2500)
    // = 21 steps: 42%) = 160000 - 3700 - 1363 = 154937; tax 12107.50 +
    // 31% of (115000 - 53500) = 19065 + 36% of 39937 = 14377.32: 45549.32.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 0);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 10000);
    EXPECT_DOUBLE_EQ(r.supplementalIncome, 20000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 160000);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 154937);
    EXPECT_NEAR(r.totalTax, 45549.32, 0.005);
    ExpectRows(ScreenOf("SUPPLEMENTAL INCOME SUMMARY"),
               {"             TOTAL SUPPLEMENTAL INCOME                             20000\n",
                "       Rental loss Carryover to 1994                               10000"});
}

// Wages 160000 and the apartment's loss alone: disallowed in full, the
// supplemental income is 0, and the summary still shows the loss carried
// to 1994 (it would show nowhere else).
TEST_F(FullInterview, ALossDisallowedInFullStillShowsItsCarryover) {
    Play(kStartUp, Landlord("160000\r", "\r"));
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.supplementalIncome, 0);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 10000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 160000);
    ExpectRows(ScreenOf("SUPPLEMENTAL INCOME SUMMARY"),
               {"             TOTAL SUPPLEMENTAL INCOME                                 0\n",
                "       Rental loss Carryover to 1994                               10000\n"
                "       Passive loss carryover to 1994                              10000"});
}

// Single, 71 at the end of 1993, wages 20000 and an IRA contribution of
// 2000: from 70 1/2 no contribution is deductible or nondeductible. The
// age is asked with the contribution, and the excess is told there.
TEST_F(FullInterview, AContributionAtSeventyOneIsNotDeducted) {
    Play(kStartUp, SingleWithWages("20000\r", true));
    Play(QuietUnearnedIncome(), kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "Y"},
        {"Enter TAXPAYER contributions", "2000\r"},
        {"TAXPAYER age at end of tax year", "71\r"},
        {"TAXPAYER blind at end of tax year?", "N"},
        {"If TAXPAYER was 70 1/2 or older at the end of 1993", "\r"},
    });
    Play(kNoIraWithdrawalsOrBasis, kIraAndAdjustmentsSummaries);
    Play(PlainEstimatorStart(), QuietEstimatorEnd({.lowEarnedIncome = true}));
    RunToMenu();

    // AGI 20000; taxable 20000 - (3700 + 900 at 65) - 2350 = 13050 at
    // 15%: 1957.50.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.iraContribution[0], 2000);
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], 0);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 0);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 20000);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 13050);
    EXPECT_DOUBLE_EQ(r.regularTax, 1957.5);
    EXPECT_DOUBLE_EQ(r.totalTax, 1957.5);
    ExpectRows(ScreenOf("IRA SUMMARY"), {"       IRA Deductible Contribution:                      0\n"
                                         "       IRA Nondeductible Contribution:                   0\n"});
}

// Single, wages 80000, interest 25000, itemizing 40000 of which 20000 is
// investment interest: the minimum tax adds back only the taxes, since
// the investment interest is deductible under it too.
TEST_F(FullInterview, InvestmentInterestStaysDeductibleUnderTheMinimumTax) {
    Play(kStartUp, SingleWithWages("80000\r"));
    Play(QuietUnearnedIncome("25000\r", "\r", "If your modified adjusted gross income is less than $60500"),
         kQuietOtherIncomeAndAdjustments, FilingRequired("45\r"));
    Play({
        {"Do you want to itemize deductions?", "Y"},
        {"Medical and dental expenses?", "\r"},
        {"State and local income taxes?", "6000\r"},
        {"Real estate taxes?", "4000\r"},
        {"Personal property taxes", "\r"},
        {"Home mortgage interest and points from Form 1098?", "10000\r"},
        {"Enter interest paid on CERTIFIED indebtness amount:..", "\r"},
        {"Investment interest expense paid (Form 4952)?", "20000\r"},
        {"Gifts to charity", "\r"},
        {"Casualty & theft losses", "\r"},
        {"Moving expenses", "\r"},
        {"Most miscellaneous deductions", "\r"},
        {"Gambling losses", "\r"},
        {"Certain other miscellaneous deductions", "\r"},
        {"ITEMIZED DEDUCTIONS SUMMARY", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(ItemizingEstimatorEnd());
    RunToMenu();

    // Taxable 105000 - 40000 - 2350 = 62650: 3315 + 8792 + 9150 x 31% =
    // 14943.50. Minimum tax income 62650 + 10000 taxes + 2350 = 75000,
    // the tentative tax 75000 - 33750 = 41250 at 24%: 9900, below it.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.itemizedDeductions, 40000);
    EXPECT_DOUBLE_EQ(r.amtItemizedAdjustment, 10000);
    EXPECT_DOUBLE_EQ(r.amtIncome, 75000);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(r.totalTax, 14943.5);
}

// A pension of 15000 with a cost of 30000, started after 1986 at 62, paid
// all year: the rule excludes 30000 / 240 x 12 = 1500. Run again with
// 20000 received and every other answer kept, the rule runs again on the
// new amount instead of taking its own last figure for the user's answer.
TEST_F(FullInterview, APensionsRuleRunsAgainOnANewAmount) {
    auto pension = [](std::string_view amount, std::string_view cost, std::string_view age,
                      std::string_view months, std::string_view after) {
        return Stops{
            {"Enter total for Pension NUMBER 1:", amount},
            {"Your cost (employee contributions", cost},
            {"Taxable amount if determined?", "\r"},
            {"Retiree age at starting date of annuity?", age},
            {"Number of months for which payments were made?", months},
            {"Was starting date after 1986?", after},
            {"recovered tax free in years after 1986?", "\r"},
            {"Recovered cost to be carried forward to next year:", "\r"},
            {"Enter total for Pension NUMBER 2:", "\r"},
        };
    };
    // No earned income: the wages and the rest of the earned income are
    // asked once each.
    const Stops noEarnedIncome = Join({NoEarnedIncome("TAXPAYER"), NoCareBenefits(true)});
    const Stops unearned = {
        {"Total TAXABLE interest income", "\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"capital gain distributions", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
    };
    Play(kStartUp, Stops{{kMenu, "Q"}}, kSingleStatus, noEarnedIncome, unearned);
    Play(pension("15000\r", "30000\r", "62\r", "12\r", "Y"));
    Play({{"Do you have any Rental Real Estate", "\r"}}, kQuietOtherIncomeAndAdjustments);
    Play(PlainEstimatorStart("45\r"), QuietEstimatorEnd({.lowIncome = true}));
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().pensionTaxableAmount[0], 13500);
    EXPECT_EQ(Rec().pensionTaxableByRule[0], kTaxableByRule);
    EXPECT_DOUBLE_EQ(Rec().regularTax, 1117.5);  // 13500 - 3700 - 2350 = 7450 at 15%

    // The second run, on the return saved and loaded: Enter everywhere
    // but at the pension's amount. The taxable amount's question offers 0
    // again, the rule's own figure being no answer of the user's.
    SaveStartAgainAndLoad();
    Play(Stops{{kMenu, "Q"}}, noEarnedIncome, unearned);
    Play(pension("20000\r", "\r", "\r", "\r", "\r"));
    Play({{"Do you have any Rental Real Estate", "\r"}}, kQuietOtherIncomeAndAdjustments);
    Play(kSettledEstimatorStart, QuietEstimatorEnd());  // the disability known
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.pensionAmount[0], 20000);
    EXPECT_DOUBLE_EQ(r.pensionTaxableAmount[0], 18500);
    EXPECT_DOUBLE_EQ(r.taxablePensions, 18500);
    EXPECT_DOUBLE_EQ(r.regularTax, 1867.5);  // 18500 - 3700 - 2350 = 12450 at 15%
    ExpectRows(ScreenOf("Taxable amount if determined?"), {"Amount? > 0.00"});

    // A figure the user types stands, and is offered again as typed.
    Play(Stops{{kMenu, "Q"}}, noEarnedIncome, unearned);
    Play({
        {"Enter total for Pension NUMBER 1:", "\r"},
        {"Your cost (employee contributions", "\r"},
        {"Taxable amount if determined?", "17000\r"},
        {"Enter total for Pension NUMBER 2:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
    });
    Play(kQuietOtherIncomeAndAdjustments, kSettledEstimatorStart, QuietEstimatorEnd());
    RunToMenu();
    EXPECT_DOUBLE_EQ(r.pensionTaxableAmount[0], 17000);
    EXPECT_EQ(r.pensionTaxableByRule[0], ' ');
    EXPECT_EQ(TaxableAmountOffered(r, 0), 17000);
}

// Single, wages 20000, gifts to charity of 15000: half the income, 10000,
// is deductible, and 5000 goes to 1994, shown on the summary.
TEST_F(FullInterview, GiftsToCharityAreDeductibleUpToHalfTheIncome) {
    Play(kStartUp, SingleWithWages("20000\r", true));
    Play(QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments, FilingRequired("45\r"));
    Play({
        {"Do you want to itemize deductions?", "Y"},
        {"Medical and dental expenses?", "\r"},
        {"State and local income taxes?", "\r"},
        {"Real estate taxes?", "\r"},
        {"Personal property taxes", "\r"},
        {"Home mortgage interest and points from Form 1098?", "\r"},
        {"Investment interest expense paid (Form 4952)?", "\r"},
        {"Gifts to charity", "15000\r"},
        {"Casualty & theft losses", "\r"},
        {"Moving expenses", "\r"},
        {"Most miscellaneous deductions", "\r"},
        {"Gambling losses", "\r"},
        {"Certain other miscellaneous deductions", "\r"},
        {"ITEMIZED DEDUCTIONS SUMMARY", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(ItemizingEstimatorEnd(true));
    RunToMenu();

    // Taxable 20000 - 10000 - 2350 = 7650 at 15%: 1147.50.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.charitableGifts, 15000);
    EXPECT_DOUBLE_EQ(r.itemizedDeductions, 10000);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 7650);
    EXPECT_DOUBLE_EQ(r.totalTax, 1147.5);
    ExpectRows(ScreenOf("ITEMIZED DEDUCTIONS SUMMARY"),
               {"       Gifts to Charity                                            10000\n",
                "       TOTAL ITEMIZED DEDUCTIONS allowable                         10000\n"
                "       Gifts to Charity carried over to 1994                        5000"});
}

}  // namespace
}  // namespace full_interview_1993_law_test

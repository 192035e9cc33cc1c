// Whole sessions through menu Q for the itemized deductions and the
// minimum tax: a high-income itemizer meets the limitation, a return
// with large adjustments pays the minimum tax, and a second run of the
// chain gives the same figures.
#include <string>

#include "full_interview.h"

namespace deductions_minimum_tax_interview_test {
namespace {

// A single filer: unmarried, not widowed, no household to head.
const Stops kSingle = Join({{{kMenu, "Q"}}, kSingleStatus});

// Everything of the income interview after the wages, answered with Enter
// (no other income, no adjustments).
const Stops kRestOfIncome =
    Join({QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments});

// The taxpayer's own facts, asked once by the filing requirement test
// before its verdict.
const Stops kTaxpayerFacts = FilingRequired("40\r");

TEST_F(FullInterview, AHighIncomeItemizerMeetsTheLimitation) {
    Play(kStartUp);
    Play(kSingle);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "250000\r"}});
    Play(kRestOfIncome);
    Play(kTaxpayerFacts);
    Play({
        // 40000 of itemized deductions: taxes 20000, mortgage interest
        // 15000 (no mortgage credit), gifts 5000.
        {"Do you want to itemize deductions?", "Y"},
        {"Medical and dental expenses?", "\r"},
        {"State and local income taxes?", "15000\r"},
        {"Real estate taxes?", "5000\r"},
        {"Personal property taxes", "\r"},
        {"Home mortgage interest and points", "15000\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},  // no certificate
        {"Investment interest expense", "\r"},
        {"Gifts to charity", "5000\r"},
        {"Casualty & theft losses", "\r"},
        {"Moving expenses", "\r"},
        {"Most miscellaneous deductions:", "\r"},
        {"> Gambling losses", "\r"},
        {"Certain other miscellaneous deductions", "\r"},
        {"ITEMIZED DEDUCTIONS SUMMARY", "\r"},
    });
    Play({
        {"How many dependents can you claim?", "\r"},
    });
    Play(kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r"},
        {"PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:", "\r"},
        {"energy preference adjustment", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    });
    Play(PaymentsToTheMenu("60000\r"));
    RunToMenu();

    // By hand, single, 1993:
    //   limitation   (250000 - 108450) x 3% = 4246.50, under 80% of 40000
    //   itemized     40000 - 4246.50 = 35753.50, above the 3700 standard
    //   exemption    0: the income passes the 108450 threshold by more
    //                than 122500
    //   taxable      250000 - 35753.50 = 214246.50
    //   tax          3315 + 8792 + 19065 + 99246.50 x 36% = 66900.74
    //   AMT income   214246.50 + 20000 of taxes added back - 4246.50
    //                = 230000; exemption 33750 - 117500/4 = 4375;
    //                225625 x 26% + 50625 x 2% = 59675, below the tax
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 250000);
    EXPECT_DOUBLE_EQ(r.itemizedLimitation, 4246.5);
    EXPECT_DOUBLE_EQ(r.itemizedDeductions, 35753.5);
    EXPECT_DOUBLE_EQ(r.deduction, 35753.5);
    EXPECT_DOUBLE_EQ(r.exemptionAmount, 0);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 214246.5);
    EXPECT_NEAR(r.regularTax, 66900.74, 1e-6);
    EXPECT_DOUBLE_EQ(r.amtItemizedAdjustment, 20000);
    EXPECT_DOUBLE_EQ(r.amtIncome, 230000);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 59675);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 0);
    EXPECT_NEAR(r.totalTax, 66900.74, 1e-6);

    ExpectRows(ScreenOf("ITEMIZED DEDUCTIONS SUMMARY"),
               {"       State and Local income tax                                  15000\n",
                "       Home mortgage interest                                      15000\n",
                "       Itemized deduction limitation                               -4247\n",  // 4246.50, 50 cents up
                "       TOTAL ITEMIZED DEDUCTIONS allowable                         35754"});
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       Standard deduct/Itemized items:       20000\n",
                "       AMT Income:                          230000\n",
                "       Exemption:                             4375\n",
                "       Tentative Minimum Tax:                59675\n",
                "       Regular tax:                          66901\n",
                "               ALTERNATIVE MINIMUM TAX:                      0"});
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Std Deduct     3700   Item Deduct     35754   Deduction     35754\n"
                "       Exemption         0   Taxable Inc    214247   Regular Tax   66901\n",  // .50 up
                "       AMT Income   230000   Ten Min Tax     59675   AMT               0\n",
                "       TOTAL TAX     66901   PAYMENTS        60000   TAX DUE        6901\n"});
}

// A single filer with 100000 of wages and 200000 of incentive stock
// options: the minimum tax.
constexpr double kRegularTax = 3315 + 8792 + (93950 - 53500) * 0.31;  // taxable 100000 - 3700 - 2350
constexpr double kTentative = 300000 * 0.26 + (300000 - 175000) * 0.02;

void ExpectMinimumTax(const TaxReturn& r) {
    EXPECT_DOUBLE_EQ(r.taxableIncome, 93950);
    EXPECT_DOUBLE_EQ(r.regularTax, kRegularTax);
    EXPECT_DOUBLE_EQ(r.amtTotalAdjustments, 3700 + 200000);
    EXPECT_DOUBLE_EQ(r.amtIncome, 300000);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 80500);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, kTentative - kRegularTax);
    EXPECT_DOUBLE_EQ(r.totalTax, 80500);
}

TEST_F(FullInterview, LargeAdjustmentsPayTheMinimumTaxAndASecondRunGivesTheSame) {
    Play(kStartUp);
    Play(kSingle);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "100000\r"}});
    Play(kRestOfIncome);
    Play(kTaxpayerFacts);
    Play({{"Do you want to itemize deductions?", "N"}});
    Play({{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "200000\r"},
        {"PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:", "\r"},
        {"energy preference adjustment", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    });
    Play(QuietCredits(), PaymentsToTheMenu("20000\r"));
    RunToMenu();
    ExpectMinimumTax(Rec());
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       Standard deduct/Itemized items:        3700\n",
                "       Other Adjustments:                   200000\n",
                "               TOTAL ADJUSTMENTS:                       203700\n",
                "       AMT Income:                          300000\n",
                "       Exemption:                                0\n",
                "       Tentative Minimum Tax:                80500\n",
                "       Regular tax:                          24647\n",  // 24646.50, 50 cents up
                "               ALTERNATIVE MINIMUM TAX:                  55854"});
    ExpectRows(ScreenOf(kTaxSummary),
               {"       AMT Income   300000   Ten Min Tax     80500   AMT           55854\n",
                "       TOTAL TAX     80500   PAYMENTS        20000   TAX DUE       60500\n"});

    // Menu Q again, Enter everywhere: the same figures, the minimum tax
    // counted once.
    Play({{kMenu, "Q"}, {"TAXPAYER'S EARNED INCOME - WAGES", "\r"}});
    Play(kRestOfIncome, kSettledEstimatorStart, kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r"},
        {"PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:", "\r"},
        {"energy preference adjustment", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    });
    Play(QuietCredits(), PaymentsToTheMenu());
    RunToMenu();
    ExpectMinimumTax(Rec());
    ExpectRows(ScreenOf(kTaxSummary),
               {"       TOTAL TAX     80500   PAYMENTS        20000   TAX DUE       60500\n"});
}

}  // namespace
}  // namespace deductions_minimum_tax_interview_test

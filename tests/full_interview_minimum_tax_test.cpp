// A whole menu Q session of a landlord whose rentals come out differently
// under the minimum tax rules: 40-year depreciation makes the rental
// losses smaller, the allowance that limits the regular loss takes all of
// the minimum-tax loss, and the difference reaches the minimum tax income
// through the passive activities line alone.
#include "estimator/form_6251.h"
#include "full_interview.h"
#include "income/passive_loss.h"
#include "income/supplemental_income.h"

namespace full_interview_minimum_tax_test {
namespace {

inline constexpr std::string_view kSupplementalSummary = "SUPPLEMENTAL INCOME SUMMARY";
inline constexpr std::string_view kAmtSummary = "ALTERNATIVE MINIMUM TAX SUMMARY";

const Stops kLandlord = Join({
    {{kMenu, "Q"}},
    kSingleStatus,
    {{"TAXPAYER'S EARNED INCOME - WAGES", "106000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    NoCareBenefits(),
    {
        {"Total TAXABLE interest income", "8000\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"you may qualify", "\r"},  // no EE bonds
        {"capital gain distributions", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        {"Enter total for Pension NUMBER 1:", "\r"},
        {"Do you have any Rental Real Estate", "Y"},
        // An apartment since March 1990, basis 110000: 4000 a year over 27.5
        // years, 2750 over 40.
        {"Enter Income from Rental NUMBER 1:", "12000\r"},
        {"Enter any prior year unallowed rental loss (total):", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 1:", "110000\r"},
        {"Enter year (in full) placed in service for rental NUMBER 1:", "1990\r"},
        {"Enter month (number) placed in service for rental NUMBER 1:", "3\r"},
        {"AT RISK in rental NUMBER 1:", "50000\r"},
        {"rented at fair rental", "365\r"},
        {"Do you qualify?", "Y"},
        {"Enter total expenses (other than depreciation):", "18000\r"},
        // A house since January 1993, basis 82500: 82500 / 27.5 x 23/24 =
        // 2875, or 82500 x 2.5% x 23/24 = 1976.5625.
        {"Enter Income from Rental NUMBER 2:", "9000\r"},
        {"cost basis exclusive of land value for rental NUMBER 2:", "82500\r"},
        {"Enter year (in full) placed in service for rental NUMBER 2:", "1993\r"},
        {"Enter month (number) placed in service for rental NUMBER 2:", "1\r"},
        {"AT RISK in rental NUMBER 2:", "100000\r"},
        {"rented at fair rental", "365\r"},
        {"Do you qualify?", "Y"},
        {"Enter total expenses (other than depreciation):", "13125\r"},
        {"Enter Income from Rental NUMBER 3:", "\r"},
        {"Enter Royalty Income NUMBER 1:", "\r"},
        {"PASSIVE incomes only", "\r"},
        {"PASSIVE losses (not incomes)", "3000\r"},  // a limited partnership
        {"NET NONpassive income", "\r"},
        {"Depreciation for rental NUMBER 1:  $4000", "\r"},
        {"Depreciation for rental NUMBER 2:  $2875", "\r"},
        {"Social Security & RR Benefits?", "10000\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", "\r"},
        {"NET OPERATING LOSS?", "\r"},
        {"Enter State and Local tax refund:", "\r"},
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "1000\r"},  // a penalty on early withdrawal
        // A withdrawal of 4000 from an IRA without basis: all taxable.
        {"Do you have any IRAs??", "Y"},
        {"Enter TAXPAYER contributions", "\r"},
        {"withdrawals as of the end of the 1993 tax year", "4000\r"},
        {"total IRA basis for 1992 and prior years", "\r"},
        {"Total Value of ALL IRAs", "20000\r"},
        {"IRA withholding Tax Rate", "\r"},
        {"IRA SUMMARY", "\r"},
        {kSupplementalSummary, "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    },
    FilingRequired("45\r"),
    {
        {"Do you want to itemize deductions?", "\r"},
        {"How many dependents can you claim?", "\r"},
    },
    kQuietAdditionalTaxes,
    {
        // No amounts for the rentals or the partnership; 100000 of incentive
        // stock options; no preferences, no energy preference.
        {"ADJUSTMENTS that apply to RENTAL REAL ESTATE:", "\r"},
        {"ADJUSTMENTS that apply to OTHER PASSIVE ACTIVITY:", "\r"},
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "100000\r"},
        {"PREFERENCE ITEMS that apply to RENTAL REAL ESTATE:", "\r\r\r"},
        {"energy preference", "\r"},
        {kAmtSummary, "\r"},
    },
    QuietCredits(),
    PaymentsToTheMenu("50000\r"),
});

// By hand:
//   rentals, regular   12000 - 18000 - 4000 = -10000; 9000 - 13125 - 2875
//                      = -7000; rental net loss 17000, with the
//                      partnership's 3000 a passive loss of 20000
//   modified income    106000 wages + 8000 interest + 4000 IRA - 1000
//                      = 117000 (before the supplemental income and the
//                      benefits): allowance (150000 - 117000) / 2 = 16500
//   regular            16500 of the 17000 allowed; 500 of rental loss and
//                      3500 in all carried to 1994; supplemental -16500
//   benefits           provisional 5000 + 101500 - 1000 = 105500, far
//                      above 25000: half the benefits, 5000, taxable
//   total income       106000 + 8000 + 4000 - 16500 + 5000 = 106500
//   AGI                106500 - 1000 = 105500; taxable 105500 - 3700 -
//                      2350 = 99450; tax 3315 + 8792 + 45950 x 31%
//                      (14244.50) = 26351.50
//   rentals, minimum   12000 - 18000 - 2750 = -8750; 9000 - 13125 -
//                      1976.5625 = -6101.5625; rental net loss
//                      14851.5625, passive loss 17851.5625
//   minimum tax        the allowance (16500 at most) takes the whole
//                      rental loss 14851.5625; the partnership's 3000
//                      carries over; supplemental -14851.5625, the line
//                      -14851.5625 + 16500 = 1648.4375
//   adjustments        3700 standard deduction + 1648.4375 + 100000
//                      = 105348.4375
//   AMT income         105500 - 3700 + 105348.4375 = 207148.4375
//   exemption          33750 - (207148.4375 - 112500) / 4 = 10087.890625
//   tentative tax      excess 197060.546875 x 26% + 22060.546875 x 2%
//                      = 51235.7421875 + 441.2109375 = 51676.953125
//   minimum tax        51676.953125 - 26351.50 = 25325.453125
//   total tax          26351.50 + 25325.453125 = 51676.953125; payments
//                      50000, due 1676.953125
constexpr double kRegularTax = 26351.5;
constexpr double kAmtIncome = 207148.4375;
constexpr double kTentativeTax = 51676.953125;

TEST_F(FullInterview, ALandlordsRentalsUnderTheMinimumTaxRules) {
    Play(kStartUp);
    Play(kLandlord);
    RunToMenu();

    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.rentalLosses, 17000);
    EXPECT_DOUBLE_EQ(r.otherPassiveLosses, 3000);
    EXPECT_DOUBLE_EQ(r.taxableIraDistributions[0], 4000);
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 5000);
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 16500);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 500);
    EXPECT_DOUBLE_EQ(r.passiveLossCarryover, 3500);
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -16500);
    EXPECT_DOUBLE_EQ(r.totalIncome, 106500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 105500);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 99450);
    EXPECT_DOUBLE_EQ(r.regularTax, kRegularTax);
    EXPECT_DOUBLE_EQ(r.amtTotalAdjustments, 105348.4375);
    EXPECT_DOUBLE_EQ(r.amtIncome, kAmtIncome);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, kTentativeTax);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, kTentativeTax - kRegularTax);
    EXPECT_DOUBLE_EQ(r.totalTax, kTentativeTax);

    // The minimum tax limits with the modified income the income
    // interview's limitation saw: given the regular totals and no
    // adjustments, its inputs give the regular figures back.
    EXPECT_DOUBLE_EQ(RegularModifiedIncome(r), 117000);
    const PassiveLossResult regular =
        ComputePassiveActivityLoss(MinimumTaxPassiveInputs(r, ComputeRentalTotals(r, 0), {}));
    EXPECT_DOUBLE_EQ(regular.allowableLoss, r.allowablePassiveLoss);
    EXPECT_DOUBLE_EQ(regular.rentalCarryover, r.rentalLossCarryover);
    EXPECT_DOUBLE_EQ(regular.passiveCarryover, r.passiveLossCarryover);
    EXPECT_DOUBLE_EQ(regular.supplementalTotal, r.supplementalIncome);

    ExpectRows(ScreenOf("TOTAL INCOME SUMMARY"),
               {"       IRA Withdrawals (Total/Taxable)        4000        4000\n",
                "       Supplemental Income & Loss (Sched E)             -16500\n",
                "       Social Security (Total/Taxable)       10000        5000\n",
                "               TOTAL INCOME (taxable gross)                       106500"});
    ExpectRows(ScreenOf(kAmtSummary),
               {"       Standard deduct/Itemized items:        3700\n"
                "       Refund of taxes:                          0\n"
                "       Passive activities:                    1648\n"
                "       Other Adjustments:                   100000\n"
                "               TOTAL ADJUSTMENTS:                       105348\n"
                "               TOTAL PREFERENCE ITEMS:                       0\n\n"
                "       AMT Income:                          207148\n"
                "       Exemption:                            10088\n"
                "       AMT foreign tax credit:                   0\n"
                "       Tentative Minimum Tax:                51677\n"
                "       Regular tax:                          26352\n"
                "               ALTERNATIVE MINIMUM TAX:                  25325",
                // Only the partnership's loss is left over under the
                // minimum tax rules.
                "       Passive loss carryover to 1994         3000"});
    EXPECT_EQ(ScreenOf(kAmtSummary).find("Rental loss Carryover"), std::string::npos);
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Total Inc    106500   Total Adjust     1000   AGI          105500\n",
                "       AMT Income   207148   Ten Min Tax     51677   AMT           25325\n\n"
                "       TOTAL TAX     51677   PAYMENTS        50000   TAX DUE        1677\n"});

    // Menu P walks the return again: the same figures, regular and
    // minimum tax alike.
    Play({
        {kMenu, "P"},
        {"IRA SUMMARY", "\r"},
        {kSupplementalSummary, "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {kAmtSummary, "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -16500);
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 16500);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 105500);
    EXPECT_DOUBLE_EQ(r.amtIncome, kAmtIncome);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, kTentativeTax - kRegularTax);
    ExpectRows(ScreenOf(kAmtSummary), {"       Passive activities:                    1648\n"});
}

}  // namespace
}  // namespace full_interview_minimum_tax_test

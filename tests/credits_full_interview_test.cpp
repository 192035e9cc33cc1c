// Whole sessions from program start through menu Q that earn the
// credits: the earned income credit of a low-income family, the care
// credit of working parents with employer benefits, and every credit kept
// by a save and a load.
#include "full_interview.h"

namespace credits_full_interview_test {
namespace {

TEST_F(FullInterview, AHeadOfHouseholdWithTwoChildrenGetsTheEarnedIncomeCreditAsAPayment) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kHeadOfHouseholdStatus);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "15000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(/*lowEarnedIncome=*/true), QuietUnearnedIncome(),
         kQuietOtherIncomeAndAdjustments, FilingRequired("34\r", /*dependent=*/{}));
    Play({
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "2\r"},
    });
    Play(kQuietAdditionalTaxes, kQuietMinimumTax);
    // Under 65 with an income low enough for Schedule R: asked once.
    Play(QuietCredits(/*lowIncome=*/true));
    Play({
        {"EARNED INCOME CREDIT TEST", "Y"},
        {"Enter year of birth for the youngest child (4 digits):", "1988\r"},
        {"Enter year of birth for the second qualifying child (Enter 0 for non):", "1985\r"},
        {"Health Insurance that covered at", "\r"},
        {"EARNED INCOME CREDIT SUMMARY", "\r"},
    });
    Play(PaymentsToTheMenu("500\r"));
    RunToMenu();

    // By hand, head of household, 1993:
    //   taxable      15000 - 5450 - 3 x 2350                     =  2500
    //   tax          2500 x 15%                                  =   375
    //   credit       two children, 15000 in the phase-out that runs from
    //                1511 at 12200 to 0 at 23050:
    //                1511 x (23050 - 15000) / 10850 = 1121.06
    //   payments     500 withheld + 1121.06                     = 1621.06
    //   refund       1621.06 - 375                               = 1246.06
    const double credit = 1511 * 8050 / 10850.0;
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 375);
    EXPECT_DOUBLE_EQ(r.totalTax, 375);
    EXPECT_NEAR(r.earnedIncomeCredit, credit, 1e-9);
    EXPECT_NEAR(r.payments, 500 + credit, 1e-9);
    EXPECT_EQ(r.disabled[0], 0);
    ExpectRows(ScreenOf("EARNED INCOME CREDIT SUMMARY"),
               {"       Basic Credit                              1121\n"
                "       Health Insurance Credit                      0\n"
                "       Extra Credit for Child Born in 1993          0\n"
                "\n"
                "       Total Earned Income Credit                1121\n",
                " TIP: You may choose to receive the Basic Credit in advance with your"});
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Tip SSec Tx       0   Self-emp Tax        0   Credits           0\n",
                "       TOTAL TAX       375   PAYMENTS         1621   REFUND         1246"});
}

// A joint return: wages of 30000 and 20000, two children in day care for
// 5000, of which the employer paid 3000 outside the wages; a Mortgage
// Credit Certificate, a foreign tax credit and another credit.
const Stops kParents = Join({
    {{kMenu, "Q"}},
    kJointStatus,
    {{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    {
        {"SPOUSE'S EARNED INCOME - WAGES", "20000\r"},
    },
    QuietEarnedIncome("SPOUSE"),
    {
        {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "3000\r"},
        {"Enter amount forfeited:", "\r"},
        {"Enter total of all qualified expenses incurred in 1993", "5000\r"},
        {"Enter number of qualifying persons", "2\r"},
        {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS SUMMARY", "\r"},
    },
    QuietUnearnedIncome(),
    kQuietOtherIncomeAndAdjustments,
    FilingRequired(),
    {
        {"Do you want to itemize deductions?", "\r"},
    },
    SpousesAges("40\r", "38\r"),
    {
        {"How many dependents can you claim?", "2\r"},
        {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
    },
    kQuietAdditionalTaxes,
    kQuietMinimumTax,
    {
        // The number of qualifying persons was given with the benefits.
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "5000\r"},
        {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
        {"MORTGAGE INTEREST CREDIT", "1000\r"},
        {"Enter as a decimal fraction (25%=.25):", ".2\r"},
        {"Enter any credit carryforward from 1990:", "\r"},
        {"Enter any credit carryforward from 1991:", "\r"},
        {"Enter any credit carryforward from 1992:", "\r"},
        {"MORTGAGE INTEREST CREDIT SUMMARY", "\r"},
        {"FOREIGN TAX CREDIT", "100\r"},
        // The minimum tax again, with the credit typed.
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"OTHER CREDITS", "50\r"},
        {"OTHER CREDITS SUMMARY", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    },
    PaymentsToTheMenu("4000\r"),
});

// By hand, married filing jointly:
//   benefits     3000 excluded (under the expenses and both earnings)
//   taxable      50000 - 6200 - 4 x 2350 = 34400; tax 15%       = 5160
//   care credit  (4800 - 3000 excluded) x 20% (AGI over 28000)   =  360
//   mortgage     1000 x 20%                                      =  200
//   credits      360 + 200 + 100 foreign + 50 other              =  710
//   total tax    5160 - 710                                      = 4450
void ExpectParentsCredits(const TaxReturn& r) {
    EXPECT_DOUBLE_EQ(r.taxableDependentCareBenefits, 0);
    EXPECT_DOUBLE_EQ(r.earnedIncome, 50000);
    EXPECT_DOUBLE_EQ(r.regularTax, 5160);
    EXPECT_DOUBLE_EQ(r.childCareCredit, 360);
    EXPECT_DOUBLE_EQ(r.mortgageInterestCredit, 200);
    EXPECT_DOUBLE_EQ(r.foreignTaxCredit, 100);
    EXPECT_DOUBLE_EQ(r.otherCredits, 50);
    EXPECT_DOUBLE_EQ(r.totalTax, 4450);
    EXPECT_DOUBLE_EQ(r.payments, 4000);
}

TEST_F(FullInterview, WorkingParentsGetTheCareCreditNetOfTheirEmployerBenefits) {
    Play(kStartUp);
    Play(kParents);
    RunToMenu();
    ExpectParentsCredits(Rec());
    EXPECT_DOUBLE_EQ(State().excludedCareBenefits, 3000);
    ExpectRows(ScreenOf("EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS SUMMARY"),
               {"       Excluded Benefits: 3000\n"
                "       Taxable Benefits:  0"});
    ExpectRows(ScreenOf("CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY"),
               {"       Credit before limitation           360\n"
                "       Credit allowed                     360"});
    ExpectRows(ScreenOf("MORTGAGE INTEREST CREDIT SUMMARY"),
               {"       Credit before limitation                 200\n"
                "       Credit allowed                           200\n"});
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Tip SSec Tx       0   Self-emp Tax        0   Credits         710\n",
                "       TOTAL TAX      4450   PAYMENTS         4000   TAX DUE         450\n"});
}

TEST_F(FullInterview, ASaveAndALoadKeepEveryCredit) {
    Play(kStartUp);
    Play(kParents);
    Play({
        {kMenu, "S"},
        {"Save current data to file?", "\r"},
        {"Press Enter to accept current filename", "\r"},
        {kMenu, "I"},
        {kMenu, "L"},
        {"Press Enter to accept current filename", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    ExpectParentsCredits(Rec());
    ExpectRows(ScreenOf(kTaxSummary), {"Credits         710\n", "TOTAL TAX      4450"});

    // The estimator again on the loaded return, without the income
    // interview: the benefits excluded still reduce the care expenses,
    // and the number of qualifying persons is not asked again.
    Rec().filingRequirement = -1;
    Play({{kMenu, "T"}}, kSettledEstimatorStart);
    Play(kQuietAdditionalTaxes, kQuietMinimumTax);
    Play({
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
        {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"Enter as a decimal fraction (25%=.25):", "\r"},
        {"Enter any credit carryforward from 1990:", "\r"},
        {"Enter any credit carryforward from 1991:", "\r"},
        {"Enter any credit carryforward from 1992:", "\r"},
        {"MORTGAGE INTEREST CREDIT SUMMARY", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"OTHER CREDITS SUMMARY", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    });
    Play(PaymentsToTheMenu());
    RunToMenu();
    ExpectParentsCredits(Rec());
    EXPECT_DOUBLE_EQ(State().excludedCareBenefits, 3000);
}

TEST_F(FullInterview, ANewReturnForgetsTheCareFiguresOfTheLastOne) {
    Play(kStartUp);
    Play(kParents);
    Play({
        {kMenu, "I"},
        {"Save current data to file?", "N"},
    });
    RunToMenu();
    EXPECT_EQ(State().excludedCareBenefits, 0);
    EXPECT_EQ(State().qualifyingPersonsAsked, 0);
    EXPECT_EQ(Rec().dependentCareBenefits, 0);
}

}  // namespace
}  // namespace credits_full_interview_test

namespace credits_full_interview_test {
namespace {

// A single retiree of 70 with a pension of 6000 (no cost in the plan) and
// 2000 of interest, from program start: the credit for the elderly takes
// the whole regular tax.
TEST_F(FullInterview, ARetireeGetsTheCreditForTheElderlyInAWholeReturn) {
    Play(kStartUp);
    Play(Join({
        {{kMenu, "Q"}},
        kSingleStatus,
        NoEarnedIncome("TAXPAYER"),
        NoCareBenefits(true),
        {
            {"Total TAXABLE interest income", "2000\r"},
            {"Tax EXEMPT interest income?", "\r"},
            {"TAXABLE dividend income?", "\r"},
            {"less than $60500, you may qualify", "\r"},
            {"capital gain distributions", "\r"},
            {"Form 4797 Sales of Business Property", "\r"},
            {"Enter total for Pension NUMBER 1:", "6000\r"},
            {"Your cost (employee contributions", "\r"},
            {"Enter total for Pension NUMBER 2:", "\r"},
            {"Do you have any Rental Real Estate", "\r"},
        },
        kQuietOtherIncomeAndAdjustments,
        FilingRequired("70\r"),
        kNoItemizing,
        {{"How many dependents can you claim?", "\r"}},
        kQuietAdditionalTaxes,
        kQuietMinimumTax,
        {
            {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
            {"CREDIT FOR THE ELDERLY OR DISABLED (Schedule R)", "\r"},
            {"CREDIT FOR THE ELDERLY OR DISABLED SUMMARY", "\r"},
            {"MORTGAGE INTEREST CREDIT", "\r"},
            {"FOREIGN TAX CREDIT", "\r"},
            {"OTHER CREDITS", "\r"},
            {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        },
        // No tax left: the tax summary, and no rate equivalency.
        {{kPayments, "\r"}, {kTaxSummary, "\r"}},
    }));
    RunToMenu();

    // By hand: AGI 8000; 3700 + 900 (65) of standard deduction and 2350 of
    // exemption leave 1050 taxable, 157.50 of tax. Schedule R: 5000 less
    // half of the 500 above 7500 is 4750, 15% of it 712.50, limited to the
    // tax.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.taxablePensions, 6000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 8000);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 1050);
    EXPECT_DOUBLE_EQ(r.regularTax, 157.5);
    EXPECT_DOUBLE_EQ(r.elderlyCredit, 157.5);
    EXPECT_DOUBLE_EQ(r.totalTax, 0);
    ExpectRows(ScreenOf("CREDIT FOR THE ELDERLY OR DISABLED SUMMARY"),
               {"       Credit before limitation           713\n", "       Credit allowed                     158"});
}

}  // namespace
}  // namespace credits_full_interview_test

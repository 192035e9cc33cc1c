// More whole returns through menu Q checked by hand against the 1993
// rules: the care credit of an unmarried student, the repealed energy
// preference, IRA compensation from self-employment, minimum tax
// depreciation of an older rental, and the filing requirement of a
// dependent child.
#include "full_interview.h"

namespace full_interview_1993_law_more_test {
namespace {

// Single, wages 1000 and interest 20000, care expenses of 2000 for one
// child: an unmarried student has no deemed income, so the expenses
// counted are the 1000 earned. AGI 21000: 24%, a credit of 240.
TEST_F(FullInterview, AnUnmarriedStudentsCareCreditIsLimitedByTheActualEarnedIncome) {
    Play(kStartUp, SingleWithWagesAndInterest("1000\r", "20000\r", true), kQuietOtherIncomeAndAdjustments);
    Play(FilingRequired("25\r"), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes, kQuietMinimumTax);
    Play({
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "2000\r"},
        {"Enter number of qualifying persons", "1\r"},
        {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        {"EARNED INCOME CREDIT TEST", "N"},
    });
    Play(PaymentsToTheMenu());
    RunToMenu();

    // Taxable 21000 - 3700 - 2350 = 14950 at 15%: 2242.50, less 240.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 21000);
    EXPECT_DOUBLE_EQ(r.childCareCredit, 240);
    EXPECT_DOUBLE_EQ(r.totalTax, 2002.5);
    EXPECT_EQ(r.answerStudentOrDisabled[0], ' ');
}

// Single, wages 50000, an energy preference of 5000 typed: repealed after
// 1992, it is kept but the minimum tax income is the same without it.
TEST_F(FullInterview, TheEnergyPreferenceIsKeptButChangesNothing) {
    Play(kStartUp, SingleWithWagesAndInterest("50000\r", "\r", false), kQuietOtherIncomeAndAdjustments);
    Play(FilingRequired("45\r"), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r"},  // and the preferences
        {"repealed for years after 1992", "5000\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    });
    Play(QuietCredits(), PaymentsToTheMenu());
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.energyPreference, 5000);
    // 50000 - 3700 - 2350 + the standard deduction 3700 + the exemption.
    EXPECT_DOUBLE_EQ(r.amtIncome, 50000 - 2350 + 2350);
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"               TOTAL PREFERENCE ITEMS:                       0\n",
                "       AMT Income:                           50000\n"});
}

// Single, a business netting 2500, interest 20000, Keogh 500 and an IRA
// contribution of 2000: the compensation is the 2500 less half the SE tax
// and the Keogh, below the 2000 contributed.
TEST_F(FullInterview, IraCompensationFromSelfEmploymentIsNetOfHalfTheTaxAndKeogh) {
    Play(kStartUp);
    Play({
        {kMenu, "Q"},
    });
    Play(kSingleStatus);
    Play({
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "4000\r"},
        {"Enter total expenses from BUSINESS NUMBER 1", "1500\r"},
        {"Is this Statutory Employee Income?", "N"},
        {"BUSINESS NUMBER 2:", "\r"},
        {"SELF-EMPLOYMENT TAX SUMMARY - TAXPAYER", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
    });
    Play(NoCareBenefits(true));
    Play(QuietUnearnedIncome("20000\r", "\r", "If your modified adjusted gross income is less than $60500"),
         kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "500\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "Y"},
        {"Enter TAXPAYER contributions", "2000\r"},
        {"TAXPAYER age at end of tax year", "40\r"},
        {"TAXPAYER blind at end of tax year?", "N"},
        {"Taxpayer covered by a retirement plan", "N"},
        {"TAXPAYER IRA CONTRIBUTION:     2000", "\r"},  // no election
    });
    Play(kNoIraWithdrawalsOrBasis, kIraAndAdjustmentsSummaries);
    Play(FilingRequired(), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(QuietEstimatorEnd({.lowEarnedIncome = true}));
    RunToMenu();

    // SE tax 2500 x 92.35% x 15.3% = 353.24; compensation 2500 - 176.62
    // - 500 = 1823.38, all of it deductible (nobody covered).
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.selfEmploymentIncome[0], 2500);
    EXPECT_NEAR(r.selfEmploymentTax[0], 353.24, 0.01);
    const double compensation = 2500 - r.selfEmploymentTax[0] / 2 - 500;
    EXPECT_DOUBLE_EQ(r.iraDeduction[0], compensation);
    EXPECT_DOUBLE_EQ(r.nondeductibleContribution[0], 0);
    EXPECT_NEAR(r.adjustedGrossIncome, 22500 - r.selfEmploymentTax[0] / 2 - 500 - compensation, 1e-9);
}

// Dependent children of 10, as the filing requirement sees them: 1200 of
// other income (a prize) is no income the parents may elect to report,
// so the child files; a blind child's 1200 of interest stays under the
// unearned limit raised to 1500.
TEST_F(FullInterview, AChildsFilingRequirement) {
    auto child = [](std::string_view interest, std::string_view other) {
        Stops unearned = interest == "\r" ? QuietUnearnedIncome()
                                          : QuietUnearnedIncome(interest, "\r",
                                                                "If your modified adjusted gross income is less");
        return Join({
            {{kMenu, "Q"}},
            kSingleStatus,
            NoEarnedIncome("TAXPAYER"),
            NoCareBenefits(true),
            unearned,
            {
                {"Social Security & RR Benefits?", "\r"},
                {"GAMBLING WINNINGS?", "\r"},
                {"OTHER INCOME?", other},
                {"NET OPERATING LOSS?", "\r"},
                {"Enter State and Local tax refund:", "\r"},
                {"Keogh retirement plan", "\r"},
                {"Other adjustments to income?", "\r"},
                {"Do you have any IRAs??", "\r"},
                {"TOTAL INCOME SUMMARY", "\r"},
                {"ADJUSTMENTS SUMMARY", "\r"},
                {"Can Taxpayer be claimed as a dependent by someone else?", "Y"},
                {"Taxpayer age at end of tax year", "10\r"},
            },
        });
    };
    Play(kStartUp, child("\r", "1200\r"));
    Play({
        {"Taxpayer blind at end of tax year?", "N"},
        {"FILING REQUIRED", kEsc},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingRequirement, 1);

    StartAgain();
    Rec() = TaxReturn{};
    InitializeReturn(Rec());
    Play(kStartUp, child("1200\r", "\r"));
    Play({
        {"Taxpayer blind at end of tax year?", "Y"},
        {"Does Taxpayer owe any special taxes, such as:", "N"},
        {"Did Taxpayer make estimated tax payments or was federal", "N"},
        {"Filing NOT required", kEsc},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingRequirement, 0);
    EXPECT_DOUBLE_EQ(Rec().filingLimitTested, 1500);
}

// Single, wages 60000, 20000 of minimum tax adjustments (stock options),
// a foreign tax credit of 1000 and care expenses of 2400 for one child.
// The tentative minimum tax is 12025 before the foreign tax credit and
// 11025 after it; the care credit has room only above the first.
TEST_F(FullInterview, TheCareCreditsRoomIsAboveTheMinimumTaxBeforeItsForeignTaxCredit) {
    Play(kStartUp, SingleWithWagesAndInterest("60000\r", "\r", false), kQuietOtherIncomeAndAdjustments);
    Play(FilingRequired("45\r"), kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}});
    Play(kQuietAdditionalTaxes);
    Play({
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "20000\r\r\r"},  // preferences, energy
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "2400\r"},
        {"Enter number of qualifying persons", "1\r"},
        {"CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "1000\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    });
    Play(PaymentsToTheMenu());
    RunToMenu();
    // Regular tax on 53950: 3315 + 8792 + 450 x 31% = 12246.50. Minimum
    // tax income 80000, less 33750: 46250 x 26% = 12025. The care credit
    // of 2400 x 20% = 480 has room for 12246.50 - 12025 = 221.50.
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 12246.5);
    EXPECT_DOUBLE_EQ(r.amtIncome, 80000);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 11025);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(r.childCareCredit, 221.5);
    EXPECT_DOUBLE_EQ(r.foreignTaxCredit, 1000);
    EXPECT_DOUBLE_EQ(r.totalTax, 12246.5 - 221.5 - 1000);
}

}  // namespace
}  // namespace full_interview_1993_law_more_test

// The minimum tax section as a user meets it: the questions by activity,
// their back-ups, the summary, the child's exemption, and the regular
// figures left as they were.
#include <gtest/gtest.h>

#include <string>

#include "estimator/minimum_tax.h"
#include "regular_figures.h"
#include "session.h"

namespace minimum_tax_session_test {
namespace {

class MinimumTaxSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        State().NavKey = ' ';
        // A single filer with 100000 of wages and the standard deduction;
        // the regular tax as the estimator left it.
        TaxReturn& r = Rec();
        MakeKnownSingle(r, 100000);
        r.standardDeduction = 3700;
        r.deduction = 3700;
        r.answerSupplementalIncome = 'N';
        r.scheduleTax = 24646;
    }
    // An apartment placed in service in March 1990 (basis 110000: 4000 a
    // year over 27.5 years, 2750 over 40) at a regular loss of 5000, and
    // 1000 of passive income from a partnership. The regular limitation
    // allows the 4000 of net loss: supplemental income -4000, AGI 96000.
    void WithRentalsAndOtherPassiveActivity() {
        TaxReturn& r = Rec();
        RentalEntry apartment;
        apartment.income = 12000;
        apartment.expenses = 13000;
        apartment.costBasis = 110000;
        apartment.monthPlaced = 3;
        apartment.atRisk = 50000;
        EnterRental(r, 0, apartment);
        r.partnershipPassiveIncome = 1000;
        FormRegularFigures();
    }
    // The supplemental income question answered no since: the rentals
    // stay, the partnership and prior-year figures go, and the regular
    // figures have none of them.
    void WithoutSupplementalIncomeNow() {
        TaxReturn& r = Rec();
        r.answerSupplementalIncome = 'N';
        r.partnershipPassiveIncome = r.partnershipPassiveLosses = r.partnershipNonpassiveIncome = 0;
        r.priorYearRentalLoss = 0;
        FormRegularFigures();
    }
};

TEST_F(MinimumTaxSession, LargeNonpassiveAdjustmentsAndTheSummary) {
    Rec().taxableStateRefund = 500;
    // Adjustments 200000 (incentive stock options), preferences 7000,
    // energy preference 1000: kept, but repealed after 1992, so it takes
    // nothing off.
    Type("200000\r" "7000\r" "1000\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_EQ(keys.Remaining(), 0u);
    const char* rows[] = {
        "       ALTERNATIVE MINIMUM TAX SUMMARY",
        "",
        "       Standard deduct/Itemized items:        3700",
        "       Refund of taxes:                       -500",
        "       Passive activities:                       0",
        "       Other Adjustments:                   200000",
        "               TOTAL ADJUSTMENTS:                       203200",
        "               TOTAL PREFERENCE ITEMS:                    7000",
        "",
        "       AMT Income:                          306500",
        "       Exemption:                                0",
        "       AMT foreign tax credit:                   0",
        "       Tentative Minimum Tax:                82320",
        "       Regular tax:                          24646",
    };
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Row(3 + i), rows[i]) << "row " << 3 + i;
    // The print prompt does not fit after the last figure: the next line.
    EXPECT_EQ(Row(17), "               ALTERNATIVE MINIMUM TAX:                  57674");
    EXPECT_TRUE(Row(18).starts_with(" Print Summary (Y/N=Enter)?..>"));

    const TaxReturn& r = Rec();
    EXPECT_EQ(r.amtItemizedAdjustment, 3700);
    EXPECT_EQ(r.amtTotalAdjustments, 203200);
    EXPECT_EQ(r.amtTotalPreferences, 7000);
    EXPECT_EQ(r.amtIncome, 306500);
    EXPECT_EQ(r.energyPreference, 1000);
    EXPECT_NEAR(r.tentativeMinimumTax, 82320, 1e-9);
    EXPECT_NEAR(r.alternativeMinimumTax, 57674, 1e-9);
}

TEST_F(MinimumTaxSession, WithoutRentalsOrOtherPassiveActivityOnlyThreeQuestions) {
    Type("\r\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Enter energy preference adjustment for certain taxpayers (see Pub 909):"));
    EXPECT_TRUE(OnScreen(" Enter TOTAL of above PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:"));
    EXPECT_FALSE(OnScreen("RENTAL REAL ESTATE"));
    EXPECT_FALSE(OnScreen("OTHER PASSIVE ACTIVITY"));

    State().NavKey = ' ';
    WithRentalsAndOtherPassiveActivity();
    Type("\r\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    // All three questions fit under the list of adjustments.
    EXPECT_EQ(Row(2), " ALTERNATIVE MINIMUM TAX INFORMATION:");
    EXPECT_TRUE(Row(25).starts_with(" Amount? >")) << ScreenText();
    EXPECT_TRUE(OnScreen(" Enter TOTAL of above ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:"));
    EXPECT_TRUE(OnScreen(" ADDITIONAL adjustments OTHER than Schedule A itemized deductions?"));
    EXPECT_TRUE(OnScreen(" Enter TOTAL of above ADJUSTMENTS that apply to RENTAL REAL ESTATE:"));
    EXPECT_TRUE(OnScreen(" Enter TOTAL of above ADJUSTMENTS that apply to OTHER PASSIVE ACTIVITY:"));
}

TEST_F(MinimumTaxSession, BackingUpFromEveryQuestion) {
    struct Case {
        int enters;
        const char* shows;
    };
    // With rentals and other passive activity, seven questions.
    const Case withActivity[] = {
        {1, " ADJUSTMENTS that apply to RENTAL REAL ESTATE:"},  // the screen again
        {2, " ADJUSTMENTS that apply to OTHER PASSIVE ACTIVITY:"},
        {3, " ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:"},
        {4, " PREFERENCE ITEMS that apply to RENTAL REAL ESTATE:"},  // the screen again
        {5, " PREFERENCE ITEMS that apply to OTHER PASSIVE ACTIVITY:"},
        {6, " PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:"},
    };
    WithRentalsAndOtherPassiveActivity();
    for (const Case& c : withActivity) {
        State().NavKey = ' ';
        Type(std::string(c.enters, '\r') + "B");
        EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted) << c.enters;
        EXPECT_TRUE(OnScreen(c.shows)) << c.enters << ":\n" << ScreenText();
    }
    // 'B' at the first question leaves for the additional taxes.
    State().NavKey = ' ';
    Type("B");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(State().NavKey, 'B');

    // Without them the questions not asked pass the 'B' on.
    WithoutSupplementalIncomeNow();
    State().NavKey = ' ';
    Type("\rB");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:")) << ScreenText();
    State().NavKey = ' ';
    Type("B");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(MinimumTaxSession, RentalAndPassiveAmountsEnterOnlyThroughThePassiveActivities) {
    WithRentalsAndOtherPassiveActivity();
    const TaxReturn& r = Rec();
    ASSERT_DOUBLE_EQ(r.rentalLosses, 5000);
    ASSERT_DOUBLE_EQ(r.allowablePassiveLoss, 5000);
    ASSERT_DOUBLE_EQ(r.supplementalIncome, -4000);
    ASSERT_DOUBLE_EQ(r.adjustedGrossIncome, 96000);

    // No amounts: 40-year depreciation alone. The apartment loses 3750,
    // the partnership's 1000 offsets it, the allowance takes the 2750
    // left: supplemental income -2750, 1250 above the regular -4000.
    Type(std::string(8, '\r'));
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Row(7), "       Passive activities:                    1250");
    EXPECT_DOUBLE_EQ(r.amtTotalAdjustments, 3700 + 1250);
    EXPECT_DOUBLE_EQ(r.amtIncome, 96000 - 3700 + 4950);

    // Rental adjustments 5000 and preferences 1000, passive adjustments
    // 2000 and preferences 700. The apartment's minimum-tax loss of 3750
    // turns to 2250 of income and the partnership's income to 3700:
    // passive income 5950 covers every loss, the supplemental income is
    // 5950, and the line 9950, the 1250 of the depreciation and the 8700
    // entered, each once. The allowable losses (5000 regular, 0 under the
    // minimum tax once income covers the losses) would say 5000.
    State().NavKey = ' ';
    Type("5000\r" "2000\r" "\r" "1000\r" "700\r" "\r" "\r" "\r");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(r.amtRentalAdjustments, 5000);
    EXPECT_EQ(r.amtPassivePreferences, 700);
    const char* rows[] = {
        "       Standard deduct/Itemized items:        3700",
        "       Refund of taxes:                          0",
        "       Passive activities:                    9950",
        "       Other Adjustments:                        0",
        "               TOTAL ADJUSTMENTS:                        13650",
        "               TOTAL PREFERENCE ITEMS:                       0",
        "",
        "       AMT Income:                          105950",
    };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Row(5 + i), rows[i]) << "row " << 5 + i;
    EXPECT_DOUBLE_EQ(r.amtTotalAdjustments, 13650);
    EXPECT_DOUBLE_EQ(r.amtTotalPreferences, 0);
    EXPECT_DOUBLE_EQ(r.amtIncome, 96000 - 3700 + 13650);

    // Stored for activities since given up: not asked, not counted, kept.
    WithoutSupplementalIncomeNow();
    State().NavKey = ' ';
    Type("\r\r\r\r");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Row(7), "       Passive activities:                       0");
    EXPECT_EQ(r.amtTotalAdjustments, 3700);
    EXPECT_EQ(r.amtTotalPreferences, 0);
    EXPECT_EQ(r.amtIncome, 100000);
    EXPECT_EQ(r.amtRentalAdjustments, 5000);
    EXPECT_EQ(r.amtPassivePreferences, 700);
}

TEST_F(MinimumTaxSession, TheRegularFiguresStayAndASecondRunGivesTheSame) {
    TaxReturn& r = Rec();
    r.priorYearRentalLoss = 400;
    WithRentalsAndOtherPassiveActivity();
    r.amtNonpassiveAdjustments = 300000;
    r.amtRentalAdjustments = -6000;  // a larger loss under the minimum tax
    const TaxReturn before = r;
    Type(std::string(8, '\r'));
    AlternativeMinimumTaxSection();
    const double amtIncome = r.amtIncome;
    const double tax = r.alternativeMinimumTax;
    EXPECT_GT(tax, 0);
    // Regular: the loss of 5000 and last year's 400 less the partnership's
    // 1000, all allowed: -4400. Minimum tax: 3750 + 6000 + 400 - 1000, all
    // allowed: -9150. The line is -4750; nothing carries over.
    ASSERT_DOUBLE_EQ(r.supplementalIncome, -4400);
    EXPECT_EQ(Row(7), "       Passive activities:                   -4750");
    auto expectRegularFigures = [&] {
        EXPECT_EQ(r.rentalIncome, before.rentalIncome);
        EXPECT_EQ(r.rentalLosses, before.rentalLosses);
        EXPECT_EQ(r.otherPassiveIncome, before.otherPassiveIncome);
        EXPECT_EQ(r.otherPassiveLosses, before.otherPassiveLosses);
        EXPECT_EQ(r.allowablePassiveLoss, before.allowablePassiveLoss);
        EXPECT_EQ(r.rentalLossCarryover, before.rentalLossCarryover);
        EXPECT_EQ(r.passiveLossCarryover, before.passiveLossCarryover);
        EXPECT_EQ(r.supplementalIncome, before.supplementalIncome);
        EXPECT_EQ(r.nonpassiveIncome, before.nonpassiveIncome);
        EXPECT_EQ(r.unearnedIncome, before.unearnedIncome);
        EXPECT_EQ(r.rentalExpenses[0], before.rentalExpenses[0]);
    };
    expectRegularFigures();
    State().NavKey = ' ';
    Type(std::string(8, '\r'));
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(r.amtIncome, amtIncome);
    EXPECT_EQ(r.alternativeMinimumTax, tax);
    expectRegularFigures();
}

TEST_F(MinimumTaxSession, AChildUnder14WhomParentsClaimGetsTheLimitedExemption) {
    TaxReturn& r = Rec();
    r.age[0] = 13;
    r.notDependent[0] = 0;
    r.adjustedGrossIncome = 22000;
    r.earnedIncome = 2000;
    r.standardDeduction = 2000;
    r.deduction = 2000;
    r.scheduleTax = 3000;
    Type("\r\r\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Enter unused excess AMT exemption of PARENTS, if any:"));
    // No amounts; 'B' at the parents' exemption goes back to the energy
    // preference; then none of the parents' exemption.
    State().NavKey = ' ';
    Type("\r\r\r" "B" "\r" "\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_EQ(Row(13), "       Exemption:                             3000");
    EXPECT_NEAR(r.tentativeMinimumTax, 19000 * 0.26, 1e-9);
    EXPECT_NEAR(r.alternativeMinimumTax, 19000 * 0.26 - 3000, 1e-9);
}

TEST_F(MinimumTaxSession, TheStandardDeductionLargerThanTheItemizedIsAddedBackWithoutTheLimitation) {
    TaxReturn& r = Rec();
    r.adjustedGrossIncome = 120000;
    r.standardDeduction = 6200;
    r.itemizedDeductions = 5000;
    r.itemizedLimitation = 345;
    r.amtItemizedAdjustment = 2000;
    r.deduction = 6200;
    Type("\r\r\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_EQ(Row(5), "       Standard deduct/Itemized items:        6200");
    EXPECT_EQ(r.amtItemizedAdjustment, 6200);
    EXPECT_EQ(r.amtIncome, 120000);
}

TEST_F(MinimumTaxSession, NoIncomeShowsNoExemptionNoTax) {
    TaxReturn& r = Rec();
    r.adjustedGrossIncome = 3000;
    r.scheduleTax = 0;
    r.amtNonpassiveAdjustments = -5000;
    Type("\r\r\r");
    EXPECT_THROW(AlternativeMinimumTaxSection(), ScriptExhausted);
    EXPECT_EQ(Row(12), "       AMT Income:                           -2000");
    EXPECT_EQ(Row(13), "       Exemption:                                0");
    EXPECT_EQ(Row(15), "       Tentative Minimum Tax:                    0");
    EXPECT_EQ(r.alternativeMinimumTax, 0);
}

}  // namespace
}  // namespace minimum_tax_session_test

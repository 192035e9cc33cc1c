// The minimum tax section as a user meets it: the questions by activity,
// their back-ups, the summary, the child's exemption, and the regular
// figures left as they were.
#include <gtest/gtest.h>

#include <string>

#include "estimator/minimum_tax.h"
#include "session.h"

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
        r.filingStatus = 1;
        r.notDependent[0] = 1;
        r.age[0] = 40;
        r.age65[0] = 0;
        r.blind[0] = 0;
        r.adjustedGrossIncome = 100000;
        r.earnedIncome = 100000;
        r.standardDeduction = 3700;
        r.deduction = 3700;
        r.answerSupplementalIncome = 'N';
        r.scheduleTax = 24646;
    }
    void WithRentalsAndOtherPassiveActivity() {
        Rec().answerSupplementalIncome = 'Y';
        Rec().rentalLosses = 5000;
        Rec().otherPassiveIncome = 1000;
    }
};

TEST_F(MinimumTaxSession, LargeNonpassiveAdjustmentsAndTheSummary) {
    Rec().taxableStateRefund = 500;
    // Adjustments 200000 (incentive stock options), preferences 7000,
    // energy preference 1000.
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
        "               TOTAL PREFERENCE ITEMS:                    6000",
        "",
        "       AMT Income:                          305500",
        "       Exemption:                                0",
        "       AMT foreign tax credit:                   0",
        "       Tentative Minimum Tax:                82040",
        "       Regular tax:                          24646",
    };
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Row(3 + i), rows[i]) << "row " << 3 + i;
    EXPECT_TRUE(Row(17).starts_with("               ALTERNATIVE MINIMUM TAX:                  57394 Print"));

    const TaxReturn& r = Rec();
    EXPECT_EQ(r.amtItemizedAdjustment, 3700);
    EXPECT_EQ(r.amtTotalAdjustments, 203200);
    EXPECT_EQ(r.amtTotalPreferences, 7000);
    EXPECT_EQ(r.amtIncome, 305500);
    EXPECT_NEAR(r.tentativeMinimumTax, 82040, 1e-9);
    EXPECT_NEAR(r.alternativeMinimumTax, 57394, 1e-9);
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
    Rec().rentalLosses = 0;
    Rec().otherPassiveIncome = 0;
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
    // Asked and entered, they change the minimum-tax passive limitation,
    // not the totals a second time.
    WithRentalsAndOtherPassiveActivity();
    Type("5000\r" "2000\r" "\r" "1000\r" "700\r" "\r" "\r" "\r");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().amtRentalAdjustments, 5000);
    EXPECT_EQ(Rec().amtPassivePreferences, 700);
    EXPECT_EQ(Rec().amtTotalAdjustments, 3700);
    EXPECT_EQ(Rec().amtTotalPreferences, 0);

    // Stored for activities since given up: not asked, not counted, kept.
    Rec().answerSupplementalIncome = 'N';
    Rec().rentalLosses = 0;
    Rec().otherPassiveIncome = 0;
    State().NavKey = ' ';
    Type("\r\r\r\r");
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().amtTotalAdjustments, 3700);
    EXPECT_EQ(Rec().amtTotalPreferences, 0);
    EXPECT_EQ(Rec().amtIncome, 100000);
    EXPECT_EQ(Rec().amtRentalAdjustments, 5000);
    EXPECT_EQ(Rec().amtPassivePreferences, 700);
}

TEST_F(MinimumTaxSession, TheRegularFiguresStayAndASecondRunGivesTheSame) {
    TaxReturn& r = Rec();
    WithRentalsAndOtherPassiveActivity();
    r.rentalIncome = 800;
    r.priorYearRentalLoss = 400;
    r.allowablePassiveLoss = 2000;
    r.rentalLossCarryover = 1200;
    r.passiveLossCarryover = 1300;
    r.supplementalIncome = -1000;
    r.unearnedIncome = 9999;
    r.amtNonpassiveAdjustments = 300000;
    const TaxReturn before = r;
    Type(std::string(8, '\r'));
    AlternativeMinimumTaxSection();
    const double amtIncome = r.amtIncome;
    const double tax = r.alternativeMinimumTax;
    EXPECT_GT(tax, 0);
    EXPECT_EQ(r.rentalIncome, before.rentalIncome);
    EXPECT_EQ(r.rentalLosses, before.rentalLosses);
    EXPECT_EQ(r.otherPassiveIncome, before.otherPassiveIncome);
    EXPECT_EQ(r.allowablePassiveLoss, before.allowablePassiveLoss);
    EXPECT_EQ(r.rentalLossCarryover, before.rentalLossCarryover);
    EXPECT_EQ(r.passiveLossCarryover, before.passiveLossCarryover);
    EXPECT_EQ(r.supplementalIncome, before.supplementalIncome);
    EXPECT_EQ(r.unearnedIncome, before.unearnedIncome);
    State().NavKey = ' ';
    Type(std::string(8, '\r'));
    AlternativeMinimumTaxSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(r.amtIncome, amtIncome);
    EXPECT_EQ(r.alternativeMinimumTax, tax);
    EXPECT_EQ(r.supplementalIncome, before.supplementalIncome);
    EXPECT_EQ(r.allowablePassiveLoss, before.allowablePassiveLoss);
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

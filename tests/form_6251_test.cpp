// The minimum tax arithmetic: the exemption and its phase-out by status,
// the separate filer's income increase, the rate break, the child's
// exemption, and the income the form starts from.
#include <gtest/gtest.h>

#include "estimator/form_6251.h"

namespace form_6251_test {
namespace {

// The cases expect the base exemption less a quarter of the income above the status's threshold,
// down to 0. Status 1 gives 33750 - (152500 - 112500) / 4 = 23750, status 2 gives 45000 - 50000 /
// 4 = 32500, and status 3 gives 22500 - 40000 / 4 = 12500. Status 4 is expected to match 1 and
// status 5 to match 2.
TEST(Form6251, ExemptionPhasesOutByAQuarterOfTheIncomeAboveTheThreshold) {
    struct Case {
        int status;
        double amtIncome;
        double exemption;
    };
    const Case cases[] = {
        {1, 112500, 33750}, {1, 152500, 23750}, {1, 247500, 0}, {1, 400000, 0},
        {4, 112500, 33750}, {4, 152500, 23750},
        {2, 150000, 45000}, {2, 200000, 32500}, {2, 330000, 0},
        {5, 150000, 45000}, {5, 200000, 32500},
        {3, 75000, 22500},  {3, 115000, 12500}, {3, 165000, 0},
        {9, 50000, 0},  // no row for a damaged status
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AmtExemptionAfterPhaseout(c.status, c.amtIncome), c.exemption)
            << "status " << c.status << " income " << c.amtIncome;
}

TEST(Form6251, SeparateFilersIncomeIncreaseUsesThe1993Figures) {
    struct Case {
        double amtIncome;
        double increase;
    };
    // A quarter of the income above 165000 (75000 + 4 x 22500), at most
    // 22500; the 1992 figures (155000, 20000) would give 5000 at 175000.
    const Case cases[] = {
        {100000, 0}, {165000, 0}, {165004, 1}, {175000, 2500}, {255000, 22500}, {400000, 22500},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SeparateFilerIncomeIncrease(c.amtIncome), c.increase) << c.amtIncome;

    // Through the whole form, with only status and income set, 175000 plus the 2500 increase gives
    // 177500.
    MinimumTaxFacts f;
    f.filingStatus = 3;
    f.adjustedGrossIncome = 175000;
    EXPECT_DOUBLE_EQ(ComputeAlternativeMinimumTax(f).amtIncome, 177500);
    // Only the separate filer's income is increased.
    f.filingStatus = 1;
    EXPECT_DOUBLE_EQ(ComputeAlternativeMinimumTax(f).amtIncome, 175000);
}

// The cases expect 26% of the excess up to a break of 175000 (87500 for status 3) and 28% above
// it: 175000 x 0.26 + 10000 x 0.28 = 48300, and for status 3, 87500 x 0.26 + 10000 x 0.28 = 25550.
TEST(Form6251, TwentySixPercentThenTwentyEightAboveTheBreak) {
    struct Case {
        int status;
        double excess;
        double tax;
    };
    const Case cases[] = {
        {2, 100000, 26000}, {2, 175000, 45500}, {2, 185000, 48300}, {1, 185000, 48300},
        {3, 87500, 22750},  {3, 97500, 25550},  {3, 175000, 45500 + 1750},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TentativeTaxOnExcess(c.excess, c.status), c.tax, 1e-9)
            << "status " << c.status << " excess " << c.excess;
}

// The cases expect the earned income plus 1000 when the third argument is 0, or plus that argument
// (5000 gives 7000), never above the first argument.
TEST(Form6251, AChildsExemptionIsItsEarnedIncomePlusTheParentsUnusedOrAThousand) {
    EXPECT_DOUBLE_EQ(ChildAmtExemption(33750, 2000, 0), 3000);
    EXPECT_DOUBLE_EQ(ChildAmtExemption(33750, 2000, 5000), 7000);
    EXPECT_DOUBLE_EQ(ChildAmtExemption(33750, 40000, 0), 33750);

    // Through the form: a single child aged 13 with 2000 earned and 20000
    // of interest income.
    MinimumTaxFacts f;
    f.filingStatus = 1;
    f.adjustedGrossIncome = 22000;
    f.deduction = 2000;
    f.deductionAddBack = 2000;
    f.earnedIncome = 2000;
    f.childOfParents = true;
    // The 2000 deduction is added back, so the income is the 22000; less the 3000 exemption, 19000
    // x 0.26 = 4940.
    const MinimumTaxResult m = ComputeAlternativeMinimumTax(f);
    EXPECT_DOUBLE_EQ(m.exemption, 3000);
    EXPECT_DOUBLE_EQ(m.tentativeMinimumTax, (22000 - 3000) * 0.26);
}

// The cases expect itemizing only when the first figure is strictly above the second, with an
// add-back of the first argument (1234) then and of the standard 6200 otherwise.
TEST(Form6251, TheStandardDeductionIsAddedBackWhenItIsTheOneUsed) {
    EXPECT_FALSE(ItemizedDeductionsUsed(5000, 6200));
    EXPECT_FALSE(ItemizedDeductionsUsed(6200, 6200));  // the tie goes to the standard deduction
    EXPECT_TRUE(ItemizedDeductionsUsed(6200.01, 6200));
    EXPECT_DOUBLE_EQ(DeductionAddBack(1234, 5000, 6200), 6200);
    EXPECT_DOUBLE_EQ(DeductionAddBack(1234, 6200, 6200), 6200);
    EXPECT_DOUBLE_EQ(DeductionAddBack(1234, 9000, 6200), 1234);
}

TEST(Form6251, TheLimitationComesOffOnlyWhenTheItemizedDeductionsAreUsed) {
    // Single, 250000 of wages, 40000 itemized of which 20000 taxes: the
    // limitation takes 4246.50; the deduction used is 35753.50.
    MinimumTaxFacts f;
    f.filingStatus = 1;
    f.adjustedGrossIncome = 250000;
    f.deduction = 35753.5;
    f.itemizedLimitation = 4246.5;
    f.itemizedDeductionsUsed = true;
    f.deductionAddBack = 20000;
    f.regularTax = 66900.74;
    // 250000 less the 35753.50 used and the 4246.50 limitation, plus the 20000 added back, gives
    // 230000. The exemption is 33750 - 117500 / 4 = 4375, and the tax on the 225625 excess is
    // 59675, under the regular 66900.74.
    MinimumTaxResult m = ComputeAlternativeMinimumTax(f);
    EXPECT_DOUBLE_EQ(m.totalAdjustments, 20000);
    EXPECT_DOUBLE_EQ(m.amtIncome, 230000);
    EXPECT_DOUBLE_EQ(m.exemption, 33750 - (230000 - 112500) * 0.25);
    EXPECT_DOUBLE_EQ(m.tentativeMinimumTax, 225625 * 0.26 + 50625 * 0.02);
    EXPECT_DOUBLE_EQ(m.alternativeMinimumTax, 0);

    // The standard deduction used: a limitation left on record from the
    // itemized figures is not taken off.
    f.deduction = 3700;
    f.deductionAddBack = 3700;
    f.itemizedDeductionsUsed = false;
    m = ComputeAlternativeMinimumTax(f);
    // The 3700 is added back whole and the 4246.50 is not taken, so the income stays 250000.
    EXPECT_DOUBLE_EQ(m.amtIncome, 250000);
}

TEST(Form6251, AdjustmentsPreferencesAndTheRefund) {
    MinimumTaxFacts f;
    f.filingStatus = 1;
    f.adjustedGrossIncome = 100000;
    f.deduction = 3700;
    f.deductionAddBack = 3700;
    f.taxableStateRefund = 500;
    f.netOperatingLoss = 1000;
    f.passiveActivities = 3000;  // the minimum-tax supplemental income is 3000 more
    f.nonpassiveAdjustments = 200000;
    f.nonpassivePreferences = 7000;
    f.foreignTaxCredit = 1500;
    f.regularTax = 24646.5;
    // The refund is taken off and the passive 3000 added. The income is 310500, past 247500, so
    // there is no exemption, and 80730 + 2710 - 1500 gives a tentative tax of 81940.
    const MinimumTaxResult m = ComputeAlternativeMinimumTax(f);
    EXPECT_DOUBLE_EQ(m.totalAdjustments, 3700 + 200000 - 500 + 3000);
    EXPECT_DOUBLE_EQ(m.totalPreferences, 7000);
    EXPECT_DOUBLE_EQ(m.amtIncome, 100000 - 3700 + 1000 + 206200 + 7000);
    EXPECT_DOUBLE_EQ(m.exemption, 0);
    const double tentative = 310500 * 0.26 + (310500 - 175000) * 0.02 - 1500;
    EXPECT_DOUBLE_EQ(m.tentativeMinimumTax, tentative);
    EXPECT_DOUBLE_EQ(m.alternativeMinimumTax, tentative - 24646.5);
}

// The cases expect the credit held between 0 and 90% of the tentative tax: 0.9 x 17225 = 15502.50.
TEST(Form6251, TheMinimumTaxForeignTaxCreditIsAtMostNinetyPercentOfTheTax) {
    struct Case {
        const char* name;
        double credit, tentative, allowed;
    };
    const Case cases[] = {
        {"below the limit: all of it", 1000, 17225, 1000},
        {"at the limit", 15502.5, 17225, 15502.5},
        {"above: 90% of the tax", 24646.5, 17225, 15502.5},
        {"no tax: none", 500, 0, 0},
        {"a negative credit takes nothing", -300, 17225, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AmtForeignTaxCredit(c.credit, c.tentative), c.allowed) << c.name;
}

// The cases expect the tax less the credit, with a negative credit taken as 0 and a result never
// below 0.
TEST(Form6251, TheRegularTaxComparedIsNeverBelowZero) {
    struct Case {
        const char* name;
        double tax, credit, compared;
    };
    const Case cases[] = {
        {"no credit", 3833, 0, 3833},
        {"part of the tax", 3833, 1000, 2833},
        {"a credit larger than the tax", 3833, 10000, 0},
        {"a negative credit adds nothing", 3833, -50, 3833},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RegularTaxLessForeignCredit(c.tax, c.credit), c.compared) << c.name;
}

// Single, wages 100000 all from abroad, a foreign tax credit equal to the
// regular tax of 24646.50: the minimum tax keeps a tenth of its 17225.
TEST(Form6251, ACreditThatTakesTheWholeRegularTaxLeavesATenthOfTheMinimumTax) {
    MinimumTaxFacts f;
    f.filingStatus = 1;
    f.adjustedGrossIncome = 100000;
    f.deduction = 3700;
    f.deductionAddBack = 3700;
    f.foreignTaxCredit = 24646.5;
    f.regularTax = RegularTaxLessForeignCredit(24646.5, 24646.5);
    // The 3700 is added back, so 100000 less the 33750 exemption leaves 66250 x 0.26 = 17225. The
    // credit is cut to 15502.50 and the regular tax compared is 0.
    const MinimumTaxResult m = ComputeAlternativeMinimumTax(f);
    EXPECT_DOUBLE_EQ(m.foreignTaxCredit, 15502.5);
    EXPECT_DOUBLE_EQ(m.tentativeMinimumTax, 1722.5);
    EXPECT_DOUBLE_EQ(m.alternativeMinimumTax, 1722.5);

    // Wages 30000 and a credit of 10000: the income is under the
    // exemption, and the tax compared is 0, not -6167.
    f.adjustedGrossIncome = 30000;
    f.foreignTaxCredit = 10000;
    f.regularTax = RegularTaxLessForeignCredit(3833, 10000);
    const MinimumTaxResult small = ComputeAlternativeMinimumTax(f);
    EXPECT_DOUBLE_EQ(small.tentativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(small.alternativeMinimumTax, 0);
}

TEST(Form6251, NoIncomeNoMinimumTax) {
    MinimumTaxFacts f;
    f.filingStatus = 1;
    f.adjustedGrossIncome = 3000;
    f.deduction = 3700;
    f.deductionAddBack = 0;
    f.foreignTaxCredit = 100;
    const MinimumTaxResult m = ComputeAlternativeMinimumTax(f);
    // The 3700 deduction exceeds the 3000 income and none of it is added back, so the cases expect
    // no exemption and no tax, despite the 100 credit.
    EXPECT_DOUBLE_EQ(m.amtIncome, -700);
    EXPECT_DOUBLE_EQ(m.exemption, 0);
    EXPECT_DOUBLE_EQ(m.tentativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(m.alternativeMinimumTax, 0);
}

TEST(Form6251, PassiveLossesShrinkByTheirAdjustmentsAndPreferences) {
    TaxReturn r{};
    r.answerSupplementalIncome = 'Y';
    r.priorYearRentalLoss = 700;
    r.filingStatus = 3;
    r.answerLivedWithSpouse = 'N';
    r.earnedIncome = 40000;
    r.taxableInterest = 3000;
    r.otherAdjustments = 1000;
    r.royaltyIncome[0] = 2500;
    r.royaltyExpenses[0] = 500;
    r.partnershipNonpassiveIncome = 100;
    RentalTotals amt;
    amt.rentalIncome = 1000;
    amt.rentalLosses = 10000;
    amt.otherPassiveIncome = 500;
    amt.otherPassiveLosses = 4000;
    PassiveAdjustments a;
    a.rentalAdjustments = 2000;
    a.rentalPreferences = 500;
    a.passiveAdjustments = 1000;
    a.passivePreferences = 300;
    // The losses shrink by their adjustments and preferences while the incomes stay: 10000 - 2000
    // - 500 = 7500 and 4000 - 1000 - 300 = 2700. The nonpassive income is 2500 - 500 + 100 = 2100,
    // and the modified income is 40000 + 3000 - 1000 = 42000.
    const PassiveLossInputs in = MinimumTaxPassiveInputs(r, amt, a);
    EXPECT_TRUE(in.hasSupplementalIncome);
    EXPECT_DOUBLE_EQ(in.activeRentalIncome, 1000);
    EXPECT_DOUBLE_EQ(in.activeRentalLosses, 7500);
    EXPECT_DOUBLE_EQ(in.priorRentalLoss, 700);
    EXPECT_DOUBLE_EQ(in.passiveIncome, 500);
    EXPECT_DOUBLE_EQ(in.passiveLosses, 2700);
    EXPECT_DOUBLE_EQ(in.nonpassiveIncome, 2100);
    EXPECT_DOUBLE_EQ(in.modifiedIncome, 42000);
    // A separate filer who did not live with the spouse is expected to get a 75000 threshold and a
    // 12500 allowance.
    EXPECT_DOUBLE_EQ(in.limits.threshold, 75000);
    EXPECT_DOUBLE_EQ(in.limits.maximum, 12500);
}

TEST(Form6251, TheModifiedIncomeIsTheOneBeforeTheSupplementalIncomeAndTheBenefits) {
    // After the income interview unearnedIncome holds the supplemental
    // income (a loss of 20000 here) and the taxable benefits: the
    // allowance phases out by the income before them.
    TaxReturn r{};
    r.earnedIncome = 100000;
    r.taxableInterest = 12000;
    r.taxableDividends = 3000;
    r.taxablePensions = 5000;
    r.netOperatingLoss = 1000;
    r.taxableIraDistributions[0] = 4000;
    r.taxableIraDistributions[1] = 1000;
    r.otherAdjustments = 2000;
    r.supplementalIncome = -20000;
    r.taxableSocialSecurity = 6000;
    r.unearnedIncome = 12000 + 3000 + 5000 - 1000 + 5000 - 20000 + 6000;
    // The expected 122000 is the earned income plus unearnedIncome, with the -20000 supplemental
    // income and the 6000 benefits taken back out, less the 2000 other adjustments.
    EXPECT_DOUBLE_EQ(RegularModifiedIncome(r), 100000 + 12000 + 3000 + 5000 - 1000 + 5000 - 2000);
    // Never below 0.
    r.earnedIncome = 0;
    r.otherAdjustments = 50000;
    EXPECT_DOUBLE_EQ(RegularModifiedIncome(r), 0);
}

}  // namespace
}  // namespace form_6251_test

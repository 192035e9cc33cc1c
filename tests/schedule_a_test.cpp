// The itemized deductions worksheet: the floors, the gambling cap, the
// minimum tax add-back and the limitation of high incomes.
#include <gtest/gtest.h>

#include "estimator/schedule_a.h"

namespace schedule_a_test {
namespace {

TEST(ScheduleA, EachFloorBitesAtItsShareOfIncome) {
    struct Case {
        double agi;
        double medical, casualty, misc;  // entered
        double medicalAllowed, casualtyAllowed, miscAllowed;
    };
    const Case cases[] = {
        // 40000: floors 3000, 4000, 800.
        {40000, 2500, 3000, 800, 0, 0, 0},
        {40000, 3000, 4000, 800.01, 0, 0, 0.01},
        {40000, 4000, 4000.5, 1000, 1000, 0.5, 200},
        // A loss year has no floors: everything is allowed.
        {-5000, 100, 200, 300, 100, 200, 300},
        {0, 100, 200, 300, 100, 200, 300},
    };
    for (const Case& c : cases) {
        ItemizedEntries e;
        e.medicalExpenses = c.medical;
        e.casualtyLosses = c.casualty;
        e.miscExpenses = c.misc;
        const ItemizedTotals t = ComputeItemizedDeductions(e, c.agi, 1);
        EXPECT_NEAR(t.medicalAllowed, c.medicalAllowed, 1e-9) << c.agi << " medical " << c.medical;
        EXPECT_NEAR(t.casualtyAllowed, c.casualtyAllowed, 1e-9) << c.agi << " casualty " << c.casualty;
        EXPECT_NEAR(t.miscAllowed, c.miscAllowed, 1e-9) << c.agi << " misc " << c.misc;
        EXPECT_NEAR(t.itemizedDeductions, c.medicalAllowed + c.casualtyAllowed + c.miscAllowed, 1e-9);
    }
    const DeductionFloors floors = ComputeDeductionFloors(40000);
    EXPECT_DOUBLE_EQ(floors.medical, 3000);
    EXPECT_DOUBLE_EQ(floors.casualty, 4000);
    EXPECT_DOUBLE_EQ(floors.misc, 800);
}

TEST(ScheduleA, GamblingLossesOnlyUpToTheWinningsAndOutsideTheLimitation) {
    ItemizedEntries e;
    e.gamblingLosses = 5000;
    e.gamblingWinnings = 2000;
    e.otherMiscDeductions = 300;
    e.charitableGifts = 10000;
    // Single, 208450: the limitation is 3000; the limited items are the
    // gifts and the other 300, not the 2000 of gambling losses.
    const ItemizedTotals t = ComputeItemizedDeductions(e, 208450, 1);
    EXPECT_DOUBLE_EQ(t.gamblingAllowed, 2000);
    EXPECT_DOUBLE_EQ(t.otherMiscAllowed, 2300);
    EXPECT_DOUBLE_EQ(t.itemizedLimitation, 3000);
    EXPECT_DOUBLE_EQ(t.itemizedDeductions, 12300 - 3000);

    // Without the gifts the other 300 alone is limited: the cap is 80% of
    // it, not of the 2300 that includes the gambling losses.
    e.charitableGifts = 0;
    const ItemizedTotals capped = ComputeItemizedDeductions(e, 208450, 1);
    EXPECT_DOUBLE_EQ(capped.itemizedLimitation, 240);
    EXPECT_DOUBLE_EQ(capped.itemizedDeductions, 2300 - 240);
}

TEST(ScheduleA, LimitationAtTheThresholdTheCapAndForSeparateFilers) {
    struct Case {
        double agi;
        int status;
        double limitedItems;
        double limitation;
    };
    const Case cases[] = {
        {108450, 1, 50000, 0},     // at the threshold: nothing
        {108451, 1, 50000, 0.03},  // a dollar above
        {208450, 1, 3750, 3000},   // 3% of 100000, the cap exactly 3000
        {208450, 1, 2000, 1600},   // 80% of the items
        {208450, 2, 50000, 3000},  // every status but 3 shares the threshold
        {208450, 4, 50000, 3000},
        {208450, 5, 50000, 3000},
        {54225, 3, 50000, 0},      // separate filers: half the threshold
        {154225, 3, 50000, 3000},
        {108450, 3, 50000, 1626.75},
        {208450, 1, -1000, 0},     // negative items never add a deduction
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ComputeItemizedLimitation(c.agi, c.status, c.limitedItems), c.limitation, 1e-9)
            << c.agi << " status " << c.status << " items " << c.limitedItems;
    EXPECT_DOUBLE_EQ(ItemizedLimitationThreshold(1), 108450);
    EXPECT_DOUBLE_EQ(ItemizedLimitationThreshold(3), 54225);
}

TEST(ScheduleA, TheLimitationSparesMedicalInvestmentInterestAndCasualty) {
    ItemizedEntries e;
    e.medicalExpenses = 30000;  // 15000 above the 7.5% floor of 200000
    e.investmentInterest = 5000;
    e.casualtyLosses = 25000;   // 5000 above the 10% floor
    e.charitableGifts = 1000;   // the only limited item
    const ItemizedTotals t = ComputeItemizedDeductions(e, 200000, 1);
    EXPECT_DOUBLE_EQ(t.itemizedLimitation, 800);
    EXPECT_DOUBLE_EQ(t.itemizedDeductions, 15000 + 5000 + 5000 + 1000 - 800);
}

TEST(ScheduleA, GiftsToCharityUpToHalfTheIncomeTheRestCarriedOver) {
    const struct {
        double gifts, income, allowed, carryover;
    } cases[] = {
        {15000, 20000, 10000, 5000}, {10000, 20000, 10000, 0}, {4000, 20000, 4000, 0},
        {3000, 0, 0, 3000},          {3000, -8000, 0, 3000},   {0, 20000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts);
        SCOPED_TRACE(c.income);
        EXPECT_DOUBLE_EQ(CharityAllowed(c.gifts, c.income), c.allowed);
        ItemizedEntries e;
        e.charitableGifts = c.gifts;
        e.stateLocalIncomeTaxes = 1000;
        const ItemizedTotals t = ComputeItemizedDeductions(e, c.income, 1);
        EXPECT_DOUBLE_EQ(t.charityAllowed, c.allowed);
        EXPECT_DOUBLE_EQ(t.charityCarryover, c.carryover);
        EXPECT_DOUBLE_EQ(t.itemizedDeductions, 1000 + c.allowed);
    }
}

TEST(ScheduleA, TheMinimumTaxAddBackIsFiguredBeforeTheLimitation) {
    ItemizedEntries e;
    e.medicalExpenses = 12000;  // floor 7500 at 100000: 4500 allowed, 2500 of it added back
    e.stateLocalIncomeTaxes = 4000;
    e.realEstateTaxes = 3000;
    e.personalPropertyTaxes = 200;
    e.investmentInterest = 1000;  // deductible under the minimum tax too: not added back
    e.miscExpenses = 2500;  // floor 2000: 500
    e.mortgageInterestDeduction = 9000;
    e.charitableGifts = 2000;
    const ItemizedTotals t = ComputeItemizedDeductions(e, 100000, 1);
    EXPECT_DOUBLE_EQ(t.amtItemizedAdjustment, 2500 + 500 + 4000 + 3000 + 200);
    EXPECT_DOUBLE_EQ(t.itemizedDeductions, 4500 + 4000 + 3000 + 200 + 9000 + 1000 + 2000 + 500);
    // Medical allowed below 2.5% of income comes back whole.
    e.medicalExpenses = 8000;
    EXPECT_DOUBLE_EQ(ComputeItemizedDeductions(e, 100000, 1).amtItemizedAdjustment, 500 + 500 + 7200);
    // Above the threshold the add-back does not shrink with the limitation.
    const ItemizedTotals high = ComputeItemizedDeductions(e, 300000, 1);
    EXPECT_GT(high.itemizedLimitation, 0);
    EXPECT_DOUBLE_EQ(high.amtItemizedAdjustment, 7200);
}

}  // namespace
}  // namespace schedule_a_test

// The arithmetic of the credits as tables of cases: the earned income
// credit curve, the care credit rate and limits, the employer benefits
// split, Schedule R, the mortgage credit with its carryforwards and the
// prior-year minimum tax credit.
#include <gtest/gtest.h>

#include "estimator/child_care_credit.h"
#include "estimator/credit_room.h"
#include "estimator/form_6251.h"
#include "estimator/earned_income_credit.h"
#include "estimator/elderly_credit.h"
#include "estimator/mortgage_credit.h"
#include "estimator/other_credits.h"
#include "hang_guard.h"
#include "income/dependent_care.h"

namespace credits_arithmetic_test {
namespace {

// The cases trace a curve that rises by maximum/7750 per dollar up to 7750, stays flat to 12200,
// then falls in a straight line over 10850 dollars to 0 at 23050. When the income is past 12200,
// the smaller of the curve at the amount and at the income is taken: 3000 with income 17625 gives
// 1434 × 3000 / 7750 ≈ 555, below 717.
TEST(EicCurve, AtTheCornersOfEachCurve) {
    struct Case {
        double amount, maximum, agi, credit;
    };
    const Case cases[] = {
        // Rising: maximum/7750 of each dollar.
        {3875, 1434, 3875, 717},
        {7750, 1434, 7750, 1434},
        {7750, 1511, 7750, 1511},
        {3875, 465, 3875, 232.5},
        {3875, 388, 3875, 194},
        // Flat to 12200, whatever the income below it.
        {10000, 1511, 10000, 1511},
        {12200, 1434, 12200, 1434},
        {5000, 1434, 12200, 1434 * 5000 / 7750.0},
        // Falling to 0 at 23050.
        {17625, 1434, 17625, 717},
        {17625, 1511, 17625, 755.5},
        {23049.99, 1434, 23049.99, 1434 * 0.01 / 10850},
        // An income in the phase-out above the earned amount takes the
        // curve's smaller value there.
        {10000, 1434, 17625, 717},
        {3875, 1434, 17625, 717},
        {3000, 1434, 17625, 1434 * 3000 / 7750.0},
        // Nothing at or past the end, nor without earnings.
        {23050, 1434, 23050, 0},
        {23050, 1434, 5000, 0},
        {5000, 1434, 23050, 0},
        {5000, 1434, 40000, 0},  // not a negative credit off the line's end
        {40000, 1511, 40000, 0},
        {0, 1434, 0, 0},
        {-100, 1434, -100, 0},
    };
    // The message names all three inputs, since the loop has no case names.
    for (const Case& c : cases)
        EXPECT_NEAR(EicCurve(c.amount, c.maximum, c.agi), c.credit, 1e-9)
            << "amount " << c.amount << " maximum " << c.maximum << " AGI " << c.agi;
}

TEST(EarnedIncomeCredit, TheThreePartsTogether) {
    struct Case {
        const char* name;
        EicInputs in;
        double basic, health, extra;
    };
    // With two children at 15000 the falling part gives 1511 × 8050 / 10850 ≈ 1121.07.
    const double twoAt15000 = 1511 * (23050 - 15000) / 10850.0;
    // The inputs, in order, are earned income, income, two or more children, a child born this
    // year, care claimed for that child and health insurance. The health part is capped by a curve
    // with maximum 465, and the extra part for a newborn follows a curve with maximum 388, which
    // is zero when care is claimed.
    const Case cases[] = {
        {"one child, born this year, health insurance under the curve", {7750, 7750, false, true, false, 100},
         1434, 100, 388},
        {"care claimed for the newborn: no extra credit", {7750, 7750, false, true, true, 100}, 1434, 100, 0},
        {"two children, health insurance above the curve", {15000, 15000, true, false, false, 1000}, twoAt15000,
         465 * (23050 - 15000) / 10850.0, 0},
        {"a negative health insurance entry is taken as entered", {7750, 7750, false, false, false, -50}, 1434,
         -50, 0},
        {"income at the limit", {23050, 23050, true, true, false, 500}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const EarnedIncomeCredit credit = ComputeEarnedIncomeCredit(c.in);
        EXPECT_NEAR(credit.basic, c.basic, 1e-9) << c.name;
        EXPECT_NEAR(credit.health, c.health, 1e-9) << c.name;
        EXPECT_NEAR(credit.extra, c.extra, 1e-9) << c.name;
        EXPECT_NEAR(credit.total, c.basic + c.health + c.extra, 1e-9) << c.name;
    }
}

TEST(EarnedIncomeCredit, EarnedIncomeForTheCredit) {
    TaxReturn r{};
    r.earnedIncome = 20000;
    r.alimonyReceived[0] = 1000;  // not earned income for the credit
    r.alimonyReceived[1] = 500;
    r.nontaxableEarnedIncome = 700;  // is
    r.selfEmploymentTax[0] = 1000;   // half of it comes off
    r.selfEmploymentTax[1] = 400;
    // Alimony of 1500 is taken out, the 700 of nontaxable earnings is added, and half of the 1400
    // self-employment tax comes off: 18500.
    EXPECT_DOUBLE_EQ(ComputeEicEarnedIncome(r), 20000 - 1500 + 700 - 700);
}

// The rate is 30% up to 10000, then one point lower for each 2000 or part of 2000 above that,
// never below 20%. At 26000.5 the excess of 16000.5 spans 9 steps, which gives 21%.
TEST(ChildCareCreditRate, FallsFromThirtyToTwentyPercent) {
    struct Case {
        double agi, rate;
    };
    const Case cases[] = {
        {-5000, 0.30}, {0, 0.30},       {10000, 0.30},    {10000.01, 0.29}, {12000, 0.29}, {12000.01, 0.28},
        {14000, 0.28}, {20000, 0.25},   {26000.5, 0.21},  {27999, 0.21},    {28000, 0.21}, {28000.01, 0.20},
        {1e6, 0.20},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ChildCareCreditRate(c.agi), c.rate) << c.agi;
}

// Start, step and the lowest and highest percents are taken from the law, so a reform moves the
// thresholds and the range. At 165000.01 with a start of 20000 and a step of 5000, the excess of
// 145000.01 spans 30 steps, which reaches the 10% floor.
TEST(ChildCareCreditRate, AReformsStartAndStepGiveItsRatesAndAStartThatDwarfsTheStepEnds) {
    struct Case {
        double start, step, lowest, highest, agi, rate;
    };
    const Case cases[] = {
        {20000, 5000, 10, 40, 20000, 0.40},
        {20000, 5000, 10, 40, 20000.01, 0.39},
        {20000, 5000, 10, 40, 165000.01, 0.10},
        // A point and a half: one threshold, half a step above the start.
        {20000, 5000, 25.5, 27, 0, 0.265},
        {20000, 5000, 25.5, 27, 22500, 0.265},
        {20000, 5000, 25.5, 27, 22500.01, 0.255},
        {20000, 5000, 30, 30, 0, 0.30},
        // Every threshold is the start itself in doubles: every point
        // below it, and the loop once ran for ever.
        {1e308, 2000, 20, 30, 50000, 0.30},
    };
    // One guard covers the whole loop, including the last case, which once looped for ever.
    const HangGuard guard;
    for (const Case& c : cases) {
        TaxLaw law = kLaw1993;
        law.CareCreditIncomeStart = c.start;
        law.CareCreditIncomeStep = c.step;
        law.CareCreditPercent = {c.lowest, c.highest};
        // Each case runs under its own copy of the standard law with three fields changed; the
        // copy applies only for that turn of the loop.
        const ScopedTaxLaw scoped(law);
        EXPECT_DOUBLE_EQ(ChildCareCreditRate(c.agi), c.rate) << c.start << " " << c.agi;
    }
}

TEST(ChildCareCredit, LimitsAndTheRoomInTheTax) {
    struct Case {
        const char* name;
        ChildCareInputs in;
        double beforeLimitation, allowed;
    };
    // expenses, limit, excluded, taxpayer, spouse, joint, AGI, regular tax, TMT, persons
    const Case cases[] = {
        {"one person, both spouses earning", {3000, 2400, 0, 30000, 30000, true, 60000, 8000, 0, 1}, 480, 480},
        {"two persons, limited by the tax less the minimum tax", {6000, 4800, 0, 10000, 0, false, 10000, 1000, 200, 2},
         1440, 800},
        {"the minimum tax above the regular tax leaves no room", {6000, 4800, 0, 10000, 0, false, 10000, 500, 900, 2},
         1440, 0},
        {"benefits excluded reduce the limit", {3000, 4800, 3000, 50000, 40000, true, 90000, 9000, 0, 2}, 360, 360},
        {"benefits excluded up to the limit leave nothing", {3000, 2400, 2400, 50000, 0, false, 50000, 9000, 0, 1},
         0, 0},
        {"benefits excluded beyond the limit: not a negative credit",
         {3000, 2400, 5000, 50000, 0, false, 50000, 9000, 0, 1}, 0, 0},
        {"a spouse without earnings", {3000, 2400, 0, 30000, 0, true, 30000, 3000, 0, 1}, 0, 0},
        {"the taxpayer's earnings below the expenses", {3000, 2400, 0, 1000, 0, false, 9000, 3000, 0, 1}, 300, 300},
        {"no qualifying person", {3000, 2400, 0, 30000, 0, false, 30000, 3000, 0, 0}, 480, 0},
        {"a negative deemed income", {3000, 2400, 0, -500, 0, false, 9000, 3000, 0, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        const ChildCareCredit credit = ComputeChildCareCreditAmounts(c.in);
        // The figure before the limit is checked on its own, so a case cut only by the room shows
        // both steps.
        EXPECT_NEAR(credit.beforeLimitation, c.beforeLimitation, 1e-9) << c.name;
        EXPECT_NEAR(credit.allowed, c.allowed, 1e-9) << c.name;
    }
}

TEST(CareRules, ExpenseLimitAndEarnedDollars) {
    // Zero or one person, even a negative count, gives the one-person limit; two or more give
    // 4800.
    EXPECT_EQ(CareExpenseLimit(-1), 2400);
    EXPECT_EQ(CareExpenseLimit(0), 2400);
    EXPECT_EQ(CareExpenseLimit(1), 2400);
    EXPECT_EQ(CareExpenseLimit(2), 4800);
    EXPECT_EQ(CareExpenseLimit(99), 4800);
    // Earnings are cut down to whole dollars, and anything below a dollar, negatives included,
    // becomes 0.
    EXPECT_EQ(CareEarnedDollars(40000.75), 40000);
    EXPECT_EQ(CareEarnedDollars(-300), 0);
    EXPECT_EQ(CareEarnedDollars(0.5), 0);
}

TEST(CareBenefits, TheExcludedAndTheTaxablePart) {
    struct Case {
        const char* name;
        int status;
        double benefits, forfeited, expenses, earnedCap;
        double excluded, taxable;
    };
    // These cases agree with excluded being the smallest of the benefits less the forfeited part,
    // the expenses, the earnings and a cap of 5000, which is 2500 when married filing separately.
    // What is left after the forfeited and excluded parts is taxable, so separate filers with 6000
    // exclude 2500 and pay tax on 3500.
    const Case cases[] = {
        {"joint, above the cap", 2, 6000, 0, 7000, 20000, 5000, 1000},
        {"married filing separately: half the cap", 3, 6000, 0, 7000, 20000, 2500, 3500},
        {"expenses below the benefits", 1, 3000, 0, 2000, 20000, 2000, 1000},
        {"a student spouse's deemed income", 2, 3000, 0, 5000, 2400, 2400, 600},
        {"the forfeited part is neither", 1, 3000, 500, 5000, 20000, 2500, 0},
        {"more forfeited than received", 1, 3000, 4000, 5000, 20000, 0, 0},
        {"negative expenses exclude nothing", 1, 3000, 0, -100, 20000, 0, 3000},
        {"no earnings", 4, 3000, 0, 5000, 0, 0, 3000},
    };
    for (const Case& c : cases) {
        const CareBenefitsSplit split = SplitCareBenefits(c.status, c.benefits, c.forfeited, c.expenses, c.earnedCap);
        EXPECT_DOUBLE_EQ(split.excluded, c.excluded) << c.name;
        EXPECT_DOUBLE_EQ(split.taxable, c.taxable) << c.name;
        // What a loaded return gives back is what the interview found.
        TaxReturn r{};
        r.dependentCareBenefits = c.benefits;
        r.dependentCareForfeited = c.forfeited;
        r.taxableDependentCareBenefits = split.taxable;
        // Rebuilding from the record gives the benefits less the forfeited and the taxable part,
        // never below 0: with 3000 received and 4000 forfeited, the result is 0.
        EXPECT_DOUBLE_EQ(ExcludedCareBenefitsOnRecord(r), c.excluded) << c.name;
    }
    TaxReturn none{};
    none.dependentCareForfeited = 100;
    none.taxableDependentCareBenefits = 50;
    // With no benefits received, the forfeited and taxable figures cannot make a negative
    // exclusion.
    EXPECT_EQ(ExcludedCareBenefitsOnRecord(none), 0);
}

TEST(ElderlyCredit, EachStatusAndEachCombinationOfAgeAndDisability) {
    const ElderlyPerson none{};
    const ElderlyPerson old{true, false};
    const ElderlyPerson disabledPerson{false, true};
    struct Case {
        const char* name;
        int status;
        ElderlyPerson taxpayer, spouse;
        double agi, socialSecurity, disabilityIncome, otherBenefits;
        double tentative;  // 0: no credit
    };
    // The base amount is 5000 for one qualifying person, 7500 for a joint return where both
    // qualify and 3750 for married filing separately; a disabled person's part is capped at the
    // disability income. Half the income over 7500 (10000 joint, 5000 separate) and the nontaxable
    // benefits come off, and 15% of the rest is the credit. For a single filer of 70 with 10000:
    // 5000 - 1250 = 3750, and 15% of it is 562.5.
    const Case cases[] = {
        {"single, 70", 1, old, none, 10000, 0, 0, 0, (5000 - 1250) * 0.15},
        {"single, 70, at the income limit", 1, old, none, 17500, 0, 0, 0, 0},
        {"single, 70, social security at its limit", 1, old, none, 5000, 5000, 0, 0, 0},
        {"single, under 65, not disabled", 1, none, none, 5000, 0, 0, 0, 0},
        {"head of household, disabled with 4000", 4, disabledPerson, none, 9000, 0, 4000, 0, (4000 - 750) * 0.15},
        {"qualifying widow(er), 66", 5, old, none, 7500, 1000, 0, 500, (5000 - 1500) * 0.15},
        {"joint, both 66", 2, old, old, 14000, 3000, 0, 0, (7500 - 5000) * 0.15},
        {"joint, both disabled", 2, disabledPerson, disabledPerson, 10000, 0, 3000, 0, 3000 * 0.15},
        {"joint, 67 and a disabled spouse with 1000", 2, old, disabledPerson, 10000, 0, 1000, 0, 6000 * 0.15},
        {"joint, a disabled taxpayer and a spouse of 67", 2, disabledPerson, old, 10000, 0, 4000, 0, 7500 * 0.15},
        {"joint, only one 65: one-person amount", 2, old, none, 15000, 0, 0, 0, (5000 - 2500) * 0.15},
        {"joint, only one 65, income over 20000", 2, none, old, 21000, 0, 0, 0, 0},
        {"joint, only one disabled, social security over 5000", 2, disabledPerson, none, 9000, 5500, 2000, 0, 0},
        {"joint, neither qualifies", 2, none, none, 9000, 0, 0, 0, 0},
        {"joint, both 66, at the income limit", 2, old, old, 25000, 0, 0, 0, 0},
        {"separate, 70", 3, old, none, 8000, 0, 0, 0, (3750 - 1500) * 0.15},
        {"separate, 70, income at the limit", 3, old, none, 12500, 0, 0, 0, 0},
        {"the reductions pass the amount", 1, old, none, 16000, 1000, 0, 0, 0},
        {"the other benefits pass it", 1, old, none, 10000, 0, 0, 4000, 0},
        {"a status without a case", 0, old, old, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ElderlyCreditInputs in;
        in.elderlyCase = ComputeElderlyCase(c.status, c.taxpayer, c.spouse, c.agi, c.socialSecurity);
        in.disabilityIncome = c.disabilityIncome;
        in.adjustedGrossIncome = c.agi;
        in.nontaxableSocialSecurity = c.socialSecurity;
        in.otherNontaxableBenefits = c.otherBenefits;
        // A room far above any credit makes the allowed amount equal the tentative one.
        in.room = 100000;
        const ElderlyCredit credit = ComputeElderlyCredit(in);
        EXPECT_NEAR(credit.tentative, c.tentative, 1e-9) << c.name;
        EXPECT_NEAR(credit.allowed, c.tentative, 1e-9) << c.name;
    }
}

TEST(ElderlyCredit, LimitedToTheRoomInTheTax) {
    ElderlyCreditInputs in;
    in.elderlyCase = ComputeElderlyCase(1, {true, false}, {}, 10000, 0);
    in.adjustedGrossIncome = 10000;
    for (double room : {1000.0, 100.0, 0.0, -50.0}) {
        in.room = room;
        const ElderlyCredit credit = ComputeElderlyCredit(in);
        EXPECT_DOUBLE_EQ(credit.tentative, 562.5) << room;
        // The allowed amount is the tentative credit cut to the room, and a negative room counts
        // as 0.
        EXPECT_DOUBLE_EQ(credit.allowed, std::min(562.5, std::max(0.0, room))) << room;
    }
}

TEST(MortgageCredit, TheCurrentYearCreditAndItsCap) {
    // The credit is interest times rate, capped at 2000 only when the rate is above 20%: 12000 at
    // 21% would be 2520, so 2000; at exactly 20% it is 2400.
    EXPECT_DOUBLE_EQ(ComputeCurrentMortgageCredit(6000, 0.25), 1500);
    EXPECT_DOUBLE_EQ(ComputeCurrentMortgageCredit(12000, 0.3), 2000);
    EXPECT_DOUBLE_EQ(ComputeCurrentMortgageCredit(12000, 0.2), 2400);
    EXPECT_DOUBLE_EQ(ComputeCurrentMortgageCredit(12000, 0.21), 2000);
    EXPECT_DOUBLE_EQ(ComputeCurrentMortgageCredit(5000, 0.3), 1500);
}

TEST(MortgageCredit, TheLimitAndTheCarryforwards) {
    // 1500 this year; 100 from 1992, 200 from 1991, 300 from 1990.
    const double credits[4] = {1500, 100, 200, 300};
    struct Case {
        double room, allowed, carry1991, carry1992, carry1993;
    };
    // This year's credit is used first, then the carryforwards from the oldest down, and the
    // oldest one's unused part lapses. With a room of 1900, the 1500 of this year and the 300
    // oldest are used, then 100 of the 200, which leaves 100 and 100 to carry.
    const Case cases[] = {
        {1000, 1000, 200, 100, 500},  // the 1990 carryforward expires
        {1900, 1900, 100, 100, 0},
        {2000, 2000, 0, 100, 0},
        {5000, 2100, 0, 0, 0},
        {0, 0, 200, 100, 1500},
        {-300, 0, 200, 100, 1500},  // a negative room counts as 0
    };
    for (const Case& c : cases) {
        const MortgageCredit credit = ComputeMortgageCredit(credits, c.room);
        // The available total is 1500 + 100 + 200 + 300 = 2100, whatever the room.
        EXPECT_DOUBLE_EQ(credit.available, 2100) << c.room;
        EXPECT_DOUBLE_EQ(credit.allowed, c.allowed) << c.room;
        EXPECT_DOUBLE_EQ(credit.carry1991, c.carry1991) << c.room;
        EXPECT_DOUBLE_EQ(credit.carry1992, c.carry1992) << c.room;
        EXPECT_DOUBLE_EQ(credit.carry1993, c.carry1993) << c.room;
    }
}

TEST(PriorYearMinimumTaxCredit, Form8801) {
    struct Case {
        const char* name;
        PriorYearMinTaxInputs in;
        double tmt, net, credit, carryforward;
    };
    // line 4, exclusion items, 12, 13, 21, 22, carryforward in, fuel, room
    const Case cases[] = {
        {"no exclusion items", {-500, 0, 40000, 150000, 9999, 3000, 400, 100, 10000}, 0, 0, 3500, 0},
        {"exemption whole", {45000, 5000, 40000, 150000, 1000, 3000, 0, 0, 10000}, 2400, 1400, 1600, 0},
        {"exemption phased out", {160000, 10000, 40000, 150000, 0, 40000, 0, 0, 10000}, 135000 * 0.24,
         135000 * 0.24, 7600, 0},
        {"exemption above the combined amount", {20000, 0, 40000, 150000, 0, 3000, 0, 0, 10000}, 0, 0, 3000, 0},
        {"limited by the room", {0, 0, 0, 0, 0, 1000, 0, 0, 600}, 0, 0, 600, 400},
        {"no room", {0, 0, 0, 0, 0, 1000, 0, 0, -200}, 0, 0, 0, 1000},
        {"a negative line 22 leaves nothing", {0, 0, 0, 0, 0, -2000, 1000, 0, 5000}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PriorYearMinTaxCredit credit = ComputePriorYearMinTaxCredit(c.in);
        EXPECT_NEAR(credit.tmtOnExclusionItems, c.tmt, 1e-9) << c.name;
        EXPECT_NEAR(credit.netMinTaxOnExclusionItems, c.net, 1e-9) << c.name;
        EXPECT_NEAR(credit.credit, c.credit, 1e-9) << c.name;
        EXPECT_NEAR(credit.carryforward, c.carryforward, 1e-9) << c.name;
    }
}

TEST(CreditRoom, TheRegularTaxLeftNeverBelowZero) {
    // The regular tax less the credits before and the minimum tax, floored at 0: 3000 - 500 - 2800
    // would be -300, so 0.
    EXPECT_DOUBLE_EQ(CreditRoom(3000, 0, 2800), 200);
    EXPECT_DOUBLE_EQ(CreditRoom(3000, 500, 2800), 0);
    EXPECT_DOUBLE_EQ(CreditRoom(3000, 1000, 0), 2000);
}

TEST(CreditRoom, ThePersonalCreditsTakeTheMinimumTaxBeforeItsForeignTaxCredit) {
    struct Case {
        const char* name;
        int status;
        double amtIncome, tentative, foreign, before;
    };
    // The cases fit the smaller of the minimum tax plus the foreign credit and ten times the
    // minimum tax: 682.5 with 9000 gives 6825, not 9682.5, and a minimum tax of 0 gives 0.
    const Case cases[] = {
        {"no foreign tax credit", 1, 60000, 6825, 0, 6825},
        {"the credit left some: added back", 1, 60000, 5825, 1000, 6825},
        {"the credit took its 90%: the tenth left, ten times", 1, 60000, 682.5, 9000, 6825},
        {"exactly 90%", 1, 60000, 682.5, 6142.5, 6825},
        {"none on record: none", 1, 30000, 0, 2000, 0},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.filingStatus = static_cast<std::int16_t>(c.status);
        r.amtIncome = c.amtIncome;
        r.tentativeMinimumTax = c.tentative;
        r.foreignTaxCredit = c.foreign;
        EXPECT_NEAR(TentativeMinimumTaxBeforeForeignCredit(r), c.before, 1e-9) << c.name;
    }
}

TEST(CreditRoom, EachCreditCountsOnlyTheCreditsBeforeIt) {
    TaxReturn r{};
    r.regularTax = 5000;
    r.tentativeMinimumTax = 1000;
    r.childCareCredit = 100;
    r.elderlyCredit = 200;
    r.mortgageInterestCredit = 300;
    r.foreignTaxCredit = 400;
    r.otherCredits = 500;
    // It is listed last in the order, so every other credit here comes off its room.
    r.priorYearMinTaxCredit = 600;  // the last: before none
    const struct {
        Credit credit;
        double room;
    } cases[] = {
        // The personal credits: the minimum tax before its foreign tax
        // credit of 400, 1400.
        {Credit::kChildCare, 3600},  {Credit::kElderly, 3500}, {Credit::kMortgage, 3300},
        {Credit::kForeignTax, 3400}, {Credit::kOther, 3000},   {Credit::kPriorYearMinimumTax, 2500},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CreditRoomFor(r, c.credit), c.room) << static_cast<int>(c.credit);
    // 5000 - 1000 of credits - 4800 would be negative, so the room is 0.
    r.tentativeMinimumTax = 4800;
    EXPECT_DOUBLE_EQ(CreditRoomFor(r, Credit::kOther), 0) << "never below 0";
}

}  // namespace
}  // namespace credits_arithmetic_test

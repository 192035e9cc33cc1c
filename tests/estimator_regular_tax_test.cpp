#include <gtest/gtest.h>

#include "estimator/regular_tax.h"

namespace estimator_regular_tax_test {
namespace {

// The schedule of each status with the tax at each bracket top, worked
// out by hand (they are the base amounts of the printed 1993 schedules).
struct Schedule {
    int status;
    double tops[4];
    double taxAtTop[4];
};
const Schedule kSchedules[] = {
    {1, {22100, 53500, 115000, 250000}, {3315, 12107, 31172, 79772}},
    {2, {36900, 89150, 140000, 250000}, {5535, 20165, 35928.5, 75528.5}},
    {3, {18450, 44575, 70000, 125000}, {2767.5, 10082.5, 17964.25, 37764.25}},
    {4, {29600, 76400, 127500, 250000}, {4440, 17544, 33385, 77485}},
    {5, {36900, 89150, 140000, 250000}, {5535, 20165, 35928.5, 75528.5}},
};
const double kRates[5] = {0.15, 0.28, 0.31, 0.36, 0.396};

TEST(TaxOnRateSchedule, AtAndAroundEveryBracketTopOfEveryStatus) {
    for (const Schedule& s : kSchedules)
        for (int j = 0; j < 4; ++j) {
            struct Case {
                double amount, tax, rate;
            };
            // A dollar below and at the top: still bracket j; a dollar
            // above: the next rate.
            const Case cases[] = {
                {s.tops[j] - 1, s.taxAtTop[j] - kRates[j], kRates[j]},
                {s.tops[j], s.taxAtTop[j], kRates[j]},
                {s.tops[j] + 1, s.taxAtTop[j] + kRates[j + 1], kRates[j + 1]},
            };
            for (const Case& c : cases) {
                const ScheduleTax t = TaxOnRateSchedule(s.status, c.amount);
                EXPECT_NEAR(t.tax, c.tax, 1e-6) << "status " << s.status << " amount " << c.amount;
                EXPECT_EQ(t.topMarginalRate, c.rate) << "status " << s.status << " amount " << c.amount;
            }
        }
}

TEST(TaxOnRateSchedule, EdgesOfTheSchedule) {
    EXPECT_EQ(TaxOnRateSchedule(1, 0).tax, 0);
    EXPECT_EQ(TaxOnRateSchedule(1, 0).topMarginalRate, 0.15);
    EXPECT_NEAR(TaxOnRateSchedule(1, 22101).tax, 3315.28, 1e-9);
    // No rounding: cents are taxed too.
    EXPECT_NEAR(TaxOnRateSchedule(1, 100.5).tax, 15.075, 1e-9);
    // Far above the top bracket the rate stays 0.396.
    EXPECT_NEAR(TaxOnRateSchedule(3, 1125000).tax, 37764.25 + 1000000 * 0.396, 1e-6);
    for (double amount : {0.0, 20000.0, 50000.0, 100000.0, 200000.0, 1e6})
        EXPECT_EQ(TaxOnRateSchedule(5, amount).tax, TaxOnRateSchedule(2, amount).tax) << amount;
}

TEST(TaxOnRateSchedule, AStatusWithoutAScheduleGivesNoTaxAndNoRate) {
    for (int status : {-1, 0, 6, 32767}) {
        const ScheduleTax t = TaxOnRateSchedule(status, 50000);
        EXPECT_EQ(t.tax, 0) << status;
        EXPECT_EQ(t.topMarginalRate, 0) << status;
    }
}

TEST(TaxableIncome, NeverBelowZero) {
    EXPECT_EQ(ComputeTaxableIncome(30000 - 3700, 2350), 23950);
    EXPECT_EQ(ComputeTaxableIncome(2000, 2350), 0);
    EXPECT_EQ(ComputeTaxableIncome(-500, 0), 0);
}

TEST(MaximumCapitalGainRate, AppliesAboveTheSecondBracketToTheNetCapitalGain) {
    struct Case {
        const char* name;
        int status;
        double taxable, netShortTerm, netLongTerm;
        bool applies;
        double tax, rate;
    };
    const Case cases[] = {
        // base 60000: 12107 + 6500 x 0.31, plus 40000 x 0.28
        {"long-term gain", 1, 100000, 0, 40000, true, 14122 + 11200, 0.31},
        // a short-term loss lowers the net capital gain to 30000
        {"short-term loss nets", 1, 100000, -10000, 40000, true, 17222 + 8400, 0.31},
        // a short-term gain does not raise it above the long-term gain
        {"short-term gain ignored", 1, 100000, 5000, 40000, true, 14122 + 11200, 0.31},
        // the base never falls below the top of the first bracket
        {"base floor", 1, 60000, 0, 50000, true, 3315 + 37900 * 0.28, 0.15},
        {"married separately", 3, 50000, 0, 10000, true, 8801.5 + 2800, 0.28},
        {"taxable income at the second top", 1, 53500, 0, 40000, false, 0, 0},
        {"long-term loss", 1, 100000, 50000, -1000, false, 0, 0},
        {"net loss overall", 1, 100000, -50000, 10000, false, 0, 0},
        {"no schedule", 0, 100000, 0, 40000, false, 0, 0},
    };
    for (const Case& c : cases) {
        const MaximumRateTax t = ComputeMaximumCapitalGainRateTax(c.status, c.taxable, c.netShortTerm, c.netLongTerm);
        EXPECT_EQ(t.applies, c.applies) << c.name;
        if (!c.applies) continue;
        EXPECT_NEAR(t.tax.tax, c.tax, 1e-6) << c.name;
        EXPECT_EQ(t.tax.topMarginalRate, c.rate) << c.name;
    }
}

TEST(CapitalLossCarryovers, WhatTheAllowedLossLeavesForNextYear) {
    struct Case {
        const char* name;
        CapitalLossInputs in;
        double shortTerm, longTerm;
    };
    const Case cases[] = {
        // taxable income, income before exemptions, net short, net long, allowed
        {"short-term gain absorbs long-term loss once", {40000, 45000, 2000, -8000, -3000}, 0, 3000},
        {"both losses, short-term used first", {40000, 45000, -1000, -5000, -3000}, 0, 3000},
        {"both losses larger than the limit", {40000, 45000, -4000, -4000, -3000}, 1000, 4000},
        {"short-term loss with long-term gain", {40000, 45000, -5000, 1000, -3000}, 1000, 0},
        {"loss all allowed", {40000, 45000, -1000, -2000, -3000}, 0, 0},
        {"net gain", {40000, 45000, 5000, -1000, 0}, 0, 0},
        // little income: only 1000 of the allowed loss was of use
        {"small income", {0, -2000, 0, -6000, -3000}, 0, 5000},
        {"loss allowed but no taxable income", {0, -500, -2000, 0, -2000}, 500, 0},
    };
    for (const Case& c : cases) {
        const LossCarryovers out = ComputeLossCarryovers(c.in);
        EXPECT_DOUBLE_EQ(out.shortTerm, c.shortTerm) << c.name;
        EXPECT_DOUBLE_EQ(out.longTerm, c.longTerm) << c.name;
    }
}

TEST(Totals, CreditsOffsetOnlyTheRegularTax) {
    TaxReturn r{};
    r.regularTax = 5000;
    r.childCareCredit = 480;
    r.elderlyCredit = 20;
    r.mortgageInterestCredit = 300;
    r.otherCredits = 100;
    r.priorYearMinTaxCredit = 100;
    r.foreignTaxCredit = 999;  // taken here with the others
    r.selfEmploymentTax[0] = 1000;
    r.selfEmploymentTax[1] = 500;
    r.alternativeMinimumTax = 250;
    r.tipSocialSecurityTax[0] = 40;
    r.tipSocialSecurityTax[1] = 10;
    EXPECT_DOUBLE_EQ(ComputeTotalTax(r), 3001 + 1800);

    // Credits beyond the regular tax do not touch the other taxes.
    r.childCareCredit = 9000;
    EXPECT_DOUBLE_EQ(ComputeTotalTax(r), 1800);
}

TEST(Totals, PaymentsCountTheEarnedIncomeCredit) {
    TaxReturn r{};
    r.iraWithholding[0] = 100;
    r.iraWithholding[1] = 200;
    r.earnedIncomeCredit = 1434;
    r.otherPayments = 3000;
    EXPECT_DOUBLE_EQ(ComputePayments(r), 4734);
    EXPECT_DOUBLE_EQ(ComputeTotalTax(r), 0);
}

}  // namespace
}  // namespace estimator_regular_tax_test

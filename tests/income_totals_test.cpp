// The arithmetic of the income totals: earned income, the EE bond
// exclusion, taxable social security, the taxable state refund, the
// adjustments, and the chain that forms unearned and total income.
#include <gtest/gtest.h>

#include "income/adjustments.h"
#include "income/earned_income.h"
#include "income/income_interview.h"
#include "income/investment_income.h"
#include "session.h"

namespace income_totals_test {
namespace {

// Each person's earned income adds wages, church wages, unreported tips, self-employment income
// and alimony received: 30000 + 1000 + 500 - 2000 + 1200 = 30700 for the taxpayer.
TEST(EarnedIncome, PersonsAndDependentCareBenefits) {
    TaxReturn r{};
    r.wagesTotal[0] = 30000;
    r.churchWages[0] = 1000;
    r.unreportedTips[0] = 500;
    r.selfEmploymentIncome[0] = -2000;  // a business loss lowers it
    r.alimonyReceived[0] = 1200;
    r.wagesTotal[1] = 20000;
    EXPECT_DOUBLE_EQ(ComputePersonEarnedIncome(r, 0), 30700);
    EXPECT_DOUBLE_EQ(ComputePersonEarnedIncome(r, 1), 20000);
    r.personEarnedIncome[0] = 30700;
    r.personEarnedIncome[1] = 20000;
    r.taxableDependentCareBenefits = 300;
    // The return's earned income adds both persons' stored figures and the taxable dependent care
    // benefits: 30700 + 20000 + 300 = 51000.
    EXPECT_DOUBLE_EQ(ComputeEarnedIncome(r), 51000);
}

// The limit is 23050 and it is strict, so a figure of 23050 itself is not asked; status 3 is never
// asked.
TEST(EarnedIncome, NontaxableEarnedIncomeIsAskedBelowTheCreditLimit) {
    struct Case {
        const char* name;
        int status;
        double earned, alimony, seTax;
        bool asked;
    };
    // The alimony goes in the spouse's slot and the SE tax in the taxpayer's, so these cases also
    // show that both persons' items come off: 25000 - 1500 - 900/2 = 23050 is not asked, while
    // 25000 - 1500 - 902/2 = 23049 is.
    const Case cases[] = {
        {"below the limit", 1, 23049.99, 0, 0, true},
        {"exactly at the limit", 1, 23050, 0, 0, false},
        {"married filing separately never", 3, 10000, 0, 0, false},
        {"joint return below", 2, 20000, 0, 0, true},
        {"alimony and half the SE tax come off: at the limit", 1, 25000, 1500, 900, false},
        {"alimony and half the SE tax come off: below", 4, 25000, 1500, 902, true},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.filingStatus = static_cast<std::int16_t>(c.status);
        r.earnedIncome = c.earned;
        r.alimonyReceived[1] = c.alimony;
        r.selfEmploymentTax[0] = c.seTax;
        EXPECT_EQ(NontaxableEarnedIncomeNeeded(r), c.asked) << c.name;
    }
}

// The phase-out runs from 45500 to 60500 for statuses 1, 4 and 5, and from 68250 to 98250 for a
// joint return; the exclusion shrinks in proportion across that range.
TEST(EeBondExclusion, ExcludableInterestAndItsPhaseOut) {
    struct Case {
        const char* name;
        EeBondInputs in;  // status, interest, face, expenses, benefits, proceeds, modified AGI
        double exclusion;
    };
    // The expected values fit the proceeds less half the face value, times the expenses over the
    // proceeds, capped at 1. For 6000 - 4000 = 2000 at a ratio of 0.5, that is 1000; at a modified
    // AGI of 50000 it loses 4500/15000 of itself and leaves 700.
    const Case cases[] = {
        {"single, inside the phase-out", {1, 2000, 8000, 3000, 0, 6000, 50000}, 700},
        {"single, at the phase-out start", {1, 2000, 8000, 3000, 0, 6000, 45500}, 1000},
        {"single, below it", {1, 2000, 8000, 3000, 0, 6000, 20000}, 1000},
        {"single, at the phase-out end", {1, 2000, 8000, 3000, 0, 6000, 60500}, 0},
        {"head of household as single", {4, 2000, 8000, 3000, 0, 6000, 50000}, 700},
        {"qualifying widow(er) as single", {5, 2000, 8000, 3000, 0, 6000, 53000}, 500},
        {"joint, below its start", {2, 2000, 8000, 3000, 0, 6000, 60000}, 1000},
        {"joint, half way", {2, 2000, 8000, 3000, 0, 6000, 83250}, 500},
        {"joint, at its end", {2, 2000, 8000, 3000, 0, 6000, 98250}, 0},
        {"married filing separately: never", {3, 2000, 8000, 3000, 0, 6000, 20000}, 0},
        {"no taxable interest: old bond answers count for nothing", {1, 0, 8000, 3000, 0, 6000, 20000}, 0},
        {"no face value", {1, 2000, 0, 3000, 0, 6000, 20000}, 0},
        {"benefits cover the expenses", {1, 2000, 8000, 3000, 3000, 6000, 20000}, 0},
        {"benefits reduce the expenses", {1, 2000, 8000, 3000, 1800, 6000, 20000}, 400},
        {"proceeds within the expenses: all interest excludable", {1, 2000, 2000, 3000, 0, 2500, 20000}, 1500},
        {"no proceeds: ratio 1, negative interest part", {1, 2000, 2000, 3000, 0, 0, 20000}, -1000},
    };
    for (const Case& c : cases) EXPECT_NEAR(ComputeExcludableBondInterest(c.in), c.exclusion, 1e-9) << c.name;
}

// The provisional income is the income plus the exempt interest, less the adjustments, plus half
// the benefits. Half of what lies above the base is taxable, capped at half the benefits: 22000 +
// 5000 - 25000 = 2000 gives 1000.
TEST(TaxableSocialSecurity, UpToHalfTheBenefitsAboveTheBaseAmount) {
    struct Case {
        const char* name;
        BenefitInputs in;  // benefits, income, exempt interest, adjustments, base
        double taxable;
    };
    const Case cases[] = {
        {"single, half the excess", {10000, 22000, 0, 0, 25000}, 1000},
        {"single, capped at half the benefits", {10000, 30000, 0, 0, 25000}, 5000},
        {"joint, provisional income exactly at the base", {10000, 27000, 0, 0, 32000}, 0},
        {"joint, above it", {10000, 30000, 0, 0, 32000}, 1500},
        {"exempt interest counts, adjustments come off", {10000, 20000, 3000, 1000, 25000}, 1000},
        {"base 0: half the provisional income", {10000, 4000, 0, 0, 0}, 4500},
        {"base 0: capped", {10000, 20000, 0, 0, 0}, 5000},
        {"no benefits", {0, 90000, 0, 0, 25000}, 0},
        {"negative benefits", {-100, 90000, 0, 0, 25000}, 0},
    };
    // Zero or negative benefits give 0 whatever the income, as the last two cases check.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ComputeTaxableBenefits(c.in), c.taxable) << c.name;

    struct Base {
        int status;
        bool livedWithSpouse;
        double amount;
    };
    // Married filing separately has a base of 0 only when the spouses lived together; otherwise it
    // takes the single base of 25000.
    const Base bases[] = {{1, false, 25000}, {2, false, 32000}, {2, true, 32000}, {3, true, 0},
                          {3, false, 25000}, {4, false, 25000}, {5, false, 25000}};
    for (const Base& b : bases)
        EXPECT_DOUBLE_EQ(BenefitBaseAmount(b.status, b.livedWithSpouse), b.amount)
            << "status " << b.status << (b.livedWithSpouse ? " lived with spouse" : "");
}

// The taxable part of the refund is the smaller of the refund and what last year's itemized
// deductions exceeded the standard deduction by; that standard is raised by the additional amount
// for each age or blindness item.
TEST(TaxableStateRefund, AsFarAsLastYearsItemizedDeductionsGaveABenefit) {
    struct Case {
        const char* name;
        RefundInputs in;  // refund, prior itemized, prior standard, additional, items
        double taxable;
    };
    // For a joint return with two items, 6000 + 2 × 700 = 7400 is the standard, so 8000 - 7400 =
    // 600 of the 1000 refund is taxable.
    const Case cases[] = {
        {"refund above the excess", {2000, 5000, 3600, 900, 0}, 1400},
        {"refund within the excess", {1000, 5000, 3600, 900, 0}, 1000},
        {"itemized below the standard deduction", {2000, 3000, 3600, 900, 0}, 0},
        {"joint, both 65 or older", {1000, 8000, 6000, 700, 2}, 600},
        {"no refund", {0, 8000, 6000, 700, 0}, 0},
        {"a negative refund is none", {-50, 8000, 6000, 700, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ComputeTaxableRefund(c.in), c.taxable) << c.name;

    struct Prior {
        int status;
        double standard, additional;
    };
    // These are the prior year's standard and additional amounts for each filing status 1 to 5.
    const Prior priors[] = {{1, 3600, 900}, {2, 6000, 700}, {3, 3000, 700}, {4, 5250, 900}, {5, 6000, 700}};
    for (const Prior& p : priors) {
        EXPECT_DOUBLE_EQ(PriorYearDeductionFor(p.status).standard, p.standard) << "status " << p.status;
        EXPECT_DOUBLE_EQ(PriorYearDeductionFor(p.status).additional, p.additional) << "status " << p.status;
    }
}

// A flag of 1 is an item; 0 and the unknown -1 add nothing. The spouse's flags count only for
// statuses 2, 3 and 5.
TEST(TaxableStateRefund, OnlyKnownAgeAndBlindnessItemsCount) {
    struct Case {
        const char* name;
        int status;
        std::int16_t age65[2], blind[2];
        int items;
    };
    const Case cases[] = {
        {"taxpayer 65 and blind", 1, {1, 1}, {1, 1}, 2},
        {"unknown flags are no items", 1, {-1, -1}, {-1, -1}, 0},
        {"one known, one unknown", 4, {1, -1}, {-1, -1}, 1},
        {"the spouse does not count when single", 1, {0, 1}, {0, 1}, 0},
        {"the spouse counts when joint", 2, {1, 1}, {0, 1}, 3},
        {"and when married filing separately", 3, {0, 1}, {0, 0}, 1},
        {"and for a qualifying widow(er)", 5, {0, 0}, {0, 1}, 1},
        {"unknown spouse flags are no items", 2, {1, -1}, {0, -1}, 1},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.filingStatus = static_cast<std::int16_t>(c.status);
        for (int k = 0; k < 2; ++k) {
            r.age65[k] = c.age65[k];
            r.blind[k] = c.blind[k];
        }
        EXPECT_EQ(CountAgeBlindItems(r), c.items) << c.name;
    }
}

// Each person's self-employment tax is halved and added to the Keogh/SEP deduction and the other
// adjustments.
TEST(Adjustments, HalfTheSeTaxPlusTheEnteredAmounts) {
    TaxReturn r{};
    r.keoghSepDeduction = 2000;
    r.otherAdjustments = 350;
    EXPECT_DOUBLE_EQ(ComputeTotalAdjustments(r), 2350);
    r.selfEmploymentTax[0] = 1413.04;
    EXPECT_NEAR(ComputeTotalAdjustments(r), 2350 + 706.52, 1e-9);
    r.selfEmploymentTax[1] = 100;
    // With the spouse's 100 added, half of 1413.04 + 100 gives 756.52.
    EXPECT_NEAR(ComputeTotalAdjustments(r), 2350 + 756.52, 1e-9);
}

// The totals chain runs on the record; a single filer is never asked
// anything by it.
class IncomeTotals : public Session {
protected:
    // Each test starts from a new record as a single filer, so the chain asks no question about
    // living with the spouse.
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        Rec().filingStatus = 1;
    }
};

// Each case fills a new record through its function; the four expected figures are the unearned
// income, the total income, the taxable benefits and the bond exclusion.
TEST_F(IncomeTotals, UnearnedAndTotalIncome) {
    struct Case {
        const char* name;
        void (*set)(TaxReturn&);
        double unearned, total, taxableBenefits, exclusion;
    };
    // In the first case the parts add up as 1000 + 500 + 200 - 100 + 3000 + 50 + 250 + 300 + 1200
    // - 400 = 6000.
    const Case cases[] = {
        {"every kind of unearned income; the operating loss comes off",
         [](TaxReturn& r) {
             r.earnedIncome = 30000;
             r.taxableInterest = 1000;
             r.taxableDividends = 500;
             r.capitalGainAllowed = 200;
             r.form4797Gains = -100;
             r.taxablePensions = 3000;
             r.gamblingWinnings = 50;
             r.otherIncome = 250;
             r.netOperatingLoss = 400;
             r.taxableStateRefund = 300;
             r.answerSupplementalIncome = 'Y';
             r.nonpassiveIncome = 1200;  // royalties
         },
         6000, 36000, 0, 0},
        {"a negative operating loss raises income",
         [](TaxReturn& r) {
             r.earnedIncome = 10000;
             r.netOperatingLoss = -500;
         },
         500, 10500, 0, 0},
        {"taxable benefits on the income before them",
         [](TaxReturn& r) {
             r.earnedIncome = 20000;
             r.taxableInterest = 2000;
             r.socialSecurityBenefits = 10000;
         },
         3000, 23000, 1000, 0},
        {"the bond exclusion comes off",
         [](TaxReturn& r) {
             r.earnedIncome = 48000;
             r.taxableInterest = 2000;
             r.eeBondFaceValue = 8000;
             r.eeBondProceeds = 6000;
             r.eeBondQualifiedExpenses = 3000;
         },
         1300, 49300, 0, 700},
        {"the bond phase-out sees the income after the benefits",
         [](TaxReturn& r) {
             r.earnedIncome = 40000;
             r.taxableInterest = 2000;
             r.socialSecurityBenefits = 10000;
             r.eeBondFaceValue = 8000;
             r.eeBondProceeds = 6000;
             r.eeBondQualifiedExpenses = 3000;
         },
         6100, 46100, 5000, 900},
        {"adjustments lower the modified income",
         [](TaxReturn& r) {
             r.earnedIncome = 48000;
             r.taxableInterest = 2000;
             r.totalAdjustments = 4500;
             r.eeBondFaceValue = 8000;
             r.eeBondProceeds = 6000;
             r.eeBondQualifiedExpenses = 3000;
         },
         1000, 49000, 0, 1000},
    };
    // The record is renewed for each case, so no figure from an earlier case carries into the
    // next.
    for (const Case& c : cases) {
        NewReturn();
        TaxReturn& r = Rec();
        r.filingStatus = 1;
        c.set(r);
        // The base unearned income is formed first. FormIncomeTotals then adds the taxable
        // benefits and takes off the bond exclusion; in the fifth case 42000 + 5000 = 47000 of
        // modified AGI lies 1500 into the phase-out and leaves an exclusion of 900.
        FormIncomeTotals(ComputeBaseUnearnedIncome(r));
        EXPECT_DOUBLE_EQ(r.unearnedIncome, c.unearned) << c.name;
        EXPECT_DOUBLE_EQ(r.totalIncome, c.total) << c.name;
        EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, c.taxableBenefits) << c.name;
        EXPECT_DOUBLE_EQ(r.eeBondExclusion, c.exclusion) << c.name;
    }
}

// Nothing is computed again when Esc is set, and the stored figures are used instead.
TEST_F(IncomeTotals, EscKeepsTheStoredBenefitsAndExclusion) {
    TaxReturn& r = Rec();
    r.earnedIncome = 20000;
    r.socialSecurityBenefits = 10000;
    r.taxableSocialSecurity = 1234;
    r.eeBondExclusion = 100;
    State().NavKey = kKeyEsc;
    FormIncomeTotals(ComputeBaseUnearnedIncome(r));
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 1234);
    // The base here is 0, so the unearned income is the stored 1234 of benefits less the stored
    // 100 of exclusion.
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 1134);
    EXPECT_DOUBLE_EQ(r.totalIncome, 21134);
}

}  // namespace
}  // namespace income_totals_test

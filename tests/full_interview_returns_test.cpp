// Whole returns through menu Q whose tax turns on a rule of law that is
// easy to get wrong: the separate filer's spouse's age, a dependent's
// alimony, and a statutory employee's pay filling the social security
// base. Each is paired with its neighbour on the other side of the rule.
#include "full_interview.h"

namespace full_interview_returns_test {
namespace {

const Stops kSingle = Join({{{kMenu, "Q"}}, kSingleStatus});

// Married filing separately, wages 30000, taxpayer 40 and spouse 70: the
// spouse's 700 for age counts only with the spouse's exemption.
struct SeparateCase {
    const char* name;
    std::string_view spouseHadIncome;  // the key at "Did your spouse have any income?"
    double standardDeduction, taxableIncome, tax;
};

class SeparateFiler : public FullInterview {
protected:
    void Run(const SeparateCase& c) {
        Play(kStartUp);
        Play({{kMenu, "Q"}}, kSeparateStatus);
        Play({{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}});
        Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
             FilingRequired());
        Play(kNoItemizing, SpousesAges("40\r", "70\r"));
        Play({
            {"How many dependents can you claim?", "\r"},
            {"Did your spouse have any income?", c.spouseHadIncome},
        });
        if (c.spouseHadIncome == "N")
            Play({
                {"Is your spouse filing a return?", "N"},
                {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
            });
        Play(QuietEstimatorEnd());
        RunToMenu();
    }
};

TEST_F(SeparateFiler, AddsTheSpousesAgeOnlyWithTheSpousesExemption) {
    const SeparateCase cases[] = {
        // 30000 - 3100 - 2350 = 24550; 18450 x 15% + 6100 x 28% = 4475.50.
        {"the spouse had income: no exemption, no 700", "Y", 3100, 24550, 4475.5},
        // 30000 - 3800 - 2 x 2350 = 21500; 18450 x 15% + 3050 x 28%.
        {"the spouse had none: exemption and 700", "N", 3800, 21500, 3621.5},
    };
    for (const SeparateCase& c : cases) {
        SetUp();
        Run(c);
        const TaxReturn& r = Rec();
        EXPECT_EQ(r.filingStatus, 3) << c.name;
        EXPECT_DOUBLE_EQ(r.standardDeduction, c.standardDeduction) << c.name;
        EXPECT_DOUBLE_EQ(r.deduction, c.standardDeduction) << c.name;
        EXPECT_DOUBLE_EQ(r.taxableIncome, c.taxableIncome) << c.name;
        EXPECT_DOUBLE_EQ(r.totalTax, c.tax) << c.name;
        TearDown();
    }
}

// A single filer whom someone else can claim, age 20, with interest 1000
// and either alimony or wages of 3000: only pay for work raises the
// dependent's standard deduction above 600.
TEST_F(FullInterview, ADependentsAlimonyIsNotEarnedIncomeForTheStandardDeduction) {
    struct Case {
        const char* name;
        std::string_view wages, alimony;
        double standardDeduction, taxableIncome, tax;
    };
    const Case cases[] = {
        // 4000 - 600 = 3400 at 15%.
        {"alimony", "\r", "3000\r", 600, 3400, 510},
        // 4000 - 3000 = 1000 at 15%.
        {"wages", "3000\r", "\r", 3000, 1000, 150},
    };
    for (const Case& c : cases) {
        SetUp();
        Play(kStartUp);
        Play(kSingle);
        Play({{"TAXPAYER'S EARNED INCOME - WAGES", c.wages}});
        if (c.wages != "\r") Play({{"JOB NUMBER 2:", "\r"}});
        Play({
            {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
            {"CHURCH EMPLOYEE INCOME?", "\r"},
            {"BUSINESS NUMBER 1:", "\r"},
            {"TAXPAYER'S EARNED INCOME - ALIMONY:", c.alimony},
        });
        Play(NoCareBenefits(/*lowEarnedIncome=*/true),
             QuietUnearnedIncome("1000\r", "\r", "less than $60500, you may qualify"), kQuietOtherIncomeAndAdjustments,
             FilingRequired("20\r", "Y"));
        Play({
            {"Do you want to itemize deductions?", "\r"},
            {"How many dependents can you claim?", "\r"},
        });
        Play(QuietEstimatorEnd({.lowIncome = true, .lowEarnedIncome = c.wages != "\r"}));
        RunToMenu();
        const TaxReturn& r = Rec();
        EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 4000) << c.name;
        EXPECT_DOUBLE_EQ(r.standardDeduction, c.standardDeduction) << c.name;
        EXPECT_EQ(r.exemptionCount, 0) << c.name;
        EXPECT_DOUBLE_EQ(r.taxableIncome, c.taxableIncome) << c.name;
        EXPECT_DOUBLE_EQ(r.totalTax, c.tax) << c.name;
        TearDown();
    }
}

// A single filer of 40 with a statutory employee's pay as business 1 and a
// business of 10000 as business 2, both without expenses.
TEST_F(FullInterview, StatutoryEmployeePayFillsTheSocialSecurityBase) {
    struct Case {
        const char* name;
        std::string_view statutoryPay;
        double seTax, agi, totalTax;
    };
    const Case cases[] = {
        // 60000 of statutory pay uses up the 57600 base: only the 2.9%
        // medicare part on 10000 x 0.9235 = 9235: 267.815. AGI 70000 less
        // half of it; taxable 69866.0925 - 3700 - 2350 = 63816.0925:
        // 3315 + 8792 + 10316.0925 x 31% = 15304.99 with the SE tax 15572.80.
        {"pay above the base", "60000\r", 267.815, 69866.0925, 15572.803675},
        // 30000 of pay leaves 27600 of the base: both parts on 9235,
        // 15.3% = 1412.955. AGI 40000 - 706.4775 = 39293.5225; taxable
        // 33243.5225: 3315 + 11143.5225 x 28% = 6435.18630 + 1412.955.
        {"pay below the base", "30000\r", 1412.955, 39293.5225, 7848.14130},
    };
    for (const Case& c : cases) {
        SetUp();
        Play(kStartUp);
        Play(kSingle);
        Play({
            {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
            {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
            {"CHURCH EMPLOYEE INCOME?", "\r"},
            {"BUSINESS NUMBER 1:", c.statutoryPay},
            {"Enter total expenses from BUSINESS NUMBER 1", "\r"},
            {"Is this Statutory Employee Income?", "Y"},
            {"BUSINESS NUMBER 2:", "10000\r"},
            {"Enter total expenses from BUSINESS NUMBER 2", "\r"},
            {"Is this Statutory Employee Income?", "N"},
            {"BUSINESS NUMBER 3:", "\r"},
            {"SELF-EMPLOYMENT TAX SUMMARY - TAXPAYER", "\r"},
            {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
        });
        Play(NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments, FilingRequired("40\r"));
        Play({
            {"Do you want to itemize deductions?", "\r"},
            {"How many dependents can you claim?", "\r"},
        });
        Play(QuietEstimatorEnd());
        RunToMenu();
        const TaxReturn& r = Rec();
        EXPECT_NEAR(r.selfEmploymentTax[kTaxpayer], c.seTax, 1e-9) << c.name;
        EXPECT_NEAR(r.adjustedGrossIncome, c.agi, 1e-9) << c.name;
        EXPECT_NEAR(r.totalTax, c.totalTax, 1e-6) << c.name;
        TearDown();
    }
}

}  // namespace
}  // namespace full_interview_returns_test

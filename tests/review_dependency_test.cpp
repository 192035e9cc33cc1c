// Review/Print mode and the question whether the taxpayer can be claimed
// as someone else's dependent: the dependency test's stored answers
// belong to whoever went through it last, so a review never settles the
// question with them on its own.
#include "full_interview.h"

namespace review_dependency_test {
namespace {

// A head of household with one job and a dependent child, through menu Q.
const Stops kHeadOfHousehold = Join({
    {{kMenu, "Q"}},
    kHeadOfHouseholdStatus,
    {{"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    NoCareBenefits(),
    QuietUnearnedIncome(),
    kQuietOtherIncomeAndAdjustments,
    FilingRequired("40\r", /*dependent=*/{}),
    {
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "1\r"},
    },
    QuietEstimatorEnd(),
});

// 30000 - 5450 standard deduction - 2 x 2350 exemptions.
constexpr double kTaxable = 19850;

TEST_F(FullInterview, ReviewAfterTheDependencyTestOfAChildAsksTheTaxpayersDependency) {
    Play(kStartUp);
    Play(kHeadOfHousehold);
    // Menu D on the child: a dependent. It leaves the taxpayer's
    // dependency and the filing status to be found again.
    Play(kMenuDOnADependent);
    Play({
        // Menu P: the review stops at the summaries, and at the
        // taxpayer's dependency, which it lacks; from there on both review
        // modes are off.
        {kMenu, "P"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();
    ExpectRows(ScreenOf("Can TAXPAYER be claimed as a dependent by someone else?"),
               {"Insufficient data - Review/Print mode: OFF", "Input error or missing.."});
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.notDependent[0], 1);
    EXPECT_EQ(r.exemptionCount, 2);
    EXPECT_DOUBLE_EQ(r.taxableIncome, kTaxable);
    EXPECT_EQ(r.filingRequirement, 1);
}

TEST_F(FullInterview, AQuestionMarkAtTheDependencyQuestionStillRunsTheTest) {
    Play(kStartUp);
    Play(kHeadOfHousehold);
    Play({
        // Menu F forgets the dependency; the taxpayer is not sure and runs
        // the test, whose verdict becomes the answer offered: no.
        {kMenu, "F"},
        {"Married?", "\r"},
        {"Widow(er)?", "\r"},
        {"Did you pay more than half the cost of maintaining your home", "\r"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "\r"},
        {"HEAD of HOUSEHOLD - check BOX 4", "\r"},
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
    });
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
         FilingRequired("\r", /*dependent=*/{}));
    Play({
        {"Run the Fiscalio Estimator?", "Y"},
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "?"},
        {"Was the person a U.S. citizen", "N"},
        {"(Y/N=Enter)?..> N", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();
    ExpectRows(ScreenOf("(Y/N=Enter)?..> N"), {"Can TAXPAYER be claimed as a dependent by someone else?"});
    EXPECT_EQ(Rec().notDependent[0], 1);
    EXPECT_DOUBLE_EQ(Rec().taxableIncome, kTaxable);
}

}  // namespace
}  // namespace review_dependency_test

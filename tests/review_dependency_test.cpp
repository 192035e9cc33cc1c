// Review/Print mode and the question whether the taxpayer can be claimed
// as someone else's dependent: the dependency test's stored answers
// belong to whoever went through it last, so a review never settles the
// question with them on its own.
#include "full_interview.h"

namespace {

// A head of household with one job and a dependent child, through menu Q.
const Stops kHeadOfHousehold = {
    {kMenu, "Q"},
    {"Married?", "N"},
    {"Widow(er)?", "N"},
    {"Did you pay more than half the cost of maintaining your home", "Y"},
    {"WHOM YOU CAN CLAIM AS A DEPENDENT", "Y"},
    {"HEAD of HOUSEHOLD - check BOX 4", "\r"},
    {"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"},
    {"JOB NUMBER 2:", "\r"},
    {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
    {"CHURCH EMPLOYEE INCOME?", "\r"},
    {"BUSINESS NUMBER 1:", "\r"},
    {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
    {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "\r"},
    {"Total TAXABLE interest income", "\r"},
    {"Tax EXEMPT interest income?", "\r"},
    {"TAXABLE dividend income?", "\r"},
    {"capital gain distributions", "\r"},
    {"Form 4797 Sales of Business Property", "\r"},
    {"Enter total for Pension NUMBER 1:", "\r"},
    {"Do you have any Rental Real Estate", "\r"},
    {"Social Security & RR Benefits?", "\r"},
    {"GAMBLING WINNINGS?", "\r"},
    {"OTHER INCOME?", "\r"},
    {"NET OPERATING LOSS?", "\r"},
    {"Enter State and Local tax refund:", "\r"},
    {"Keogh retirement plan", "\r"},
    {"Other adjustments to income?", "\r"},
    {"Do you have any IRAs??", "\r"},
    {"TOTAL INCOME SUMMARY", "\r"},
    {"ADJUSTMENTS SUMMARY", "\r"},
    {"Taxpayer age at end of tax year", "40\r"},
    {"Taxpayer blind at end of tax year?", "N"},
    {"FILING REQUIRED", "\r"},
    {"Do you want to itemize deductions?", "\r"},
    {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
    {"How many dependents can you claim?", "1\r"},
    {"Form 4970", "\r"},
    {"Form 4972", "\r"},
    {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r\r"},  // and the preferences, energy
    {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
    {"MORTGAGE INTEREST CREDIT", "\r"},
    {"FOREIGN TAX CREDIT", "\r"},
    {"OTHER CREDITS", "\r"},
    {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    {kPayments, "\r"},
    {kTaxSummary, "\r"},
    {kRates, "\r"},
};

// 30000 - 5450 standard deduction - 2 x 2350 exemptions.
constexpr double kTaxable = 19850;

TEST_F(FullInterview, ReviewAfterTheDependencyTestOfAChildAsksTheTaxpayersDependency) {
    Play(kStartUp);
    Play(kHeadOfHousehold);
    Play({
        // Menu D on the child: a dependent. It leaves the taxpayer's
        // dependency and the filing status to be found again.
        {kMenu, "D"},
        {"Was the person a U.S. citizen", "Y"},
        {"Did claimant furnish more than half", "Y"},
        {"Did the person file a joint return", "N"},
        {"Was the person related to you", "Y"},
        {"Did the person have gross income of $2350", "N"},
        {"DEPENDENT - exemption may be claimed.", "\r"},
        // Menu P: the review stops at the summaries, and at the
        // taxpayer's dependency, which it lacks; from there on both review
        // modes are off.
        {kMenu, "P"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "\r"},
        {"Form 4970", "\r"},
        {"Form 4972", "\r"},
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r\r"},  // and the preferences, energy
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        {kPayments, "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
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
        {"JOB NUMBER 2:", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
        {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "\r"},
        {"Total TAXABLE interest income", "\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"capital gain distributions", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        {"Enter total for Pension NUMBER 1:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
        {"Social Security & RR Benefits?", "\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", "\r"},
        {"NET OPERATING LOSS?", "\r"},
        {"Enter State and Local tax refund:", "\r"},
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"Taxpayer age at end of tax year", "\r"},
        {"Taxpayer blind at end of tax year?", "N"},
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "Y"},
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "?"},
        {"Was the person a U.S. citizen", "N"},
        {"(Y/N=Enter)?..> N", "\r"},
        {"How many dependents can you claim?", "\r"},
        {"Form 4970", "\r"},
        {"Form 4972", "\r"},
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r\r"},  // and the preferences, energy
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
        {kPayments, "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    ExpectRows(ScreenOf("(Y/N=Enter)?..> N"), {"Can TAXPAYER be claimed as a dependent by someone else?"});
    EXPECT_EQ(Rec().notDependent[0], 1);
    EXPECT_DOUBLE_EQ(Rec().taxableIncome, kTaxable);
}

}  // namespace

// Whole sessions from program start through the main menu: the filing
// status questions, the income interview, the estimator and the tax
// summary run as one chain, the way a user meets them, with menus T and P
// on the return the chain left.
#include "full_interview.h"

namespace full_interview_test {
namespace {

// A head of household with a job, interest and dividends, up to the
// estimator's first question.
const Stops kHouseholdIncome = Join({
    {{kMenu, "Q"}},
    // Filing status: unmarried, not widowed; the head of household test
    // passes on the home cost and a dependent child at home.
    kHeadOfHouseholdStatus,
    // Earned income: one job.
    {{"TAXPAYER'S EARNED INCOME - WAGES", "52000\r"}},
    QuietEarnedIncome("TAXPAYER"),
    NoCareBenefits(),
    // Unearned income: interest and dividends, nothing else (no EE bonds).
    QuietUnearnedIncome("1500\r", "800\r", "less than $60500, you may qualify"),
    // No adjustments.
    kQuietOtherIncomeAndAdjustments,
    // Filing requirement: 66 and not blind, over the limit.
    FilingRequired("66\r", /*dependent=*/{}),
});

TEST_F(FullInterview, HeadOfHouseholdThroughMenuQToTheTaxSummary) {
    Play(kStartUp);
    Play(kHouseholdIncome);
    Play({
        // Estimator: nobody's dependent, two dependents.
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        {"How many dependents can you claim?", "2\r"},
    });
    Play(QuietEstimatorEnd({.payments = "7000\r"}));  // withheld from the wages
    RunToMenu();

    // By hand, head of household, 1993:
    //   total income   52000 wages + 1500 interest + 800 dividends = 54300
    //   AGI            54300 (no adjustments)
    //   std deduction  5450 + 900 for age 65 or over               =  6350
    //   exemptions     (2 dependents + taxpayer) x 2350            =  7050
    //                  (AGI under the 135600 phase-out threshold)
    //   taxable        54300 - 6350 - 7050                         = 40900
    //   tax            29600 x 15% = 4440; 11300 x 28% = 3164       =  7604
    //   total tax      7604; payments 7000; tax due 604
    //   per period     604/4 = 151.00, /12 = 50.33, /52 = 11.62,
    //                  /24 = 25.17, /26 = 23.23
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 4);
    EXPECT_EQ(r.incomeSectionState, 1);
    EXPECT_DOUBLE_EQ(r.earnedIncome, 52000);
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 2300);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 54300);
    EXPECT_DOUBLE_EQ(r.standardDeduction, 6350);
    EXPECT_DOUBLE_EQ(r.deduction, 6350);
    EXPECT_EQ(r.dependentCount, 2);
    EXPECT_EQ(r.exemptionCount, 3);
    EXPECT_DOUBLE_EQ(r.exemptionAmount, 7050);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 40900);
    EXPECT_DOUBLE_EQ(r.regularTax, 7604);
    EXPECT_DOUBLE_EQ(r.totalTax, 7604);
    EXPECT_DOUBLE_EQ(r.payments, 7000);
    EXPECT_DOUBLE_EQ(r.topMarginalRate, 0.28);

    // The screen, row by row from row 3; the print offer follows the last
    // row and wraps past column 80.
    ExpectRows(ScreenOf(kTaxSummary),
               {"\n\n       TAX SUMMARY\n"
                "\n"
                "       Taxpyr Age: 66   Dependent: No    Blind: No    File Status: HH\n"
                "       Dependents:  2   Exemptions:  3\n"
                "\n"
                "       W-2 Income    52000   Unreport Tips       0   Self-emp In       0\n"
                "       Tx Exmt Int       0   Earned Inc      52000   Unearned In    2300\n"
                "       Total Inc     54300   Total Adjust        0   AGI           54300\n"
                "\n"
                "       Std Deduct     6350   Item Deduct         0   Deduction      6350\n"
                "       Exemption      7050   Taxable Inc     40900   Regular Tax    7604\n"
                "       Tip SSec Tx       0   Self-emp Tax        0   Credits           0\n"
                "       AMT Income    54300   Ten Min Tax      5343   AMT               0\n"
                "\n"
                "       TOTAL TAX      7604   PAYMENTS         7000   TAX DUE         604\n"
                "\n"
                "       ESTIMATED TAX PAYMENTS NEEDED TO BALANCE\n"
                "\n"
                "       Estimated Quarterly Payments (1/15, 4/15, 6/15, 9/15):     151.00\n"
                "       Withholding Monthly:        50.33   Withholding Weekly:     11.62\n"
                "       Withholding Semi-monthly:   25.17   Withholding Biweekly:   23.23\n"
                " Print Summary (Y/N=Enter)?..>"});
    // The standard deduction stays larger than $100 of itemized
    // deductions: they save nothing.
    ExpectRows(ScreenOf(kRates), {"Your top marginal tax rate is: 28.0%",
                                  "Next $100 of wages:          $  28.00    28.0%",
                                  "Next $100 of interest:       $  28.00    28.0%",
                                  "A $100 deduction can save $ 0 in tax.",
                                  "A $100 adjustment (IRA, Keogh) can save $28 in tax.",
                                  " 7.00           9.72"});
}

// A married couple filing jointly: the taxpayer has two jobs and tips
// not reported to the employer, the spouse a job and a small business;
// interest, dividends, social security benefits and a state refund.
const Stops kMarriedCouple = Join({
    {{kMenu, "Q"}},
    // Filing status: married, filing with the spouse.
    kJointStatus,
    {
        // The taxpayer: two jobs; tips, of which 300 were under $20 a month.
        {"TAXPAYER'S EARNED INCOME - WAGES", "30000\r"},
        {"JOB NUMBER 2:", "8000\r"},
        {"JOB NUMBER 3:", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "2000\r"},
        {"UNDER $20 in any month", "300\r"},
        {"TAXPAYER Social Security Tax on Tips: 130.05", "\r"},
        {"TAXPAYER'S EARNED INCOME - CHURCH EMPLOYEES:", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
        // The spouse: one job and a business that is not statutory employee
        // income.
        {"SPOUSE'S EARNED INCOME - WAGES", "12000\r"},
        {"JOB NUMBER 2:", "\r"},
        {"SPOUSE'S EARNED INCOME - TIPS:", "\r"},
        {"SPOUSE'S EARNED INCOME - CHURCH EMPLOYEES:", "\r"},
        {"BUSINESS NUMBER 1:", "15000\r"},
        {"Enter total expenses from BUSINESS NUMBER 1", "6000\r"},
        {"Is this Statutory Employee Income?", "N"},
        {"BUSINESS NUMBER 2:", "\r"},
        {"SELF-EMPLOYMENT TAX SUMMARY - SPOUSE", "\r"},
        {"SPOUSE'S EARNED INCOME - ALIMONY:", "\r"},
        {"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "\r"},
        // Unearned income.
        {"Total TAXABLE interest income", "2400\r"},
        {"Tax EXEMPT interest income?", "1000\r"},
        {"TAXABLE dividend income?", "1100\r"},
        {"less than $98250, you may qualify", "\r"},  // no EE bonds
        {"capital gain distributions", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        {"Enter total for Pension NUMBER 1:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
        {"Social Security & RR Benefits?", "6000\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", "\r"},
        {"NET OPERATING LOSS?", "\r"},
        // A 1993 refund of 1992 state tax; both under 65 and not blind.
        {"Enter State and Local tax refund:", "700\r"},
        {"Schedule A (line 26):", "7200\r"},
    },
    SpousesAges("45\r", "44\r"),
    {
        {"Taxable Amount of State Tax Refund: 700.00", "\r"},
        // Adjustments: a Keogh deduction and 500 of others.
        {"Keogh retirement plan", "1000\r"},
        {"Other adjustments to income?", "500\r"},
        {"Do you have any IRAs??", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    },
    // Filing requirement: nobody's dependent, over the joint limit.
    FilingRequired(),
    {
        // Estimator: the ages are known already; one dependent.
        {"Do you want to itemize deductions?", "\r"},
        {"How many dependents can you claim?", "1\r"},
        {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
    },
    QuietEstimatorEnd({.payments = "9000\r"}),
});

// By hand, married filing jointly, 1993:
//   tips         2000 unreported, 300 under $20: 1700 subject to the tax;
//                1700 x 6.2% = 105.40 + 1700 x 1.45% = 24.65 -> 130.05
//   SE tax       (15000 - 6000) x 0.9235 = 8311.50 of net earnings, all
//                under the 57600 - 12000 of social security room left:
//                8311.50 x 12.4% = 1030.626 + 8311.50 x 2.9% = 241.0335
//                -> 1271.6595
//   earned       38000 + 2000 tips + 12000 + 9000 business      = 61000
//   refund       7200 itemized - 6000 (1992 joint standard)
//                = 1200 of benefit, so all 700 is taxable
//   adjustments  1271.6595 / 2 + 1000 + 500                   = 2135.82975
//   benefits     provisional 3000 + 65200 + 1000 exempt interest
//                - 2135.83 = 67064.17; over 32000 by 35064.17, half
//                of which passes half the benefits: 3000 taxable
//   unearned     2400 + 1100 + 700 + 3000                         =  7200
//   total        61000 + 7200                                     = 68200
//   AGI          68200 - 2135.82975                          = 66064.17025
//   std deduct   6200 (joint, both under 65, not blind)
//   exemptions   (1 dependent + both spouses) x 2350              =  7050
//   taxable      66064.17025 - 6200 - 7050                   = 52814.17025
//   tax          36900 x 15% = 5535; 15914.17025 x 28% = 4455.96767
//                -> 9990.96767
//   total tax    9990.96767 + 1271.6595 SE + 130.05 tips    = 11392.67717
//   payments 9000, tax due 2392.67717: 598.17 a quarter, 199.39 a month,
//   46.01 a week, 99.69 semi-monthly, 92.03 biweekly
constexpr double kSeTax = 1271.6595;
constexpr double kAdjustments = kSeTax / 2 + 1500;
constexpr double kAgi = 68200 - kAdjustments;
constexpr double kTaxable = kAgi - 6200 - 7050;
constexpr double kRegularTax = 5535 + (kTaxable - 36900) * 0.28;
constexpr double kTotalTax = kRegularTax + kSeTax + 130.05;

void ExpectMarriedCoupleTax(const TaxReturn& r) {
    EXPECT_DOUBLE_EQ(r.standardDeduction, 6200);
    EXPECT_EQ(r.dependentCount, 1);
    EXPECT_EQ(r.exemptionCount, 3);
    EXPECT_DOUBLE_EQ(r.exemptionAmount, 7050);
    EXPECT_NEAR(r.taxableIncome, 52814.17025, 1e-6);
    EXPECT_NEAR(r.taxableIncome, kTaxable, 1e-9);
    EXPECT_NEAR(r.regularTax, kRegularTax, 1e-9);
    EXPECT_NEAR(r.totalTax, 11392.67717, 1e-5);
    EXPECT_NEAR(r.totalTax, kTotalTax, 1e-9);
    EXPECT_DOUBLE_EQ(r.payments, 9000);
}

TEST_F(FullInterview, MarriedCoupleThroughMenuQReachesTheEstimatorWithItsIncome) {
    Play(kStartUp);
    Play(kMarriedCouple);
    RunToMenu();

    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 2);
    EXPECT_DOUBLE_EQ(r.wagesTotal[0], 38000);
    EXPECT_DOUBLE_EQ(r.wagesTotal[1], 12000);
    EXPECT_DOUBLE_EQ(r.tipsSubjectToSocialSecurity[0], 1700);
    EXPECT_NEAR(r.tipSocialSecurityTax[0], 130.05, 1e-9);
    EXPECT_DOUBLE_EQ(r.selfEmploymentIncome[1], 9000);
    EXPECT_NEAR(r.selfEmploymentTax[1], kSeTax, 1e-9);
    EXPECT_DOUBLE_EQ(r.earnedIncome, 61000);
    EXPECT_DOUBLE_EQ(r.taxableStateRefund, 700);
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 3000);
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 7200);
    EXPECT_DOUBLE_EQ(r.totalIncome, 68200);
    EXPECT_NEAR(r.totalAdjustments, kAdjustments, 1e-9);
    EXPECT_NEAR(r.adjustedGrossIncome, kAgi, 1e-9);
    EXPECT_EQ(r.incomeSectionState, 1);

    ExpectRows(ScreenOf("SELF-EMPLOYMENT TAX SUMMARY - SPOUSE"),
               {"       Business income:                               9000",
                "       SE tax on Business/Church income:                        1272",
                "       TOTAL SELF-EMPLOYMENT TAX:                               1272"});
    ExpectRows(ScreenOf("TOTAL INCOME SUMMARY"),
               {"       W2 Wages                                          50000\n",
                "       Church Wages                                          0\n",
                "       Tips not reported to employer                      2000\n",
                "       Self Employment                                    9000\n",
                "               Total of EARNED income                              61000\n",
                "       State & Local tax refund                            700\n",
                "       Interest Income (Exempt/Taxable)       1000        2400\n",
                "       Taxable Dividend Income                            1100\n",
                "       Social Security (Total/Taxable)        6000        3000\n",
                "               TOTAL of UNEARNED income                             7200\n",
                "               TOTAL INCOME (taxable gross)                        68200"});
    ExpectRows(ScreenOf("ADJUSTMENTS SUMMARY"),
               {"       TOTAL INCOME (taxable gross)                                68200\n",
                "       One-half of self-employment tax                     636\n",
                "       Keogh plan & self-employed SEP                     1000\n",
                "       Other: health ins, Penalty, Alimony paid            500\n",
                "               TOTAL ADJUSTMENTS                                    2136\n",
                "               ADJUSTED GROSS INCOME (AGI)                         66064"});
}

TEST_F(FullInterview, MarriedCoupleThroughMenuQToTheTaxSummary) {
    Play(kStartUp);
    Play(kMarriedCouple);
    RunToMenu();
    ExpectMarriedCoupleTax(Rec());
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Taxpyr Age: 45   Dependent: No    Blind: No    File Status: MJ\n"
                "       Spouse Age: 44   Dependent: No    Blind: No\n"
                "       Dependents:  1   Exemptions:  3\n",
                "       W-2 Income    50000   Unreport Tips    2000   Self-emp In    9000\n"
                "       Tx Exmt Int    1000   Earned Inc      61000   Unearned In    7200\n"
                "       Total Inc     68200   Total Adjust     2136   AGI           66064\n",
                "       Std Deduct     6200   Item Deduct         0   Deduction      6200\n"
                "       Exemption      7050   Taxable Inc     52814   Regular Tax    9991\n"
                "       Tip SSec Tx     130   Self-emp Tax     1272   Credits           0\n",
                "       TOTAL TAX     11393   PAYMENTS         9000   TAX DUE        2393\n",
                "       Estimated Quarterly Payments (1/15, 4/15, 6/15, 9/15):     598.17\n"
                "       Withholding Monthly:       199.39   Withholding Weekly:     46.01\n"
                "       Withholding Semi-monthly:   99.69   Withholding Biweekly:   92.03"});
}

TEST_F(FullInterview, AnotherRunOfMenuQAsksTheAmountsAgainAndNothingSettled) {
    Play(kStartUp);
    Play(kMarriedCouple);
    RunToMenu();
    // Enter everywhere: the filing status, the ages, blindness and
    // dependency are settled and not asked again; the totals are rebuilt
    // from the answers, not added to the old ones.
    Play({
        {kMenu, "Q"},
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
        {"JOB NUMBER 2:", "\r"},
        {"JOB NUMBER 3:", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
        {"UNDER $20 in any month", "\r"},
        {"TAXPAYER Social Security Tax on Tips: 130.05", "\r"},
        {"TAXPAYER'S EARNED INCOME - CHURCH EMPLOYEES:", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
        {"SPOUSE'S EARNED INCOME - WAGES", "\r"},
        {"JOB NUMBER 2:", "\r"},
        {"SPOUSE'S EARNED INCOME - TIPS:", "\r"},
        {"SPOUSE'S EARNED INCOME - CHURCH EMPLOYEES:", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"Enter total expenses from BUSINESS NUMBER 1", "\r"},
        {"Is this Statutory Employee Income?", "\r"},
        {"BUSINESS NUMBER 2:", "\r"},
        {"SELF-EMPLOYMENT TAX SUMMARY - SPOUSE", "\r"},
        {"SPOUSE'S EARNED INCOME - ALIMONY:", "\r"},
    });
    Play(NoCareBenefits(), QuietUnearnedIncome("\r", "\r", "less than $98250, you may qualify"));
    Play({
        {"Social Security & RR Benefits?", "\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", "\r"},
        {"NET OPERATING LOSS?", "\r"},
        {"Enter State and Local tax refund:", "\r"},
        {"Schedule A (line 26):", "\r"},
        {"Taxable Amount of State Tax Refund: 700.00", "\r"},
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    });
    Play(kSettledEstimatorStart, QuietEstimatorEnd());
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.earnedIncome, 61000);
    EXPECT_DOUBLE_EQ(r.totalIncome, 68200);
    EXPECT_NEAR(r.adjustedGrossIncome, kAgi, 1e-9);
    ExpectMarriedCoupleTax(r);
}

TEST_F(FullInterview, MenuTShowsTheSummaryAloneOnceTheChainHasRun) {
    Play(kStartUp);
    Play(kMarriedCouple);
    RunToMenu();
    ASSERT_EQ(Rec().incomeSectionState, 1);
    // Joint, 68200 of income, over the 12300 limit: required.
    ASSERT_EQ(Rec().filingRequirement, 1);
    Play({
        {kMenu, "T"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();
    ExpectMarriedCoupleTax(Rec());
    ExpectRows(ScreenOf(kTaxSummary), {"       TOTAL TAX     11393   PAYMENTS         9000   TAX DUE        2393\n"});

    // With the requirement undetermined T runs the chain once: the filing
    // status and the income are complete, so only the requirement's
    // verdict and the estimator stop.
    Rec().filingRequirement = -1;
    Play({{kMenu, "T"}}, kSettledEstimatorStart, QuietEstimatorEnd());
    RunToMenu();
    ExpectMarriedCoupleTax(Rec());
}

// Two identification lines for the foot of each printed page.
void ConfigureTwoIdentificationLines(const std::string& configHome) {
    OutputConfig config;
    std::strcpy(config.idLines[0], "Fiscalio Tax Service");
    std::strcpy(config.idLines[1], "Springfield");
    config.idLineLength[0] = 20;
    config.idLineLength[1] = 11;
    config.idLineCount = 2;
    WriteBytes(configHome + "/fiscalio/FISCALIO.CFG", ConfigToBytes(config));
}

TEST_F(FullInterview, MenuPWalksToTheSummariesAndTheMenuClosesThePrintedPage) {
    ConfigureTwoIdentificationLines(Folder() + "/config");
    Play(kStartUp);
    Play(kMarriedCouple);
    Play({
        {kMenu, "P"},
        // Nothing is asked: only the summaries stop, each at its print
        // offer. Two are printed.
        {"SELF-EMPLOYMENT TAX SUMMARY - SPOUSE", "\r"},
        {"TOTAL INCOME SUMMARY", "Y"},
        {"ADJUSTMENTS SUMMARY", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {kTaxSummary, "Y"},
        {kRates, "\r"},
    });
    RunToMenu();
    ExpectMarriedCoupleTax(Rec());
    EXPECT_NEAR(Rec().adjustedGrossIncome, kAgi, 1e-9);

    // One page: the header (no form feed before the first page), each
    // summary between rules. The income summary takes 24 lines and the tax
    // summary 23: 1 + 24 + 3 + 3 = 31, then 31 + 23 + 3 = 57 of 66 lines.
    // Back at the menu the page is closed: 66 - 57 = 9 lines of room, the
    // last two for the identification lines, then a form feed.
    const std::string rule = "\r\n       " + std::string(65, '_') + "\r\n\n";
    const std::string& out = printer.output;
    const std::string header = "\r       Fiscalio (tm) 1993 " + std::string(34, ' ') + "FISCALIO.DAT";
    EXPECT_TRUE(out.starts_with(header + rule + "\r\n\n       TOTAL INCOME SUMMARY")) << out;
    const size_t income = out.find("TOTAL INCOME SUMMARY");
    const size_t tax = out.find("\r\n\n       TAX SUMMARY\r\n");
    EXPECT_LT(income, tax);
    EXPECT_NE(out.find("               TOTAL INCOME (taxable gross)                        68200" + rule +
                       "\r\n\n       TAX SUMMARY\r\n"),
              std::string::npos);
    std::string footer;
    for (int i = 0; i < 8; ++i) footer += "\r\n";
    footer += "Fiscalio Tax Service\r\nSpringfield\f";
    EXPECT_TRUE(out.ends_with("Withholding Biweekly:   92.03" + rule + footer)) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 1);
    EXPECT_EQ(State().printLineCount, 0);
}

TEST_F(FullInterview, MarriedFilingSeparatelyReviewPassesWithTheSpouseStatusKept) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kSeparateStatus);
    // One job and nothing else.
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments);
    // Filing requirement: nobody's dependent, over the separate limit.
    Play(FilingRequired());
    // Estimator: both under 65 and not blind; the spouse had no income,
    // files no return and is nobody's dependent.
    Play(kNoItemizing, SpousesAges("50\r", "48\r"));
    Play({
        {"How many dependents can you claim?", "\r"},
        {"Did your spouse have any income?", "N"},
        {"Is your spouse filing a return?", "N"},
        {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
    });
    Play(QuietEstimatorEnd({.payments = "6500\r"}));
    Play({
        // The spouse's status, asked by the estimator, stays with a
        // separate return: the review asks nothing and stops only at
        // the summaries.
        {kMenu, "P"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    });
    Play({
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
    RunToMenu();

    // By hand, married filing separately: 40000 - 3100 standard deduction
    // - 2 x 2350 (taxpayer and spouse) = 32200 taxable; 18450 x 15% =
    // 2767.50 and 13750 x 28% = 3850: 6617.50 of tax; 6500 paid.
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 3);
    EXPECT_DOUBLE_EQ(r.standardDeduction, 3100);
    EXPECT_EQ(r.exemptionCount, 2);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 32200);
    EXPECT_DOUBLE_EQ(r.totalTax, 6617.5);
    ExpectRows(ScreenOf(kTaxSummary),
               {"       Taxpyr Age: 50   Dependent: No    Blind: No    File Status: MS\n"
                "       Spouse Age: 48   Dependent: No    Blind: No\n",
                "       TOTAL TAX      6618   PAYMENTS         6500   TAX DUE         118\n"});
}

TEST_F(FullInterview, BAtTheEstimatorsFirstQuestionGoesBackToTheQuestionBeforeTheVerdict) {
    Play(kStartUp);
    Play(kHouseholdIncome);
    Play({
        // 'B' at the estimator's first question: the filing verdict stood
        // before it, so back to the question that decided the verdict, and
        // on again from there. Back further, one screen at a time, into
        // the income's last summary, and from it the income interview again.
        {"Do you want to itemize deductions?", "B"},
        {"Taxpayer blind at end of tax year?", "N"},
        {"FILING REQUIRED", "\r"},
        {"Do you want to itemize deductions?", "B"},
        {"Taxpayer blind at end of tax year?", "B"},
        {"Taxpayer age at end of tax year", "B"},
        {"ADJUSTMENTS SUMMARY", "B"},
        {"TAXPAYER'S EARNED INCOME - WAGES", kEsc},
    });
    RunToMenu();
    EXPECT_NE(ScreenOf("TAXPAYER'S EARNED INCOME - WAGES").find("Amount? > 52000.00"), std::string::npos);
    // Backing up out of the test left its facts as they were.
    EXPECT_EQ(Rec().age65[0], 1);
    EXPECT_EQ(Rec().blind[0], 0);
    EXPECT_EQ(Rec().filingStatus, 4);
}

TEST_F(FullInterview, BAtTheFirstQuestionOfMenuQReturnsToTheMenu) {
    Play(kStartUp);
    Play({
        {kMenu, "Q"},
        {"Married?", "B"},
        {kMenu, "Q"},
        {"Married?", "N"},
        {"Widow(er)?", "B"},
        {"Married?", "B"},
    });
    RunToMenu();
    EXPECT_EQ(Rec().filingStatus, -1);
}

TEST_F(FullInterview, AWidowerFoundSingleOnTheConflictIsTaxedAsSingle) {
    Play(kStartUp);
    Play({
        {kMenu, "Q"},
        // Filing status: a widow(er) whose spouse died in 1991 or 1992,
        // entitled to a joint return then, keeping up a home for a
        // dependent child.
        {"Married?", "N"},
        {"Widow(er)?", "Y"},
        {"Spouse died in current tax year?", "N"},
        {"Spouse died within prior two tax years?", "Y"},
        {"Entitled to file a joint return for year of death?", "Y"},
        {"Taxpayer's DEPENDENT", "Y"},
        {"paid over half home maintenance", "Y"},
        {"QUALIFYING WIDOW(ER) - check BOX 5", "\r"},
        // One job; a widow(er) has a spouse section, left empty.
        {"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"},
    });
    Play(QuietEarnedIncome("TAXPAYER"));
    Play({
        {"SPOUSE'S EARNED INCOME - WAGES", "\r"},
        {"SPOUSE'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"SPOUSE'S EARNED INCOME - ALIMONY:", "\r"},
    });
    Play(NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments);
    // Filing requirement: 50 and not blind, over the limit.
    Play(FilingRequired("50\r", /*dependent=*/{}));
    Play({
        // Estimator: the deduction is taken for the widow(er) first.
        {"Do you want to itemize deductions?", "\r"},
        {"Can TAXPAYER be claimed as a dependent by someone else?", "N"},
        // No dependents: the conflict, and the filing status again. The
        // child was not at home after all: the head of household test
        // fails and the taxpayer is single.
        {"How many dependents can you claim?", "\r"},
        {"conflicts with Qualifying Widow(er) status", "\r"},
        {"Married?", "\r"},
        {"Widow(er)?", "\r"},
        {"Spouse died in current tax year?", "\r"},
        {"Spouse died within prior two tax years?", "\r"},
        {"Entitled to file a joint return for year of death?", "\r"},
        {"Taxpayer's DEPENDENT", "N"},
        {"Did you pay more than half the cost of maintaining your home", "\r"},
        {"dependent father or mother", "\r"},
        {"SINGLE - check BOX 1", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();

    // By hand, single: 40000 - 3700 - 2350 = 33950 taxable (not the
    // widow(er)'s 6200 of deduction); 22100 x 15% = 3315 and 11850 x 28%
    // = 3318: 6633.
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, 1);
    EXPECT_DOUBLE_EQ(r.standardDeduction, 3700);
    EXPECT_DOUBLE_EQ(r.deduction, 3700);
    EXPECT_DOUBLE_EQ(r.exemptionAmount, 2350);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 33950);
    EXPECT_DOUBLE_EQ(r.totalTax, 6633);
    ExpectRows(ScreenOf(kTaxSummary), {"File Status: S\n",
                                       "       Std Deduct     3700   Item Deduct         0   Deduction      3700\n"});
    // The income was gathered for a widow(er): the next full interview
    // gathers it again for the single return.
    EXPECT_EQ(r.incomeSectionState, -1);
}

}  // namespace
}  // namespace full_interview_test

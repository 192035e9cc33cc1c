// The income interview driver through the scripted console: its order of
// questions, back-up targets, the spouse section, the pension list, Esc,
// review, the completion state and both summaries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "income/income_interview.h"
#include "session.h"
#include "shell/menu.h"
#include "shell/prompts.h"

namespace income_interview_test {
namespace {

class IncomeInterview : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh(1);
    }
    // A new return of the given filing status, as the menu hands it over.
    void Fresh(int status) {
        NewReturn();
        Rec().filingStatus = static_cast<std::int16_t>(status);
        State().NavKey = ' ';
        Con().Clear();
    }
    // Runs the interview until it asks for a key the script does not have.
    void RunUntilWaiting() { EXPECT_THROW(RunIncomeInterview(), ScriptExhausted); }
};

// Taxpayer's wages of 30000 and nothing else up to the interest.
constexpr char kWagesOnly[] = "30000\r" "\r" "\r" "\r" "\r" "\r";
// No dependent care benefits, interest, dividends, capital gains or Form
// 4797 gains.
constexpr char kNoInvestments[] = "\r" "\r\r\r" "\r" "\r";
// No supplemental income, social security, gambling, other income,
// operating loss, refund, adjustments or IRAs.
constexpr char kNothingAfterPensions[] = "\r" "\r\r\r\r" "\r" "\r\r" "\r";

TEST_F(IncomeInterview, BackUpFromEveryStep) {
    // A single filer whose answers reach every question of the driver.
    struct Stop {
        const char* keys;   // the answer given at this stop
        const char* shows;  // a text that shows the stop is on screen
    };
    const Stop stops[] = {
        {"20000\r", "JOB NUMBER 1:"},                                // 0
        {"\r", "JOB NUMBER 2:"},                                     // 1
        {"\r", "TIP INCOME?"},                                       // 2
        {"\r", "CHURCH EMPLOYEE INCOME?"},                           // 3
        {"\r", "BUSINESS NUMBER 1:"},                                // 4
        {"\r", "ALIMONY Received"},                                  // 5
        {"\r", "EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS"},         // 6
        {"\r", "NONTAXABLE EARNED INCOME FOR EIC TEST:"},            // 7
        {"100\r", "Total TAXABLE interest income"},                  // 8
        {"\r", "Tax EXEMPT interest income?"},                       // 9
        {"\r", "TAXABLE dividend income?"},                          // 10
        {"1000\r", "Enter total FACE value"},                        // 11
        {"800\r", "Enter total qualified expenses paid"},            // 12
        {"\r", "nontaxable educational benefits"},                   // 13
        {"900\r", "Enter total proceeds"},                           // 14
        {"\r", "capital gain distributions"},                        // 15
        {"\r", "Form 4797 Sales of Business Property"},              // 16
        {"\r", "Enter total for Pension NUMBER 1:"},                 // 17
        {"\r", "Do you have any Rental Real Estate"},                // 18
        {"\r", "Social Security & RR Benefits?"},                    // 19
        {"\r", "GAMBLING WINNINGS?"},                                // 20
        {"\r", "OTHER INCOME?"},                                     // 21
        {"\r", "NET OPERATING LOSS?"},                               // 22
        {"300\r", "Enter State and Local tax refund:"},              // 23
        {"5000\r", "Schedule A (line 26):"},                         // 24
        {"40\r", "TAXPAYER age at end of tax year"},                 // 25
        {"N", "TAXPAYER blind at end of tax year?"},                 // 26
        {"\r", "Taxable Amount of State Tax Refund: 300.00"},        // 27
        {"\r", "Keogh retirement plan"},                             // 28
        {"\r", "Other adjustments to income?"},                      // 29
        {"\r", "Do you have any IRAs??"},                            // 30
        {"\r", "TOTAL INCOME SUMMARY"},                              // 31
        {"\r", "ADJUSTMENTS SUMMARY"},                               // 32
    };
    const int count = static_cast<int>(std::size(stops));
    // B at stop `at` shows stop `target` next.
    const struct {
        int at, target;
    } backUps[] = {
        {0, 0},   {1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 7},   {9, 8},
        {10, 9},  {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 8},  {16, 15}, {17, 16}, {18, 17}, {19, 18},
        {20, 19}, {21, 20}, {22, 21}, {23, 22}, {24, 23}, {25, 24}, {26, 25}, {27, 24}, {28, 23}, {29, 28},
        {30, 29}, {31, 30}, {32, 0},
    };
    // The whole walk first: every stop in its order, then the end.
    std::string all;
    for (const Stop& stop : stops) all += stop.keys;
    Type(all);
    RunIncomeInterview();
    EXPECT_EQ(Rec().incomeSectionState, 1);
    EXPECT_EQ(keys.Remaining(), 0u);

    for (const auto& b : backUps) {
        SCOPED_TRACE(std::string("B at ") + stops[b.at].shows);
        Fresh(1);
        std::string script;
        for (int i = 0; i < b.at; ++i) script += stops[i].keys;
        Type(script + "B");
        RunUntilWaiting();
        const std::string screen = ScreenText();
        const size_t shown = screen.rfind(stops[b.target].shows);
        ASSERT_NE(shown, std::string::npos);
        // Shown anew: after anything left of the stop where B was typed.
        if (b.at != b.target) {
            const size_t left = screen.rfind(stops[b.at].shows);
            if (left != std::string::npos) {
                EXPECT_GT(shown, left);
            }
        }
        if (b.at + 1 < count) {
            EXPECT_FALSE(OnScreen(stops[b.at + 1].shows));
        }
        EXPECT_EQ(Rec().incomeSectionState, -1);
    }
}

TEST_F(IncomeInterview, TheSpouseSectionBelongsToJointReturnsAndQualifyingWidowers) {
    for (int status = 1; status <= 5; ++status) {
        SCOPED_TRACE("filing status " + std::to_string(status));
        Fresh(status);
        TaxReturn& r = Rec();
        // Figures of a spouse from an earlier filing status.
        r.wagesByJob[1][0] = 20000;
        r.wagesTotal[1] = r.personEarnedIncome[1] = 20000;
        r.churchWages[1] = r.unreportedTips[1] = r.tipsUnder20[1] = 100;
        r.tipsSubjectToSocialSecurity[1] = r.tipSocialSecurityTax[1] = 100;
        r.selfEmploymentIncome[1] = r.selfEmploymentTax[1] = r.alimonyReceived[1] = 100;
        r.iraContribution[1] = r.iraDistributions[1] = r.taxableIraDistributions[1] = 100;
        r.iraDeduction[1] = r.iraWithholding[1] = r.studentDisabledIncome[1] = r.disabilityIncome[1] = 100;
        r.blind[1] = r.age65[1] = r.notDependent[1] = r.disabled[1] = 1;
        const bool spouse = status == 2 || status == 5;
        Type(std::string(kWagesOnly) + (spouse ? "" : "\r"));
        RunUntilWaiting();
        EXPECT_EQ(OnScreen(" SPOUSE'S EARNED INCOME - WAGES"), spouse);
        if (spouse) {
            EXPECT_TRUE(OnScreen("Amount? > 20000.00"));
            EXPECT_DOUBLE_EQ(r.wagesTotal[1], 20000);
            continue;
        }
        EXPECT_TRUE(OnScreen(" INTEREST & DIVIDENDS - UNEARNED INCOME (Schedule B):"));
        const double cleared[] = {r.personEarnedIncome[1], r.wagesTotal[1], r.churchWages[1], r.unreportedTips[1],
                                  r.tipsUnder20[1], r.tipsSubjectToSocialSecurity[1], r.tipSocialSecurityTax[1],
                                  r.selfEmploymentIncome[1], r.selfEmploymentTax[1], r.alimonyReceived[1],
                                  r.iraContribution[1], r.iraDistributions[1], r.taxableIraDistributions[1],
                                  r.iraDeduction[1], r.iraWithholding[1], r.studentDisabledIncome[1],
                                  r.disabilityIncome[1]};
        for (double value : cleared) EXPECT_DOUBLE_EQ(value, 0);
        // A separate return still asks the spouse's status, and keeps it.
        const int kept = status == 3 ? 1 : -1;
        EXPECT_EQ(r.blind[1], kept);
        EXPECT_EQ(r.age65[1], kept);
        EXPECT_EQ(r.notDependent[1], kept);
        EXPECT_EQ(r.disabled[1], kept);
        EXPECT_DOUBLE_EQ(r.earnedIncome, 30000);
        // The spouse's own answers stay for a later joint return.
        EXPECT_DOUBLE_EQ(r.wagesByJob[1][0], 20000);
    }
}

TEST_F(IncomeInterview, AMarriedCoupleReachesTheEstimatorWithItsIncomeAndAdjustments) {
    Fresh(2);
    Type("30000\r12000\r\r"        // taxpayer's two jobs
         "1000\r200\r\r"           // tips, the part under $20, the tip tax pause
         "\r20000\r8000\rN\r"      // no church wages; a business; no second
         "\r"                      // the SE tax summary
         "\r"                      // no alimony
         "25000\r\r"               // the spouse's job
         "\r\r\r\r"                // nor tips, church wages, business, alimony
         "\r"                      // no dependent care benefits
         "1500\r2000\r800\r"       // interest, tax-exempt interest, dividends
         "\r"                      // no EE bonds
         "\r\r\r"                  // no capital gains, Form 4797, no pension
         "\r"                      // no supplemental income
         "12000\r\r\r\r"           // social security; no other income
         "700\r9000\r"             // state refund, 1992 itemized deductions
         "66\rN60\rN\r"            // ages and blindness; the taxable refund
         "\r500\r"                 // adjustments
         "\r"                      // no IRAs
         "YY");                    // both summaries printed
    const double totalIncome = RunIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);

    const TaxReturn& r = Rec();
    const double seTax = 12000 * 0.9235 * 0.153;  // 1695.55
    EXPECT_DOUBLE_EQ(r.wagesTotal[0], 42000);
    EXPECT_DOUBLE_EQ(r.tipsSubjectToSocialSecurity[0], 800);
    EXPECT_NEAR(r.tipSocialSecurityTax[0], 61.20, 1e-9);
    EXPECT_NEAR(r.selfEmploymentTax[0], seTax, 1e-9);
    EXPECT_DOUBLE_EQ(r.personEarnedIncome[0], 55000);
    EXPECT_DOUBLE_EQ(r.personEarnedIncome[1], 25000);
    EXPECT_DOUBLE_EQ(r.earnedIncome, 80000);
    EXPECT_DOUBLE_EQ(r.taxableStateRefund, 700);
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 6000);
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 1500 + 800 + 700 + 6000);
    EXPECT_DOUBLE_EQ(r.totalIncome, 89000);
    EXPECT_DOUBLE_EQ(totalIncome, 89000);
    EXPECT_NEAR(r.totalAdjustments, seTax / 2 + 500, 1e-9);
    EXPECT_NEAR(r.adjustedGrossIncome, 89000 - seTax / 2 - 500, 1e-9);
    EXPECT_EQ(r.age65[0], 1);
    EXPECT_EQ(r.age65[1], 0);
    EXPECT_EQ(r.incomeSectionState, 1);

    EXPECT_NE(printer.output.find(
                  "\r\n\n       TOTAL INCOME SUMMARY                            TAXABLE    TOTALS\r\n\n"
                  "       W2 Wages                                          67000\r\n"
                  "       Church Wages                                          0\r\n"
                  "       Tips not reported to employer                      1000\r\n"
                  "       Taxable Employer-Provided Benefits                    0\r\n"
                  "       Self Employment                                   12000\r\n"
                  "       Alimony received                                      0\r\n"
                  "               Total of EARNED income                              80000\r\n\n"
                  "       State & Local tax refund                            700\r\n"
                  "       Interest Income (Exempt/Taxable)       2000        1500\r\n"
                  "       Taxable Dividend Income                             800\r\n"
                  "       Capital Gain or Loss                                  0\r\n"
                  "       Other Gains or Losses (Form 4797)                     0\r\n"
                  "       IRA Withdrawals (Total/Taxable)           0           0\r\n"
                  "       Pension & Annuity (Total/Taxable)         0           0\r\n"
                  "       Supplemental Income & Loss (Sched E)                  0\r\n"
                  "       Social Security (Total/Taxable)       12000        6000\r\n"
                  "       Other income (gambling, misc..)                       0\r\n"
                  "               TOTAL of UNEARNED income                             9000\r\n\n"
                  "               TOTAL INCOME (taxable gross)                        89000"
                  "\r\n       ____"),
              std::string::npos);
    EXPECT_NE(printer.output.find(
                  "\r\n\n       ADJUSTMENTS SUMMARY                           DEDUCTION    TOTALS\r\n\n"
                  "       TOTAL INCOME (taxable gross)                                89000\r\n\n"
                  "       Taxpayer IRA Deduction                                0\r\n"
                  "       Spouse IRA Deduction                                  0\r\n"
                  "       One-half of self-employment tax                     848\r\n"
                  "       Keogh plan & self-employed SEP                        0\r\n"
                  "       Other: health ins, Penalty, Alimony paid            500\r\n\n"
                  "               TOTAL ADJUSTMENTS                                    1348\r\n\n"
                  "               ADJUSTED GROSS INCOME (AGI)                         87652"
                  "\r\n       ____"),
              std::string::npos);
}

TEST_F(IncomeInterview, TheIncomeSummaryOnTheScreen) {
    Type(std::string(kWagesOnly) + "\r250\r\r\r" "\r" "\r" "\r" "1500\r100\r1200\r\r" + kNothingAfterPensions);
    RunUntilWaiting();
    // Its 24 lines and the print prompt after them scroll the screen by one.
    EXPECT_EQ(Row(2), "       TOTAL INCOME SUMMARY                            TAXABLE    TOTALS");
    EXPECT_EQ(Row(4), "       W2 Wages                                          30000");
    EXPECT_EQ(Row(10), "               Total of EARNED income                              30000");
    EXPECT_EQ(Row(13), "       Interest Income (Exempt/Taxable)          0         250");
    EXPECT_EQ(Row(18), "       Pension & Annuity (Total/Taxable)      1500        1200");
    EXPECT_EQ(Row(22), "               TOTAL of UNEARNED income                             1450");
    EXPECT_EQ(Row(24).substr(0, 72), "               TOTAL INCOME (taxable gross)                        31450");
}

TEST_F(IncomeInterview, ThePensionListEndsAtZeroOrAfterFive) {
    const double taxable[5] = {100, 200, 300, 400, 500};
    struct Case {
        const char* name;
        const char* pensions;
        double total, taxable;
        double fifth;  // pension 5 afterwards
    };
    const Case cases[] = {
        {"0 at the first pension", "0\r", 0, 0, 9999},
        // No cost in the plan: each pension is taxable in full.
        {"0 at the third", "1000\r\r2000\r\r0\r", 3000, 3000, 9999},
        {"five without a sixth question", "1000\r\r2000\r\r3000\r\r4000\r\r5000\r\r", 15000, 15000, 5000},
        {"B takes the pension before off again", "1000\r\r2000\r\rBB1500\r\r0\r", 1500, 1500, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(1);
        for (int i = 0; i < 5; ++i) {
            Rec().pensionTaxableAmount[i] = taxable[i];
            Rec().pensionAmount[i] = 9999;  // stored from an earlier year
        }
        // Every pension of this run is typed; the first later question is
        // the supplemental income.
        Type(std::string(kWagesOnly) + kNoInvestments + c.pensions);
        RunUntilWaiting();
        EXPECT_TRUE(OnScreen("Do you have any Rental Real Estate"));
        EXPECT_DOUBLE_EQ(Rec().taxablePensions, c.taxable);
        // Pensions after the end keep their amounts but do not count.
        EXPECT_DOUBLE_EQ(Rec().pensionAmount[4], c.fifth);
        Fresh(1);
        for (int i = 0; i < 5; ++i) Rec().pensionTaxableAmount[i] = taxable[i];
        Type(std::string(kWagesOnly) + kNoInvestments + c.pensions + kNothingAfterPensions);
        RunUntilWaiting();
        char line[81];
        std::snprintf(line, sizeof line, "       Pension & Annuity (Total/Taxable)  %8.0f    %8.0f", c.total, c.taxable);
        EXPECT_TRUE(OnScreen(line));
    }
}

TEST_F(IncomeInterview, EscAtTheTaxpayersTipsLeavesAtThePensionsIncomplete) {
    Fresh(2);
    TaxReturn& r = Rec();
    r.wagesByJob[1][0] = 20000;
    r.wagesTotal[1] = 20000;
    r.totalIncome = 4321;
    Type("30000\r\r" + std::string(kEsc));
    EXPECT_DOUBLE_EQ(RunIncomeInterview(), 4321);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(r.incomeSectionState, -1);
    EXPECT_TRUE(Escaped());
    // The spouse's wages were not walked; the total is rebuilt next time.
    EXPECT_DOUBLE_EQ(r.wagesTotal[1], 0);
    EXPECT_DOUBLE_EQ(r.wagesByJob[1][0], 20000);
    EXPECT_TRUE(OnScreen("PENSIONS & ANNUITIES"));
}

TEST_F(IncomeInterview, EscAfterThePensionsEndsAfterTheIraSectionWithTheTotalsFormed) {
    // Interest 100, then nothing up to Esc at the Keogh deduction.
    Type(std::string(kWagesOnly) + "\r100\r\r\r" "\r" "\r" "\r" "\r\r\r\r" "\r" + kEsc);
    RunIncomeInterview();
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.incomeSectionState, -1);
    EXPECT_DOUBLE_EQ(r.totalIncome, 30100);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 30100);
    EXPECT_FALSE(OnScreen("TOTAL INCOME SUMMARY"));
}

TEST_F(IncomeInterview, EscAtTheIncomeSummaryPassesTheAdjustmentsSummary) {
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" + kNothingAfterPensions + kEsc);
    RunIncomeInterview();
    EXPECT_EQ(Rec().incomeSectionState, -1);
    EXPECT_DOUBLE_EQ(Rec().adjustedGrossIncome, 30000);
    EXPECT_TRUE(OnScreen("TOTAL INCOME SUMMARY"));
    EXPECT_FALSE(OnScreen("ADJUSTMENTS SUMMARY"));
}

TEST_F(IncomeInterview, EscAtTheAgeCountsNoUnknownItemsInTheRefund) {
    // Single, 1992 itemized deductions 5000 against 3600: 1400 of the 2000
    // refund is taxable. Counting the unknown flags as -1 each would have
    // lowered the standard deduction and taxed all 2000.
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" "\r" "\r\r\r\r" "2000\r5000\r" + kEsc);
    RunIncomeInterview();
    EXPECT_EQ(Rec().age65[0], -1);
    EXPECT_DOUBLE_EQ(Rec().taxableStateRefund, 1400);
    EXPECT_DOUBLE_EQ(Rec().totalIncome, 31400);
}

TEST_F(IncomeInterview, NoInterestMeansNoBondQuestionsAndNoOldExclusion) {
    TaxReturn& r = Rec();
    r.eeBondFaceValue = 8000;
    r.eeBondProceeds = 6000;
    r.eeBondQualifiedExpenses = 3000;
    r.eeBondExclusion = 1000;
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" + kNothingAfterPensions + "\r\r");
    RunIncomeInterview();
    EXPECT_FALSE(OnScreen("SERIES EE"));
    EXPECT_DOUBLE_EQ(r.eeBondExclusion, 0);
    EXPECT_DOUBLE_EQ(r.unearnedIncome, 0);
    EXPECT_DOUBLE_EQ(r.totalIncome, 30000);
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(IncomeInterview, TheBondQuestionsShowThePhaseOutEndOfTheStatus) {
    const struct {
        int status;
        const char* end;
    } cases[] = {{1, "$60500"}, {2, "$98250"}, {4, "$60500"}, {5, "$60500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Fresh(c.status);
        const bool spouse = c.status == 2 || c.status == 5;
        Type(std::string(kWagesOnly) + (spouse ? "\r\r\r\r\r" : "") + "\r100\r\r\r");
        RunUntilWaiting();
        EXPECT_TRUE(OnScreen(std::string("less than ") + c.end + ", you may qualify"));
        EXPECT_TRUE(OnScreen(" Enter total FACE value of all qualifying bonds cashed in 1993"));
    }
    // Married filing separately is never asked.
    Fresh(3);
    Type(std::string(kWagesOnly) + "\r100\r\r\r");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("capital gain distributions"));
}

TEST_F(IncomeInterview, MarriedFilingSeparatelyIsAskedWhetherTheSpousesLivedTogether) {
    Fresh(3);
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" "\r" "10000\r\r\r\r" "\r" "\r\r" "Y" "\r");
    RunUntilWaiting();  // at the income summary
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerLivedWithSpouse, 'Y');
    // Base amount 0: half of 5000 + 30000, capped at half the benefits.
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 5000);
    EXPECT_DOUBLE_EQ(r.totalIncome, 35000);
    EXPECT_TRUE(OnScreen("TOTAL INCOME SUMMARY"));

    // B at the question goes back to the adjustments' screen, at its last
    // question.
    Fresh(3);
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" "\r" "10000\r\r\r\r" "\r" "\r\r" "B");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen("Keogh retirement plan"));
    EXPECT_TRUE(OnScreen("Other adjustments"));
    EXPECT_FALSE(OnScreen("Did you live with your spouse"));
}

TEST_F(IncomeInterview, ACompletedSectionIsNotAskedAgainButAReviewRebuildsIt) {
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" + kNothingAfterPensions + "\r\r");
    RunIncomeInterview();
    EXPECT_EQ(Rec().incomeSectionState, 1);
    EXPECT_NE(State().NavKey, 'B');

    // Done: the section returns at once.
    Rec().wagesByJob[0][0] = 40000;
    EXPECT_DOUBLE_EQ(RunIncomeInterview(), 30000);
    EXPECT_DOUBLE_EQ(Rec().earnedIncome, 30000);

    // Review/Print mode runs it anyway, stopping only at the two summaries.
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    Type("\r\r");
    EXPECT_DOUBLE_EQ(RunIncomeInterview(), 40000);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().earnedIncome, 40000);
    EXPECT_EQ(Rec().incomeSectionState, 1);
}

TEST_F(IncomeInterview, BAtTheAdjustmentsSummaryRunsTheWholeInterviewAgain) {
    const std::string single = std::string(kWagesOnly) + kNoInvestments + "\r" + kNothingAfterPensions + "\r";
    Type(single + "B" + "35000\r" + single.substr(6) + "\r");
    RunIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().totalIncome, 35000);
    EXPECT_EQ(Rec().incomeSectionState, 1);
}

TEST_F(IncomeInterview, BackingOutOfAFirstJobPassedOverInHyperSpeedDoesNotLoop) {
    // Wages 0 are passed over in HyperSpeed; B at the tips goes back to
    // them and, finding nothing to show before, comes forward again. (Were
    // the 'B' kept, the first job would pass it back for ever: this test
    // would hang.)
    Rec().unreportedTips[0] = 500;
    State().hyperSpeed = 1;
    Type("B" + std::string(kEsc));
    RunIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().incomeSectionState, -1);
}

TEST_F(IncomeInterview, ANontaxableEarnedIncomeQuestionBelowTheCreditLimit) {
    Type("20000\r\r\r\r\r\r" "\r" "750\r");
    RunUntilWaiting();
    EXPECT_DOUBLE_EQ(Rec().nontaxableEarnedIncome, 750);
    EXPECT_TRUE(OnScreen(" INTEREST & DIVIDENDS"));
    // Not at the limit itself.
    Fresh(1);
    Type("23050\r\r\r\r\r\r" "\r");
    RunUntilWaiting();
    EXPECT_TRUE(OnScreen(" INTEREST & DIVIDENDS"));
}

TEST_F(IncomeInterview, ANewFilingStatusAfterMenuHRebuildsTheIncome) {
    // A joint return with the spouse's wages, completed.
    Fresh(2);
    Type(std::string(kWagesOnly) + "20000\r\r\r\r\r\r" + kNoInvestments + "\r" + kNothingAfterPensions + "\r\r");
    RunIncomeInterview();
    ASSERT_EQ(Rec().incomeSectionState, 1);
    ASSERT_DOUBLE_EQ(Rec().totalIncome, 50000);

    // Menu H: unmarried, home cost, a dependent child at home; the verdict
    // is against the joint status, which is to be found again.
    Type("HYYY\r");
    EXPECT_THROW(MainMenu(), ScriptExhausted);  // back at the menu
    EXPECT_EQ(Rec().filingStatus, -1);

    // Menu T finds the status (single now) and, as single takes the income
    // without a spouse's section, the income again: the former spouse's
    // wages are dropped.
    State().NavKey = ' ';
    Type("T" "NN" "NN\r");
    Type(std::string(kWagesOnly) + kNoInvestments + "\r" + kNothingAfterPensions + "\r\r");
    EXPECT_THROW(MainMenu(), ScriptExhausted);  // past the income
    EXPECT_EQ(Rec().filingStatus, 1);
    EXPECT_DOUBLE_EQ(Rec().totalIncome, 30000);
    EXPECT_DOUBLE_EQ(Rec().wagesTotal[1], 0);
    EXPECT_EQ(Rec().incomeSectionState, 1);
}

}  // namespace
}  // namespace income_interview_test

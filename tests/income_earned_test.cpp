// Earned income: the tip tax and SE tax arithmetic, and the wage, tip and
// self-employment interviews of one person.
#include <gtest/gtest.h>

#include "income/earned_income.h"
#include "session.h"
#include "shell/prompts.h"

namespace income_earned_test {
namespace {

// The social security wage base is 57600 and the medicare base 135000, as the cases show: 57000 of
// wages leaves 600 of room, so only 600 of the 1000 tips take the 6.2% while all of them take the
// 1.45%. The tips subject to tax are the unreported tips less those under $20, so 1000 less 200
// gives 800.
TEST(TipTax, SocialSecurityAndMedicareOnTheTipsThatFitUnderTheWageBases) {
    struct Case {
        const char* name;
        double wages, tips, under20;
        double subject, tax;
    };
    const Case cases[] = {
        {"both parts", 30000, 1000, 200, 800, 800 * 0.062 + 800 * 0.0145},
        {"the social security base partly used", 57000, 1000, 0, 1000, 600 * 0.062 + 1000 * 0.0145},
        {"wages at the social security base: medicare only", 57600, 1000, 0, 1000, 1000 * 0.0145},
        {"the medicare base partly used", 134500, 1000, 0, 1000, 500 * 0.0145},
        {"wages at the medicare base: no tax", 135000, 1000, 0, 1000, 0},
        {"no unreported tips: an old under-$20 figure counts for nothing", 30000, 0, 300, 0, 0},
        {"negative tips count for nothing either", 30000, -50, 0, 0, 0},
        {"under-$20 tips above the tips are not checked", 30000, 100, 300, -200, -200 * 0.062 + -200 * 0.0145},
    };
    for (const Case& c : cases) {
        const TipTax t = ComputeTipTax(c.wages, c.tips, c.under20);
        EXPECT_DOUBLE_EQ(t.subjectToSocialSecurity, c.subject) << c.name;
        EXPECT_NEAR(t.tax, c.tax, 1e-9) << c.name;
    }
    // The first case worked out: 800 × 0.062 = 49.60 and 800 × 0.0145 = 11.60, together 61.20, the
    // figure the tip screen later shows.
    EXPECT_NEAR(ComputeTipTax(30000, 1000, 200).tax, 61.20, 1e-9);
}

// Net earnings are 92.35% of the profit and are taxed only from 400. 433 × 0.9235 is 399.88 and
// goes untaxed, while 433.14 × 0.9235 is just over 400 and is taxed. Church wages have their own
// floor of 100 after the same 92.35% cut.
TEST(SeTax, ScheduleSe) {
    // 12.4% social security plus 2.9% medicare, the rate when neither base is reached.
    const double fullRate = 0.124 + 0.029;
    struct Case {
        const char* name;
        SeTaxInputs in;  // wages, tip wages, profit, statutory, church wages, exempt
        double businessEarnings, churchEarnings, tax;
    };
    const Case cases[] = {
        {"a business", {0, 0, 10000, 0, 0, false}, 9235, 0, 9235 * fullRate},
        {"net earnings just under 400: no tax", {0, 0, 433, 0, 0, false}, 433 * 0.9235, 0, 0},
        {"net earnings of 400 and more are taxed", {0, 0, 433.14, 0, 0, false}, 433.14 * 0.9235, 0,
         433.14 * 0.9235 * fullRate},
        {"a loss", {0, 0, -500, 0, 0, false}, 0, 0, 0},
        {"church wages of 120 give 110.82, taxed", {0, 0, 0, 0, 120, false}, 0, 120 * 0.9235, 120 * 0.9235 * fullRate},
        {"church wages of 100 give 92.35, below 100", {0, 0, 0, 0, 100, false}, 0, 0, 0},
        {"small business earnings give way to church wages", {0, 0, 300 / 0.9235, 0, 500, false}, 0, 461.75,
         461.75 * fullRate},
        {"with the exemption small business earnings stay untaxed", {0, 0, 300 / 0.9235, 0, 500, true}, 300, 0, 0},
        {"with the exemption church wages are left out", {0, 0, 10000, 0, 5000, true}, 9235, 0, 9235 * fullRate},
        {"business and church earnings together", {0, 0, 10000, 0, 1000, false}, 9235, 923.5,
         10158.5 * fullRate},
        {"statutory employee income is not taxed", {0, 0, 10000, 10000, 0, false}, 0, 0, 0},
        {"only the other businesses are", {0, 0, 10000, 5000, 0, false}, 4617.5, 0, 4617.5 * fullRate},
        {"wages at the social security base: medicare only", {57600, 0, 10000, 0, 0, false}, 9235, 0, 9235 * 0.029},
        {"wages and tips fill the social security base first", {50000, 5000, 10000, 0, 0, false}, 9235, 0,
         2600 * 0.124 + 9235 * 0.029},
        {"statutory pay above the base leaves medicare only", {0, 0, 70000, 60000, 0, false}, 9235, 0,
         9235 * 0.029},
        {"statutory pay with wages fills the base first", {40000, 0, 20000, 10000, 0, false}, 9235, 0,
         7600 * 0.124 + 9235 * 0.029},
        {"a statutory loss fills nothing", {0, 0, 5000, -5000, 0, false}, 9235, 0, 9235 * fullRate},
        {"wages above the medicare base: no tax", {135000, 0, 10000, 0, 0, false}, 9235, 0, 0},
        {"the medicare base partly used", {130000, 0, 10000, 0, 0, false}, 9235, 0, 5000 * 0.029},
    };
    for (const Case& c : cases) {
        const SeTax t = ComputeSeTax(c.in);
        EXPECT_NEAR(t.businessEarnings, c.businessEarnings, 1e-9) << c.name;
        EXPECT_NEAR(t.churchEarnings, c.churchEarnings, 1e-9) << c.name;
        EXPECT_NEAR(t.tax, c.tax, 1e-9) << c.name;
    }
}

TEST(BusinessTotals, CountsTheListedBusinessesAndTheirStatutoryPart) {
    const double receipts[5] = {20000, 9000, 5000, 7000, 1};
    const double expenses[5] = {5000, 1000, 8000, 0, 0};
    const char statutory[5] = {'N', 'Y', 'N', 'Y', 'Y'};
    // Only the first three businesses count. Profits of 15000, 8000 and -3000 sum to 20000, and
    // the statutory part is business 2's 8000. Business 4 and 5 are ignored even though they are
    // marked 'Y'.
    const BusinessTotals three = ComputeBusinessTotals(receipts, expenses, statutory, 3);
    EXPECT_DOUBLE_EQ(three.selfEmploymentIncome, 15000 + 8000 - 3000);
    EXPECT_DOUBLE_EQ(three.statutoryIncome, 8000);
    const BusinessTotals none = ComputeBusinessTotals(receipts, expenses, statutory, 0);
    EXPECT_DOUBLE_EQ(none.selfEmploymentIncome, 0);
    EXPECT_DOUBLE_EQ(none.statutoryIncome, 0);
}

// A list ends at its first entry of 0 or less (later entries are old
// answers kept, not listed), or holds all five.
TEST(ListedCount, CountsUpToTheFirstEntryOfZeroOrLess) {
    struct Case {
        const char* name;
        double amounts[5];
        int count;
    };
    const Case cases[] = {
        {"empty", {0, 0, 0, 0, 0}, 0},
        {"two, then old answers after a zero", {500, 20, 0, 900, 900}, 2},
        {"a negative entry ends it", {500, -1, 900, 0, 0}, 1},
        {"all five", {1, 2, 3, 4, 5}, 5},
    };
    // An entry of 0 or less stops the count, so 900s that follow a zero are not counted.
    for (const Case& c : cases) EXPECT_EQ(ListedCount(c.amounts), c.count) << c.name;
}

class EarnedIncomeSession : public Session {
protected:
    // Each test starts from a new return, so answers from one test do not carry into the next.
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }
    // Every helper passes the taxpayer's slot, index 0, of the per-person arrays.
    void Wages() { AskWages("TAXPAYER", Rec().wagesByJob[0], Rec().wagesTotal[0]); }
    void Tips(double wages) {
        TaxReturn& r = Rec();
        AskTipIncome("TAXPAYER", wages, r.unreportedTips[0], r.tipsUnder20[0], r.tipsSubjectToSocialSecurity[0],
                     r.tipSocialSecurityTax[0]);
    }
    // The tip fields are passed in as well, because statutory pay asked here can use up the base
    // the tips had and change their tax.
    void SelfEmployment(double wages) {
        TaxReturn& r = Rec();
        AskChurchAndSelfEmployment("TAXPAYER", wages, r.selfEmploymentIncome[0], r.churchWages[0],
                                   r.answerSeExemption[0], r.tipsSubjectToSocialSecurity[0], r.selfEmploymentTax[0],
                                   r.businessReceipts[0], r.businessExpenses[0], r.answerStatutoryEmployee[0],
                                   r.tipSocialSecurityTax[0]);
    }
};

TEST_F(EarnedIncomeSession, StatutoryPayAskedAfterTheTipsStillFillsTheirBase) {
    // Wages 50000 leave 7600 of the social security base for 5000 of
    // unreported tips; statutory pay of 10000, asked later, uses it up, so
    // the tips keep only the medicare tax.
    Type("5000\r\r\r");
    Tips(50000);
    // Wages of 50000 leave 7600 of room, which holds all 5000 of the tips, so they take the full
    // 7.65%.
    EXPECT_NEAR(Rec().tipSocialSecurityTax[0], 5000 * 0.0765, 1e-9);
    // No church wages, then one business with receipts of 10000, no expenses and a statutory 'Y'.
    Type("\r10000\r\rY\r");
    SelfEmployment(50000);
    EXPECT_EQ(keys.Remaining(), 0u);
    // All the profit is statutory income, so no SE tax arises.
    EXPECT_DOUBLE_EQ(Rec().selfEmploymentTax[0], 0);
    // Wages of 50000 plus statutory pay of 10000 pass 57600, so the tips keep only the 1.45%
    // medicare tax.
    EXPECT_NEAR(Rec().tipSocialSecurityTax[0], 5000 * 0.0145, 1e-9);
}

TEST_F(EarnedIncomeSession, WagesEndAtTheFirstZeroJobAndLaterJobsKeepTheirAmounts) {
    // A leftover amount at job 4 shows that a zero at job 3 ends the list without clearing the
    // jobs after it.
    Rec().wagesByJob[0][3] = 7777;
    Type("30000\r20000\r0\r");
    Wages();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().wagesTotal[0], 50000);
    EXPECT_DOUBLE_EQ(Rec().wagesByJob[0][3], 7777);
}

TEST_F(EarnedIncomeSession, FiveJobsFillTheListWithoutASixthQuestion) {
    Type("1000\r2000\r3000\r4000\r5000\r");
    Wages();  // a sixth question would find no key and throw
    EXPECT_DOUBLE_EQ(Rec().wagesTotal[0], 15000);
    EXPECT_TRUE(OnScreen("JOB NUMBER 5:"));
}

TEST_F(EarnedIncomeSession, BackingUpInTheJobListTakesTheJobOffAgain) {
    // Job 2 entered, backed out of job 3, job 2 re-entered, then the end.
    Type("30000\r20000\rB5000\r\r");
    Wages();
    EXPECT_DOUBLE_EQ(Rec().wagesTotal[0], 35000);
    // Backing out of job 1 leaves the section with 'B'.
    Type("B");
    Wages();
    EXPECT_TRUE(BackedUp());
}

TEST_F(EarnedIncomeSession, TheWagesScreen) {
    // After one job the interview waits at job 2, whose default shows as 0.00.
    Type("42000\r");
    EXPECT_THROW(Wages(), ScriptExhausted);
    EXPECT_EQ(Row(2), " TAXPAYER'S EARNED INCOME - WAGES");
    EXPECT_EQ(Row(4), " W-2 INCOME FROM WAGES?");
    EXPECT_TRUE(OnScreen(" Enter annual income from JOB NUMBER 2:"));
    EXPECT_TRUE(OnScreen(" Amount? > 0.00"));
}

TEST_F(EarnedIncomeSession, EscAtEntryLeavesTheWageTotalAtZero) {
    Rec().wagesByJob[0][0] = 30000;
    Rec().wagesTotal[0] = 30000;
    // With Esc already pending, the total is reset to 0, but the stored job amounts are kept.
    State().NavKey = kKeyEsc;
    Wages();
    EXPECT_DOUBLE_EQ(Rec().wagesTotal[0], 0);
    EXPECT_DOUBLE_EQ(Rec().wagesByJob[0][0], 30000);
}

TEST_F(EarnedIncomeSession, TipTaxIsShownWithAPause) {
    // Tips of 1000 with 200 under $20 leave 800 subject to tax. Nothing answers the pause, so the
    // run throws there.
    Type("1000\r200\r");
    EXPECT_THROW(Tips(30000), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" TAXPAYER Social Security Tax on Tips: 61.20"));
    EXPECT_TRUE(OnScreen(" Press Enter to Continue..."));
    EXPECT_DOUBLE_EQ(Rec().tipsSubjectToSocialSecurity[0], 800);
    EXPECT_NEAR(Rec().tipSocialSecurityTax[0], 61.20, 1e-9);
}

TEST_F(EarnedIncomeSession, BAtTheTipTaxPauseAsksTheTipsAgain) {
    // Enter keeps the under-$20 figure of 200, so 1500 less 200 gives 1300.
    Type("1000\r200\rB" "1500\r\r\r");
    Tips(30000);
    EXPECT_DOUBLE_EQ(Rec().unreportedTips[0], 1500);
    EXPECT_DOUBLE_EQ(Rec().tipsSubjectToSocialSecurity[0], 1300);
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(EarnedIncomeSession, NoUnreportedTipsClearTheUnder20PartAndAskNothingMore) {
    TaxReturn& r = Rec();
    // Old figures are preset so the test can see that a zero answer wipes them.
    r.unreportedTips[0] = 1000;
    r.tipsUnder20[0] = 300;
    r.tipsSubjectToSocialSecurity[0] = 700;
    r.tipSocialSecurityTax[0] = 53.55;
    Type("0\r");
    Tips(30000);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(r.tipsUnder20[0], 0);
    EXPECT_DOUBLE_EQ(r.tipsSubjectToSocialSecurity[0], 0);
    EXPECT_DOUBLE_EQ(r.tipSocialSecurityTax[0], 0);
}

TEST_F(EarnedIncomeSession, BusinessesAndTheSeTaxSummary) {
    // No church wages; business 1 a shop, business 2 statutory employee
    // income, business 3 ends the list.
    Type("\r" "20000\r5000\rN" "9000\r1000\rY" "0\r");
    EXPECT_THROW(SelfEmployment(30000), ScriptExhausted);
    const TaxReturn& r = Rec();
    // SE income counts both businesses, 15000 + 8000, but the tax counts only the 15000 that is
    // not statutory.
    EXPECT_DOUBLE_EQ(r.selfEmploymentIncome[0], 23000);
    EXPECT_NEAR(r.selfEmploymentTax[0], 15000 * 0.9235 * 0.153, 1e-9);  // 2119.43
    EXPECT_EQ(r.answerStatutoryEmployee[0][1], 'Y');
    EXPECT_EQ(Row(3), "       SELF-EMPLOYMENT TAX SUMMARY - TAXPAYER       INCOME       TAX");
    EXPECT_EQ(Row(5), "       Unreported tip income:                            0");
    EXPECT_EQ(Row(6), "       SE Tax on unreported tips:                                  0");
    EXPECT_EQ(Row(8), "       Church employee income:                           0");
    EXPECT_EQ(Row(9), "       Business income:                              23000");
    // The summary shows whole dollars: 2119.43 appears as 2119.
    EXPECT_EQ(Row(10), "       SE tax on Business/Church income:                        2119");
    // The print prompt would break at the edge of the screen after the
    // last figure: it starts on the next line, whole.
    EXPECT_EQ(Row(12), "       TOTAL SELF-EMPLOYMENT TAX:                               2119");
    EXPECT_TRUE(Row(13).starts_with(" Print Summary (Y/N=Enter)?..>"));
}

TEST_F(EarnedIncomeSession, ChurchWagesAskForTheExemption) {
    // Church wages of 5000 bring the exemption question. The 'Y' answer leaves the tax at 0, and
    // the Enter answers the next question.
    Type("5000\rY" "\r");
    SelfEmployment(0);
    EXPECT_EQ(Rec().answerSeExemption[0], 'Y');
    EXPECT_DOUBLE_EQ(Rec().selfEmploymentTax[0], 0);
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(EarnedIncomeSession, BackingUpThroughTheBusinessQuestions) {
    // Business 1 complete; B at business 2 returns to business 1, B at its
    // statutory question to its expenses, B at the expenses to its receipts.
    Type("\r" "20000\r5000\rN" "B" "\r\r" "B" "B" "30000\r\rN" "\r");
    EXPECT_THROW(SelfEmployment(0), ScriptExhausted);  // at the SE summary
    EXPECT_DOUBLE_EQ(Rec().selfEmploymentIncome[0], 25000);
    EXPECT_DOUBLE_EQ(Rec().businessReceipts[0][0], 30000);
    // B at business 1 returns to the church wages, and B there leaves.
    NewReturn();
    // The Enter answers church wages, one B backs out of business 1 to the church wages, and a
    // second B leaves the section.
    Type("\r" "B" "B");
    SelfEmployment(0);
    EXPECT_TRUE(BackedUp());
    EXPECT_EQ(keys.Remaining(), 0u);
}

}  // namespace
}  // namespace income_earned_test

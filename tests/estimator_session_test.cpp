#include <gtest/gtest.h>

#include "estimator/estimator.h"
#include "estimator/tax_summary.h"
#include "session.h"

namespace estimator_session_test {
namespace {

// Enter at each credit section that asks on a return with no credits:
// the care expenses, the certified mortgage interest, the foreign tax
// credit, the other credits and the prior-year minimum tax question.
const std::string kNoCredits = "\r\r\r\r\r";

class EstimatorSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        State().NavKey = ' ';
    }
    // A single wage earner whose own facts are already known, so that the
    // estimator's first question is the number of dependents.
    void KnownSingle(double income) { MakeKnownSingle(Rec(), income); }
};

TEST_F(EstimatorSession, FromIncomeToTaxSummary) {
    TaxReturn& r = Rec();
    r.filingStatus = 4;
    r.adjustedGrossIncome = 45000;
    r.earnedIncome = 45000;
    r.wagesTotal[0] = 45000;
    // Nobody's dependent, 35, not blind; two dependents; no additional
    // taxes; no credits; 6000 withheld.
    Type("\r" "N35\rN" "2\r" "\r\r" "\r\r\r\r" + kNoCredits + "6000\r");
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(r.standardDeduction, 5450);
    EXPECT_EQ(r.deduction, 5450);
    EXPECT_EQ(r.dependentCount, 2);
    EXPECT_EQ(r.exemptionCount, 3);
    EXPECT_EQ(r.exemptionAmount, 7050);
    EXPECT_EQ(r.taxableIncome, 32500);
    EXPECT_NEAR(r.scheduleTax, 4440 + 2900 * 0.28, 1e-9);
    EXPECT_EQ(r.topMarginalRate, 0.28);
    EXPECT_EQ(r.regularTax, r.scheduleTax);
    EXPECT_EQ(r.totalTax, r.regularTax);
    EXPECT_EQ(r.otherPayments, 6000);
    EXPECT_EQ(r.payments, 6000);

    EXPECT_THROW(TaxSummary(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("File Status: HH"));
    EXPECT_TRUE(OnScreen("       Dependents:  2   Exemptions:  3"));
    EXPECT_TRUE(OnScreen("       W-2 Income    45000"));
    EXPECT_TRUE(OnScreen("       Std Deduct     5450   Item Deduct         0   Deduction      5450"));
    EXPECT_TRUE(OnScreen("       Exemption      7050   Taxable Inc     32500   Regular Tax    5252"));
    EXPECT_TRUE(OnScreen("       TOTAL TAX      5252   PAYMENTS         6000   REFUND          748"));
}

TEST_F(EstimatorSession, TheScreensOnTheWay) {
    KnownSingle(30000);
    Type("\r\r");  // not itemizing, no dependents
    EXPECT_THROW(RunEstimator(), ScriptExhausted);
    EXPECT_EQ(Row(2), " ADDITIONAL TAXES from Forms 4970 and 4972");
    EXPECT_EQ(Row(4), " Enter additional taxes from Form 4970 - Tax on Accumulation Distribution");
    EXPECT_TRUE(OnScreen(" Amount? > 0.00"));

    State().NavKey = ' ';
    Type("\r\r\r");
    EXPECT_THROW(RunEstimator(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Enter additional taxes from Form 4972 - Tax on Lump-Sum Distributions:"));

    State().NavKey = ' ';
    Type("\r\r\r\r" "\r\r\r\r" + kNoCredits);
    EXPECT_THROW(RunEstimator(), ScriptExhausted);
    EXPECT_EQ(Row(2), " PAYMENTS");
    EXPECT_TRUE(OnScreen(" > 1993 Estimated tax payments."));
    EXPECT_TRUE(OnScreen(" > Credit for federal tax paid on fuels, Form 4136."));
}

TEST_F(EstimatorSession, BackingUpThroughTheSections) {
    KnownSingle(30000);
    // Dependents 0, no additional taxes, no minimum tax amounts, no
    // credits; 'B' at the payments and at each credit section that asks
    // walks back to the minimum tax, 'B' there to Form 4970: 100; 'B' at
    // Form 4972 asks 4970 again (Enter keeps 100), then 50; the minimum
    // tax and no credits again, payments Enter.
    Type("\r\r" "\r\r" "\r\r\r\r" + kNoCredits + "B" "BBBBB" "B" "100\r" "B" "\r50\r" "\r\r\r\r" + kNoCredits + "\r");
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().form4970Tax, 100);
    EXPECT_EQ(Rec().form4972Tax, 50);
    EXPECT_EQ(Rec().regularTax, 3833 + 150);
    EXPECT_EQ(Rec().totalTax, 3983);
    EXPECT_NE(State().NavKey, 'B');
}

TEST_F(EstimatorSession, BackingOutOfTheEstimator) {
    struct Case {
        const char* keys;
        const char* name;
    };
    const Case cases[] = {
        {"\rBB", "'B' at the number of dependents"},
        {"\r\rBB", "'B' at Form 4970"},
    };
    for (const Case& c : cases) {
        KnownSingle(30000);
        State().NavKey = ' ';
        Type(c.keys);
        // Back at the itemize question, a 'B' leaves the estimator.
        RunEstimator();
        EXPECT_EQ(State().NavKey, 'B') << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
    }
}

TEST_F(EstimatorSession, EscRunsToTheEndWithTheHeldValues) {
    KnownSingle(30000);
    Rec().form4972Tax = 20;
    Rec().otherPayments = 500;
    Rec().selfEmploymentTax[0] = 100;
    Type(std::string("\r\r") + kEsc);
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().regularTax, 3833 + 20);
    EXPECT_EQ(Rec().totalTax, 3833 + 20 + 100);
    EXPECT_EQ(Rec().payments, 500);
}

TEST_F(EstimatorSession, MaximumRateOnCapitalGainAndItsSummary) {
    // Taxable income 100000, of which 40000 net long-term gain.
    KnownSingle(100000 + 3700 + 2350);
    Rec().answerCapitalGains = 'Y';
    Rec().capitalGainAllowed = 40000;
    Rec().longTermNetGain = 40000;
    Type("\r\r");
    EXPECT_THROW(RunEstimator(), ScriptExhausted);
    EXPECT_EQ(Row(3), "       CAPITAL GAINS SUMMARY");
    EXPECT_EQ(Row(12), "       Net 1993 Long-Term Gain/Loss         40000");
    // The print prompt, its cursor included, does not fit after the last
    // figure: the next line.
    EXPECT_EQ(Row(15), "       Net 1993 Gain/Loss allowed           40000");
    EXPECT_TRUE(Row(16).starts_with(" Print Summary (Y/N=Enter)?..>"));
    EXPECT_EQ(Rec().taxableIncome, 100000);
    EXPECT_NEAR(Rec().scheduleTax, 14122 + 11200, 1e-9);
    EXPECT_EQ(Rec().topMarginalRate, 0.31);

    State().NavKey = ' ';
    Type("\r" "\r" "\r" "\r\r" "\r\r\r\r" + kNoCredits + "\r");
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_NEAR(Rec().regularTax, 25322, 1e-9);
    EXPECT_NEAR(Rec().totalTax, 25322, 1e-9);
}

TEST_F(EstimatorSession, LossCarryoversOnTheSummary) {
    // A short-term gain of 2000 and a long-term loss of 8000, of which
    // 3000 is allowed; 500 and 1000 came over from 1992.
    KnownSingle(40000);
    Rec().answerCapitalGains = 'Y';
    Rec().capitalGainAllowed = -3000;
    Rec().shortTermLossCarryover = 500;
    Rec().longTermLossCarryover = 1000;
    Rec().shortTermNetGain = 2500;
    Rec().longTermNetGain = -7000;
    Type("\r\r");
    EXPECT_THROW(RunEstimator(), ScriptExhausted);
    const char* rows[] = {
        "       CAPITAL GAINS SUMMARY",
        "",
        "       1993 Short-Term Gain/Loss             2500",
        "       Loss Carryover from 1992               500",
        "       Net 1993 Short-Term Gain/Loss         2000",
        "       Loss Carryover to   1994                 0",
        "",
        "       1993 Long-Term Gain/Loss             -7000",
        "       Loss Carryover from 1992              1000",
        "       Net 1993 Long-Term Gain/Loss         -8000",
        "       Loss Carryover to   1994              3000",
        "",
    };
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Row(3 + i), rows[i]) << "row " << 3 + i;
    EXPECT_TRUE(Row(15).starts_with("       Net 1993 Gain/Loss allowed           -3000"));
}

TEST_F(EstimatorSession, BAtTheCapitalGainsSummaryGoesBackToTheDeductions) {
    KnownSingle(50000);
    Rec().answerCapitalGains = 'Y';
    Type("\r\rBB");
    RunEstimator();
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(EstimatorSession, ANewStatusFromTheWidowerConflictTakesItsOwnDeduction) {
    // A qualifying widow(er) claims no dependents; the filing status
    // interview run on the conflict finds the taxpayer single. The
    // deduction was taken for the widow(er) before the exemptions.
    KnownSingle(40000);
    Rec().filingStatus = 5;
    // Dependents 0; Enter at the conflict; married N, widow(er) N, the
    // head of household test failed (home cost N, parent's home N), Enter
    // at the result; dependents 0 again; no additional taxes or payments.
    Type("\r" "\r" "\r" "NNNN\r" "\r" "\r\r" "\r\r\r\r" + kNoCredits + "\r");
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().filingStatus, 1);
    EXPECT_EQ(Rec().standardDeduction, 3700) << "not the widow(er)'s 6200";
    EXPECT_EQ(Rec().deduction, 3700);
    EXPECT_EQ(Rec().exemptionAmount, 2350);
    EXPECT_EQ(Rec().taxableIncome, 40000 - 3700 - 2350);
    // Single: 22100 x 15% = 3315, and 11850 x 28% = 3318.
    EXPECT_NEAR(Rec().regularTax, 6633, 1e-9);
}

TEST_F(EstimatorSession, AStatusWithoutAScheduleTaxesNothing) {
    // A damaged record: no row of any table is read for it.
    KnownSingle(50000);
    Rec().filingStatus = 9;
    Rec().standardDeduction = 777;
    Rec().notDependent[0] = -1;
    // Dependents 0; nobody's dependent; additional taxes; payments.
    Type("\r" "\rN" "\r\r" "\r\r\r\r" + kNoCredits + "\r");
    RunEstimator();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().standardDeduction, 777);
    EXPECT_EQ(Rec().exemptionAmount, 2350);
    EXPECT_EQ(Rec().scheduleTax, 0);
    EXPECT_EQ(Rec().topMarginalRate, 0);
    EXPECT_EQ(Rec().totalTax, 0);
}

}  // namespace
}  // namespace estimator_session_test

// The deductions section as a user meets it: the itemize question, the
// Schedule A questions and their back-ups, the summary, and the deduction
// chosen.
#include <gtest/gtest.h>

#include <string>

#include "estimator/deductions.h"
#include "estimator/estimator.h"
#include "session.h"

namespace deductions_session_test {
namespace {

class DeductionsSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        State().NavKey = ' ';
        MakeKnownSingle(Rec(), 40000);
    }
};

// Medical 4000, state tax 1000, real estate 2000, personal property 100,
// mortgage interest 9000, no investment interest, gifts 500, casualty
// 3000, moving 700, miscellaneous 1000, gambling 5000, other 100.
const char kAmounts[] = "4000\r1000\r2000\r100\r9000\r\r500\r3000\r700\r1000\r5000\r100\r";

TEST_F(DeductionsSession, ItemizedAmountsTheirFloorsAndTheSummary) {
    Rec().gamblingWinnings = 2000;
    // After the mortgage interest, a certificate: 7500 of certified
    // interest at 20% is a current-year credit of 1500, no carryforwards.
    std::string amounts = kAmounts;
    amounts.insert(amounts.find("9000\r") + 5, "7500\r.2\r\r\r\r");
    Type("Y" + amounts);
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    const char* rows[] = {
        "       ITEMIZED DEDUCTIONS SUMMARY:       ACTUAL       FLOOR     ALLOWED",
        "",
        "       Medical and Dental                   4000        3000        1000",
        "       State and Local income tax                                   1000",
        "       Real Estate taxes                                            2000",
        "       Personal property taxes                                       100",
        "       Home mortgage interest                                       7500",
        "       Investment interest expense                                     0",
        "       Gifts to Charity                                              500",
        "       Casualty and Theft losses            3000        4000           0",
        "       Moving Expenses                                               700",
        "       Job & most Misc deductions           1000         800         200",
        "       Certain other Misc deductions                                2100",
        "       Itemized deduction limitation                                   0",
        "",
    };
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Row(3 + i), rows[i]) << "row " << 3 + i;
    // The print prompt does not fit after the last figure: the next line.
    EXPECT_EQ(Row(18), "       TOTAL ITEMIZED DEDUCTIONS allowable                         15100");
    EXPECT_TRUE(Row(19).starts_with(" Print Summary (Y/N=Enter)?..>"));

    const TaxReturn& r = Rec();
    EXPECT_EQ(r.answerItemize, 'Y');
    EXPECT_EQ(r.medicalAllowed, 1000);
    EXPECT_EQ(r.casualtyAllowed, 0);
    EXPECT_EQ(r.miscAllowed, 200);
    EXPECT_EQ(r.mortgageInterestPaid, 9000);
    EXPECT_EQ(r.mortgageInterestDeduction, 7500);
    EXPECT_EQ(r.gamblingLosses, 5000);  // kept as entered
    EXPECT_EQ(r.itemizedDeductions, 15100);
    EXPECT_EQ(r.itemizedLimitation, 0);
    // Medical 1000 (under 2.5% of 40000), misc 200, the taxes 3100.
    EXPECT_EQ(r.amtItemizedAdjustment, 1000 + 200 + 3100);

    State().NavKey = ' ';
    // Enter at the itemize question, the twelve amounts, the certificate's
    // five questions and the summary.
    Type(std::string("\r") + std::string(12 + 5, '\r') + "\r");
    EXPECT_EQ(DeductionsSection(), 15100);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().standardDeduction, 3700);
    EXPECT_EQ(Rec().deduction, 15100);
}

TEST_F(DeductionsSession, TheQuestionsAndTheirFloorsOnScreen) {
    Type("Y");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_EQ(Row(2), " DEDUCTIONS:");
    EXPECT_EQ(Row(4), " Medical and dental expenses? These are subject to a 7.5% of AGI floor");
    EXPECT_EQ(Row(5), " ($3000)");

    // Moving expenses name the form that exists: Form 3903.
    State().NavKey = ' ';
    Type("Y" "\r\r\r\r\r\r\r\r");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Moving expenses (See Form 3903)?"));

    State().NavKey = ' ';
    Type("Y" "\r\r\r\r\r\r\r\r\r");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" > Any other deductions subject to the 2% of AGI floor ($800)?"));

    // The other miscellaneous deductions share the gambling screen.
    State().NavKey = ' ';
    Type("Y" "\r\r\r\r\r\r\r\r\r\r\r");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" > Gambling losses to the extent of gambling winnings from Form 1040 line 22:"));
    EXPECT_TRUE(OnScreen(" Certain other miscellaneous deductions NOT subject to the 2% AGI floor:"));
}

TEST_F(DeductionsSession, BackingUpFromEveryQuestion) {
    struct Case {
        int enters;            // amounts answered with Enter before the 'B'
        const char* shows;     // the question asked after the 'B'
        const char* notShown;  // a text the screen must not keep
    };
    const Case cases[] = {
        {1, " Medical and dental expenses?", " State and local"},
        {2, " State and local income taxes?", nullptr},
        {3, " Real estate taxes?", " Personal property taxes"},
        // The personal property question shares the real estate screen:
        // it comes back alone on the current screen.
        {4, " Personal property taxes (motor vehicle, etc)?", " DEDUCTIONS:"},
        // No interest paid: the credit is passed over back to the interest.
        {5, " Home mortgage interest and points from Form 1098?", nullptr},
        {6, " Investment interest expense paid (Form 4952)?", nullptr},
        {7, " Gifts to charity", nullptr},
        {8, " Casualty & theft losses", nullptr},
        {9, " Moving expenses (See Form 3903)?", nullptr},
        {10, " Most miscellaneous deductions:", nullptr},
        {11, " > Gambling losses to the extent", " Certain other"},
    };
    for (const Case& c : cases) {
        State().NavKey = ' ';
        Type("Y" + std::string(c.enters, '\r') + "B");
        EXPECT_THROW(DeductionsSection(), ScriptExhausted) << c.shows;
        EXPECT_TRUE(OnScreen(c.shows)) << c.enters << ":\n" << ScreenText();
        if (c.notShown) {
            EXPECT_FALSE(OnScreen(c.notShown)) << c.enters << ":\n" << ScreenText();
        }
    }
}

TEST_F(DeductionsSession, BackingOutAtTheFirstAmountAndAtTheSummary) {
    Rec().deduction = 1234;
    // 'B' at the first amount is the itemize question again.
    for (const char* script : {"B", "YBB"}) {
        State().NavKey = ' ';
        Rec().itemizedDeductions = 777;
        Type(script);
        EXPECT_EQ(DeductionsSection(), 1234) << script;
        EXPECT_EQ(State().NavKey, 'B') << script;
        EXPECT_EQ(keys.Remaining(), 0u) << script;
    }
    // 'B' at the itemize question changes nothing.
    EXPECT_EQ(Rec().deduction, 1234);

    // 'B' at the summary is the last screen of amounts, the gambling
    // losses and the other deductions; on from them, the summary again.
    State().NavKey = ' ';
    Type(std::string("Y") + std::string(12, '\r') + "B" + "\r\r" + "N");
    DeductionsSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(State().NavKey, 'N');
}

TEST_F(DeductionsSession, NotItemizingClearsTheAmountsButTheMortgageInterestAndOtherDeductions) {
    TaxReturn& r = Rec();
    r.answerItemize = 'Y';
    r.medicalExpenses = 5000;
    r.medicalAllowed = 2000;
    r.stateLocalIncomeTaxes = 3000;
    r.mortgageInterestPaid = 9000;
    r.mortgageInterestDeduction = 9000;
    r.otherMiscDeductions = 400;
    r.gamblingLosses = 50;
    r.itemizedLimitation = 10;
    r.itemizedDeductions = 14000;
    r.amtItemizedAdjustment = 5000;
    Type("N");
    EXPECT_EQ(DeductionsSection(), 3700);
    EXPECT_EQ(r.answerItemize, 'N');
    EXPECT_EQ(r.medicalExpenses, 0);
    EXPECT_EQ(r.medicalAllowed, 0);
    EXPECT_EQ(r.stateLocalIncomeTaxes, 0);
    EXPECT_EQ(r.mortgageInterestDeduction, 0);
    EXPECT_EQ(r.gamblingLosses, 0);
    EXPECT_EQ(r.itemizedLimitation, 0);
    EXPECT_EQ(r.itemizedDeductions, 0);
    EXPECT_EQ(r.amtItemizedAdjustment, 0);
    EXPECT_EQ(r.mortgageInterestPaid, 9000);
    EXPECT_EQ(r.otherMiscDeductions, 400);
    EXPECT_EQ(r.deduction, 3700);

    // Itemizing again offers them back.
    State().NavKey = ' ';
    Type("Y\r\r\r\r");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen(" Home mortgage interest and points from Form 1098?"));
    EXPECT_TRUE(OnScreen("Amount? > 9000.00"));
}

TEST_F(DeductionsSession, AQuestionMarkAtTheItemizeQuestionClearsNothing) {
    Rec().answerItemize = 'Y';
    Rec().medicalExpenses = 5000;
    Type("?");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Input error or missing"));
    EXPECT_TRUE(OnScreen(" Do you want to itemize deductions?"));
    EXPECT_EQ(Rec().medicalExpenses, 5000);
}

TEST_F(DeductionsSession, TheStandardDeductionWhenItIsLarger) {
    // 2000 of gifts: the summary shows them, the deduction is 3700.
    Type("Y" "\r\r\r\r\r\r" "2000\r" "\r\r\r\r\r" "\r");
    EXPECT_EQ(DeductionsSection(), 3700);
    EXPECT_EQ(Rec().itemizedDeductions, 2000);
    EXPECT_EQ(Rec().deduction, 3700);
}

TEST_F(DeductionsSession, TheLimitationOnTheSummary) {
    // Single, 208450: 3% of the 100000 above 108450.
    Rec().adjustedGrossIncome = 208450;
    Type("Y" "\r\r\r\r\r\r" "10000\r" "\r\r\r\r\r");
    EXPECT_THROW(DeductionsSection(), ScriptExhausted);
    EXPECT_EQ(Row(16), "       Itemized deduction limitation                               -3000");
    EXPECT_TRUE(Row(18).starts_with("       TOTAL ITEMIZED DEDUCTIONS allowable                          7000"));
    EXPECT_EQ(Rec().itemizedLimitation, 3000);
}

TEST_F(DeductionsSession, EscInTheMiddleStillFormsTheTotals) {
    Rec().realEstateTaxes = 6000;
    Rec().charitableGifts = 1000;
    Type(std::string("Y" "5000\r") + kEsc);
    EXPECT_EQ(DeductionsSection(), 2000 + 6000 + 1000);
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().medicalAllowed, 2000);
    EXPECT_EQ(Rec().itemizedDeductions, 9000);
    EXPECT_EQ(Rec().deduction, 9000);
}

}  // namespace
}  // namespace deductions_session_test

// Whole returns through menu Q with a foreign tax credit, checked by hand
// against the 1993 rules: the credit takes the regular tax to 0 and no
// further, the minimum tax keeps a tenth of its tax, and one run gives
// the figures although the credit is asked after the minimum tax.
#include "full_interview.h"

namespace full_interview_foreign_credit_test {
namespace {

class ForeignCredit : public FullInterview {
protected:
    // Single with the wages given, through the minimum tax.
    void ToTheCredits(std::string_view wages) {
        Play(kStartUp, SingleToTheFilingTest(wages), PlainEstimatorStart("45\r"));
        Play(kQuietAdditionalTaxes, kQuietMinimumTax);
    }
    // The credits with the foreign tax credit and other credits typed:
    // the minimum tax is shown again with the new foreign tax credit.
    void Credits(std::string_view foreign, std::string_view other = "\r") {
        Play({
            {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
            {"MORTGAGE INTEREST CREDIT", "\r"},
            {"FOREIGN TAX CREDIT", foreign},
            {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
            {"OTHER CREDITS", other},
        });
        if (other != "\r") Play(Stops{Stop("OTHER CREDITS SUMMARY", "\r")});
        Play(Stops{Stop("CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r")});
    }
    // The payments and the tax summary; a tax of 0 shows no rates.
    void ToTheMenu(bool taxDue = true) {
        Play(taxDue ? PaymentsToTheMenu() : Stops{{kPayments, "\r"}, {kTaxSummary, "\r"}});
        RunToMenu();
    }
    // The estimator again over the stored answers (menu T, the filing
    // requirement asked again): nothing typed but Enter, and the minimum
    // tax is not shown again.
    void EstimatorAgain(bool taxDue = true, bool otherCredits = false) {
        Rec().filingRequirement = -1;
        Play(Stops{Stop(kMenu, "T")}, kSettledEstimatorStart, kQuietAdditionalTaxes, kQuietMinimumTax);
        Play({
            {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
            {"MORTGAGE INTEREST CREDIT", "\r"},
            {"FOREIGN TAX CREDIT", "\r"},
            {"OTHER CREDITS", "\r"},
        });
        if (otherCredits) Play(Stops{Stop("OTHER CREDITS SUMMARY", "\r")});
        Play(Stops{Stop("CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r")});
        ToTheMenu(taxDue);
    }
};

// Single, wages 30000, a foreign tax credit of 10000 typed. Regular tax on
// 23950: 3315 + 1850 x 28% = 3833. The credit takes it to 0, not to -6167,
// and the minimum tax income of 30000 is under the 33750 exemption: no
// tax on this run or the next.
TEST_F(ForeignCredit, ACreditLargerThanTheTaxMakesNoMinimumTax) {
    ToTheCredits("30000\r");
    Credits("10000\r");
    ToTheMenu(false);
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 3833);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(r.totalTax, 0);
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       Regular tax:                              0\n",
                "               ALTERNATIVE MINIMUM TAX:                      0\n"});

    EstimatorAgain(false);
    EXPECT_DOUBLE_EQ(Rec().alternativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 0);
}

// Single, wages 100000 all from abroad, a credit of 24646.50 (the whole
// regular tax on 93950). Minimum tax: 100000 - 33750 = 66250 x 26% =
// 17225, of which the credit takes at most 90%, 15502.50: a tentative
// minimum tax of 1722.50 against a regular tax of 0 after the credit.
TEST_F(ForeignCredit, TheMinimumTaxCreditTakesAtMostNinetyPercent) {
    ToTheCredits("100000\r");
    Credits("24646.50\r");
    ToTheMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 24646.5);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 1722.5);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 1722.5);
    EXPECT_DOUBLE_EQ(r.totalTax, 1722.5);
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       AMT foreign tax credit:               15503\n",
                "       Tentative Minimum Tax:                 1723\n"});

    EstimatorAgain();
    EXPECT_DOUBLE_EQ(Rec().totalTax, 1722.5);
}

// Single, wages 50000: regular tax 9433 on 43950, minimum tax 16250 x 26%
// = 4225 before the foreign tax credit of 1000, 3225 after it. Other
// credits of 6000 have room for 9433 - 1000 - 3225 = 5208: a total tax of
// 3225 on the first run, not 4225, and the same on the next.
TEST_F(ForeignCredit, OneRunGivesTheMinimumTaxWithTheCreditTypedInIt) {
    ToTheCredits("50000\r");
    Credits("1000\r", "6000\r");
    ToTheMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 9433);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 3225);
    EXPECT_DOUBLE_EQ(r.otherCredits, 5208);
    EXPECT_DOUBLE_EQ(r.totalTax, 3225);
    // The summary shown after the credit is the one the return uses.
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"),
               {"       AMT foreign tax credit:                1000\n",
                "       Tentative Minimum Tax:                 3225\n",
                "       Regular tax:                           8433\n"});
    ExpectRows(ScreenOf("OTHER CREDITS SUMMARY"), {"       Credit allowed                    5208"});

    EstimatorAgain(true, true);
    EXPECT_DOUBLE_EQ(Rec().otherCredits, 5208);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 3225);
}

// 'B' at the summary shown again asks the credit again; a credit changed
// there is figured again before the other credits.
TEST_F(ForeignCredit, BackAtTheSummaryShownAgainAsksTheCreditAgain) {
    ToTheCredits("50000\r");
    Play({
        {"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"},
        {"MORTGAGE INTEREST CREDIT", "\r"},
        {"FOREIGN TAX CREDIT", "1000\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "B"},
        {"FOREIGN TAX CREDIT", "2000\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
        {"OTHER CREDITS", "\r"},
        {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
    });
    Play(PaymentsToTheMenu());
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().foreignTaxCredit, 2000);
    EXPECT_DOUBLE_EQ(Rec().tentativeMinimumTax, 2225);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 9433 - 2000);
}

}  // namespace
}  // namespace full_interview_foreign_credit_test

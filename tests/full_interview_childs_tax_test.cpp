// Whole returns through menu Q of a child under 14 whose investment income
// is taxed at the parent's rate (IRC 1(g); 1993 Form 8615), and the same
// return reviewed over its stored answers, as the batch commands do.
#include "estimator/whole_return.h"
#include "full_interview.h"

namespace full_interview_childs_tax_test {
namespace {

// Single, no earned income, interest as given, someone can claim the
// taxpayer, age as given: through the filing requirement and the
// deductions to the dependents.
Stops ChildWithInterest(std::string_view interest, std::string_view age) {
    return Join({
        {{kMenu, "Q"}},
        kSingleStatus,
        NoEarnedIncome("TAXPAYER"),
        NoCareBenefits(true),
        QuietUnearnedIncome(interest, "\r", "less than $60500, you may qualify"),
        kQuietOtherIncomeAndAdjustments,
        PlainEstimatorStart(age, "Y"),
    });
}

// The minimum tax of a child, the credits and payments, to the menu.
const Stops kChildsEstimatorEnd = Join({
    kQuietAdditionalTaxes,
    {
        {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r\r"},
        {"Enter unused excess AMT exemption of PARENTS, if any:", "\r"},
        {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    },
    QuietCredits(true),
    PaymentsToTheMenu(),
});

// Age 12, claimed by the parents, interest 5000; the parents file jointly
// with taxable income 60000 (the 28% bracket). Taxable income 5000 - 600
// = 4400; net investment income 5000 - 1200 = 3800 taxed at 28% (1064)
// plus the other 600 at 15% (90): 1154, above the 660 of the child's own
// rates. The minimum tax (5000 - 1000 = 4000 at 26%, 1040) is below it.
TEST_F(FullInterview, AChildsInvestmentIncomeIsTaxedAtTheParentsRate) {
    Play(kStartUp, ChildWithInterest("5000\r", "12\r"));
    Play({
        {"Other children of the same parents are out of scope", "2\r"},
        {"Enter your PARENT'S taxable income (Form 1040, line 37):", "60000\r"},
        {"TAX FOR CHILDREN UNDER 14 (Form 8615) SUMMARY", "\r"},
    });
    Play(kChildsEstimatorEnd);
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.taxableIncome, 4400);
    EXPECT_DOUBLE_EQ(r.scheduleTax, 1154);
    EXPECT_DOUBLE_EQ(r.regularTax, 1154);
    EXPECT_DOUBLE_EQ(r.tentativeMinimumTax, 1040);
    EXPECT_DOUBLE_EQ(r.alternativeMinimumTax, 0);
    EXPECT_DOUBLE_EQ(r.totalTax, 1154);
    EXPECT_DOUBLE_EQ(r.topMarginalRate, 0.28);
    EXPECT_EQ(r.parentsFilingStatus, kMarriedJoint);
    EXPECT_DOUBLE_EQ(r.parentsTaxableIncome, 60000);
    ExpectRows(ScreenOf("TAX FOR CHILDREN UNDER 14 (Form 8615) SUMMARY"),
               {"       Investment income                     (line 1)       5000\n",
                "       Net investment income                 (line 5)       3800\n",
                "       Tax at the parent's rate             (line 13)       1064\n",
                "       Tax on the rest at your rate         (line 15)         90\n",
                "       Tax at your own rates                (line 17)        660\n",
                "               TAX, the larger             (line 18)       1154\n",
                "Other children of the same parents are out of scope"});

    // The answers are kept with the return: a review over them, as the
    // batch commands run one, gives the same tax without a question.
    double reviewed = 0;
    const ReviewOutcome outcome = RunOnACopy([](TaxReturn&) {}, [&](const TaxReturn& copy) { reviewed = copy.totalTax; });
    EXPECT_TRUE(outcome.complete);
    EXPECT_DOUBLE_EQ(reviewed, 1154);
    // A parent's status never given (an older file, a TAXSIM row): the
    // child's own rates, as before.
    const ReviewOutcome own = RunOnACopy([](TaxReturn& copy) { copy.parentsFilingStatus = 0; },
                                         [&](const TaxReturn& copy) { reviewed = copy.totalTax; });
    EXPECT_TRUE(own.complete);
    EXPECT_DOUBLE_EQ(reviewed, 1040);  // the minimum tax of 1040 above the 660
}

// 'B' at the form's summary and a parent's income of 0: line 16 (3800 at
// the parents' 15%, 570, plus 90) is no more than the 660 of line 17, so
// the child's own tax and rate stand, not the 28% of the first pass.
TEST_F(FullInterview, BackingUpToALowerParentsIncomeGivesBackTheChildsOwnRate) {
    Play(kStartUp, ChildWithInterest("5000\r", "12\r"));
    Play({
        {"Other children of the same parents are out of scope", "2\r"},
        {"Enter your PARENT'S taxable income (Form 1040, line 37):", "60000\r"},
        {"TAX FOR CHILDREN UNDER 14 (Form 8615) SUMMARY", "B"},
        {"Other children of the same parents are out of scope", "\r"},
        {"Enter your PARENT'S taxable income (Form 1040, line 37):", "0\r"},
        {"TAX FOR CHILDREN UNDER 14 (Form 8615) SUMMARY", "\r"},
    });
    Play(kChildsEstimatorEnd);
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.parentsTaxableIncome, 0);
    EXPECT_DOUBLE_EQ(r.scheduleTax, 660);
    EXPECT_DOUBLE_EQ(r.topMarginalRate, 0.15);
}

// Age 14 at the end of the year: the child's own rates, no question.
TEST_F(FullInterview, AChildOfFourteenPaysAtTheChildsOwnRates) {
    Play(kStartUp, ChildWithInterest("5000\r", "14\r"));
    Play(QuietEstimatorEnd({.lowIncome = true}));
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().scheduleTax, 660);
}

}  // namespace
}  // namespace full_interview_childs_tax_test

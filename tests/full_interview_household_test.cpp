// Whole returns through menu Q and menu H on head of household status
// for a married person who lived apart from the spouse: treated as
// unmarried only through a child they can claim (IRC 2(c), 7703(b)).
#include "full_interview.h"

namespace full_interview_household_test {
namespace {

// Married, not filing with the spouse, living apart for the last six
// months, keeping up the home, no child of theirs there.
const Stops kLivedApartWithoutAChild = {
    {"Married?", "Y"},
    {"Filing with spouse?", "N"},
    {"Were you separated on the last day", "Y"},
    {"Did you pay more than half the cost of maintaining your home", "Y"},
    {"WHOM YOU CAN CLAIM AS A DEPENDENT", "N"},
};

// Married, lived apart, paid over half the home's cost, a dependent
// mother at home (no child), wages 35000, one dependent. A dependent
// mother makes an unmarried person head of household, not a married one:
// married filing separately, 35000 - 3100 - 2 x 2350 = 27200, taxed
// 18450 x 15% + 8750 x 28% = 5217.50 (as head of household: 3727.50).
TEST_F(FullInterview, AMarriedPersonLivingApartWithADependentMotherFilesSeparately) {
    Play(kStartUp, Stops{Stop(kMenu, "Q")}, kLivedApartWithoutAChild);
    Play({
        {"NOT qualified - you may NOT claim head of household.", "\r"},
    });
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "35000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
         FilingRequired());
    Play(kNoItemizing, SpousesAges("40\r", "40\r"));
    Play({
        {"How many dependents can you claim?", "1\r"},
        {"Did your spouse have any income?", "Y"},
    });
    Play(QuietEstimatorEnd());
    RunToMenu();
    ExpectRows(ScreenOf("NOT qualified - you may NOT claim head of household."),
               {"MARRIED FILING SEPARATE - check BOX 3"});
    const TaxReturn& r = Rec();
    EXPECT_EQ(r.filingStatus, kMarriedSeparate);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 27200);
    EXPECT_DOUBLE_EQ(r.totalTax, 5217.5);
}

// Menu H gives the same verdicts: living apart, only the dependent child
// qualifies; unmarried, the dependent mother does.
TEST_F(FullInterview, MenuHGivesTheSameVerdicts) {
    Play(kStartUp);
    Play({
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "N"},
        {"Were you separated on the last day", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "N"},
        {"NOT qualified - you may NOT claim head of household.", "\r"},
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "N"},
        {"Were you separated on the last day", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "N"},
        {"NOT qualified - you may NOT claim head of household.", "\r"},
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "N"},
        {"Were you separated on the last day", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "Y"},
        {"QUALIFIED - you may claim head of household.", "\r"},
        {kMenu, "H"},
        {"Were you unmarried on the last day of the year?", "Y"},
        {"Did you pay more than half the cost of maintaining your home", "Y"},
        {"WHOM YOU CAN CLAIM AS A DEPENDENT", "N"},
        {"who is SINGLE but NOT your dependent?", "N"},
        {"of the following DEPENDENTS: Parent", "Y"},
        {"QUALIFIED - you may claim head of household.", "\r"},
    });
    RunToMenu();
}

}  // namespace
}  // namespace full_interview_household_test

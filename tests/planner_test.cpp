// The planner's engine on a copy, and what the next dollar costs: a
// retired couple's return typed through menu Q, then run again on copies
// with one answer changed, leaving the return, its unsaved flag and its
// screen exactly as they were.
#include <stdexcept>

#include "estimator/next_dollar.h"
#include "estimator/whole_return.h"
#include "full_interview.h"

namespace planner_test {
namespace {

// Married filing jointly, both 66: a pension of 22000 with no cost,
// social security of 16000, interest of 6500 and an IRA withdrawal of
// 5000; no earned income, no itemizing, nothing withheld.
const Stops kRetiredCouple = Join({
    {{kMenu, "Q"}},
    kJointStatus,
    NoEarnedIncome("TAXPAYER"),
    NoEarnedIncome("SPOUSE"),
    NoCareBenefits(true),
    {
        {"Total TAXABLE interest income", "6500\r"},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", "\r"},
        {"you may qualify", "\r"},
        {"capital gain distributions", "\r"},
        {"Form 4797 Sales of Business Property", "\r"},
        {"Enter total for Pension NUMBER 1:", "22000\r"},
        {"Your cost (employee contributions", "\r"},
        {"Enter total for Pension NUMBER 2:", "\r"},
        {"Do you have any Rental Real Estate", "\r"},
        {"Social Security & RR Benefits?", "16000\r"},
        {"GAMBLING WINNINGS?", "\r"},
        {"OTHER INCOME?", "\r"},
        {"NET OPERATING LOSS?", "\r"},
        {"Enter State and Local tax refund:", "\r"},
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "Y"},
        {"Enter TAXPAYER contributions", "\r"},
        {"Enter SPOUSE'S IRA contributions", "\r"},
        {"withdrawals as of the end of the 1993 tax year", "5000\r"},
        {"total IRA basis for 1992 and prior years", "\r"},
        {"Total Value of ALL IRAs", "40000\r"},
        {"IRA withholding Tax Rate", "\r"},
    },
    kNoIraWithdrawalsOrBasis,  // the spouse's
    kIraAndAdjustmentsSummaries,
    FilingRequired(),
    kNoItemizing,
    SpousesAges("66\r", "66\r"),
    {{"How many dependents can you claim?", "\r"}, {"Can SPOUSE be claimed as a dependent", "N"}},
    QuietEstimatorEnd(),
});

class NextDollarSession : public FullInterview {
protected:
    // The couple's return typed through menu Q, back at the menu.
    void TypeTheCouple() {
        Play(kStartUp);
        Play(kRetiredCouple);
        RunToMenu();
    }
};

// By hand, 1993: income before the benefits 22000 + 6500 + 5000 = 33500;
// with half the benefits, 41500, which is 9500 above the couple's 32000:
// half of it, 4750, of the benefits is taxable (less than half the
// benefits, 8000). AGI 38250; standard deduction 6200 + 2 x 700 = 7600;
// exemptions 4700; taxable 25950, all at 15%: 3892.50. The next $100 of
// interest makes 50 more of the benefits taxable: 150 at 15% = 22.50.
TEST_F(NextDollarSession, ARetiredCouplesNextDollarOfInterestCostsMoreThanTheBracket) {
    TypeTheCouple();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.taxableSocialSecurity, 4750);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 38250);
    EXPECT_DOUBLE_EQ(r.taxableIncome, 25950);
    EXPECT_DOUBLE_EQ(r.totalTax, 3892.5);
    ExpectRows(ScreenOf(kRates), {
                                     "Your top marginal tax rate is: 15.0%",
                                     // No wages yet: the first $100 are taxed as
                                     // the interest is.
                                     "Next $100 of wages:          $  22.50    22.5%",
                                     "Next $100 of interest:       $  22.50    22.5%",
                                     "Next $100 of long-term gain: $  22.50    22.5%",
                                     "A $100 deduction can save $ 0 in tax.",
                                     "A $100 adjustment (IRA, Keogh) can save $23 in tax.",  // 22.50
                                     // 7% tax-exempt is worth 7 / (1 - 0.225) taxable.
                                     "  9.03",
                                 });
}

// The room itself, on the couple's return at the menu.
class CopySession : public NextDollarSession {
protected:
    void SetUp() override {
        NextDollarSession::SetUp();
        TypeTheCouple();
        State().dataChanged = 1;
        State().NavKey = 'Q';
        Con().PushBack('Z');
        image_ = ImageBytes(Rec());
        screen_ = ScreenText();
        summary_ = Summary().text;
        printed_ = printer.output;
    }
    // Everything the user sees or keeps is as it was.
    void ExpectUntouched() {
        EXPECT_EQ(ImageBytes(Rec()), image_);
        EXPECT_EQ(State().dataChanged, 1);
        EXPECT_EQ(State().NavKey, 'Q');
        EXPECT_EQ(State().hyperSpeed, 0);
        EXPECT_EQ(State().reviewPrintMode, 0);
        EXPECT_EQ(ScreenText(), screen_);
        EXPECT_EQ(std::string(Summary().text), summary_);
        EXPECT_TRUE(Con().Drawing());
        EXPECT_TRUE(printer.output.empty() || printer.output == printed_);
        // The keyboard is the user's again: the key pushed back first.
        EXPECT_EQ(Con().ReadKey(), 'Z');
        EXPECT_FALSE(ReviewingQuietly());
    }
    std::string image_, screen_, summary_, printed_;
};

TEST_F(CopySession, ARunOnACopyReadsTheChangedReturnAndGivesEverythingBack) {
    double tax = 0;
    const ReviewOutcome outcome =
        RunOnACopy([](TaxReturn& copy) { copy.taxableInterest += 1000; },
                   [&](const TaxReturn& copy) { tax = copy.totalTax; });
    EXPECT_TRUE(outcome.complete);
    // 1000 more interest, 500 more of the benefits taxable, at 15%.
    EXPECT_DOUBLE_EQ(tax, 3892.5 + 225);
    ExpectUntouched();
}

TEST_F(CopySession, ARunThatStopsAtAnOpenQuestionNamesItAndGivesEverythingBack) {
    bool read = false;
    const ReviewOutcome outcome = RunOnACopy([](TaxReturn& copy) { copy.answerHasIra = ' '; },
                                             [&](const TaxReturn&) { read = true; }, /*nameQuestion=*/true);
    EXPECT_FALSE(outcome.complete);
    EXPECT_FALSE(read);
    EXPECT_NE(outcome.question.find("Do you have any IRAs"), std::string::npos) << outcome.question;
    ExpectUntouched();
}

TEST_F(CopySession, ARunEndedByAnErrorGivesEverythingBack) {
    EXPECT_THROW(RunOnACopy([](TaxReturn& copy) { copy.taxableInterest = 0; },
                            [](const TaxReturn&) { throw std::runtime_error("reader failed"); }),
                 std::runtime_error);
    ExpectUntouched();
}

TEST_F(CopySession, TheNextDollarLeavesTheReturnAsItWas) {
    const NextDollar next = FigureNextDollar();
    ASSERT_TRUE(next.figured);
    EXPECT_DOUBLE_EQ(next.interest.dollars, 22.5);
    EXPECT_DOUBLE_EQ(next.longTermGain.dollars, 22.5);
    EXPECT_DOUBLE_EQ(next.itemized.dollars, 0);
    EXPECT_DOUBLE_EQ(next.adjustment.dollars, -22.5);
    ExpectUntouched();
}

// Menu W: the couple's return in memory beside a saved what-if with 1000
// more of interest, which makes 500 more of the benefits taxable.
class WhatIfSession : public NextDollarSession {
protected:
    void SetUp() override {
        NextDollarSession::SetUp();
        TypeTheCouple();
        TaxReturn whatIf = Rec();
        whatIf.taxableInterest += 1000;
        WriteBytes(Folder() + "/WHATIF.DAT", ImageBytes(whatIf));
        image_ = ImageBytes(Rec());
    }
    std::string image_;
};

TEST_F(WhatIfSession, TheSavedReturnBesideTheOneInMemoryLineByLineNeitherChanged) {
    Play({
        {kMenu, "W"},
        {"Current name: FISCALIO.DAT", "WHATIF.DAT\r"},
        {"WHAT-IF: THE RETURN IN MEMORY AND A SAVED RETURN", "\r"},
        {"Next $100 of interest", "\r"},
    });
    RunToMenu();
    // AGI 38250 + 1000 + 500; the tax 15% of 1500 more: 3892.50 + 225.
    ExpectRows(ScreenOf("WHAT-IF: THE RETURN IN MEMORY AND A SAVED RETURN"),
               {"\n                                        IN MEMORY          SAVED     DIFFERENCE\n",
                "\n                                   FISCALIO.DAT *     WHATIF.DAT SAVED - MEMORY\n",
                "\n       Adjusted gross income                38250          39750           1500\n",
                "\n       Taxable income                       25950          27450           1500\n",
                "\n       Total tax                             3893           4118            225\n",
                "\n       Deduction                             7600           7600\n",
                " Print Summary (Y/N=Enter)?..>"});
    ExpectRows(ScreenOf("Next $100 of interest"),
               {"\n       Top marginal rate                    15.0%          15.0%\n",
                "\n       Next $100 of interest                22.5%          22.5%\n"});
    EXPECT_EQ(ImageBytes(Rec()), image_);
    EXPECT_EQ(State().dataFileName, "FISCALIO.DAT");
    EXPECT_EQ(State().dataChanged, 1);
}

TEST_F(WhatIfSession, APageIsPrintedAndBGoesBackToTheFirst) {
    Play({
        {kMenu, "W"},
        {"Current name:", "WHATIF.DAT\r"},
        {"Total tax", "Y"},
        {"Next $100 of wages", "B"},
        {"Total tax", "\r"},
        {"Next $100 of wages", "\r"},
    });
    RunToMenu();
    EXPECT_NE(printer.output.find("       Total tax                             3893           4118            225"),
              std::string::npos)
        << printer.output;
}

TEST_F(WhatIfSession, AReturnThatLeavesAQuestionOpenSaysWhichAndAFileThatIsNoReturnIsRefused) {
    TaxReturn open = Rec();
    open.answerHasIra = ' ';
    WriteBytes(Folder() + "/OPEN.DAT", ImageBytes(open));
    WriteBytes(Folder() + "/SHORT.DAT", "not a return");
    Play({
        {kMenu, "W"},
        {"Current name:", "SHORT.DAT\r"},
        {"Try a new filename?", "Y"},
        {"Current name:", "OPEN.DAT\r"},
        {"leaves a question open", "\r"},
    });
    RunToMenu();
    ExpectRows(ScreenOf("leaves a question open"), {"The return OPEN.DAT leaves a question open:",
                                                    "Do you have any IRAs"});
    EXPECT_EQ(ImageBytes(Rec()), image_);
}

// Menu G: the couple has no wages; the picture runs them from 0 to the
// default 50000, and the first $100 of wages costs what interest does:
// 22.5% while they make benefits taxable, 15% once half the benefits are,
// 28% from taxable income of 36900.
TEST_F(NextDollarSession, ThePictureOfTaxOverWagesIsDrawnAndPrinted) {
    TypeTheCouple();
    const std::string image = ImageBytes(Rec());
    Play({
        {kMenu, "G"},
        {"Draw up to wages of (Enter: twice today's)", "\r"},
        {"TAX AND MARGINAL RATE OVER THE TAXPAYER'S WAGES", "Y"},
    });
    RunToMenu();
    const std::string picture = ScreenOf("TAX AND MARGINAL RATE OVER THE TAXPAYER'S WAGES");
    ExpectRows(ScreenOf("Draw up to wages of (Enter: twice today's)"), {"Today's wages: 0"});
    ExpectRows(picture, {"^ Today: wages 0   total tax 3893   next $100 22.5%   balance 3893",
                         "\n          0                            25000                        50000 wages\n"});
    // Today's wages at the left edge: the axis marked there.
    ExpectRows(picture, {"       0 |:", "         +^---", "   20000 |:", "|  30%\n", "|   0%\n"});
    EXPECT_NE(printer.output.find("TAX AND MARGINAL RATE OVER THE TAXPAYER'S WAGES"), std::string::npos);
    EXPECT_NE(printer.output.find("^ Today: wages 0   total tax 3893"), std::string::npos);
    EXPECT_EQ(ImageBytes(Rec()), image);
}

}  // namespace
}  // namespace planner_test

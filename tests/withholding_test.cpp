// The withholding allowances calculator: the percentage-method tables and
// the list of income sources as tables, menu A as scripted sessions.
#include <cstring>

#include "full_interview.h"
#include "withholding/withholding.h"

namespace withholding_test {
namespace {

TEST(AnnualWithholding, TheTablesAtEveryRowEdge) {
    struct Case {
        const char* name;
        double income;
        int allowances;
        bool married;
        double withholding;
    };
    const Case cases[] = {
        {"single at 2525", 2525, 0, false, 0},
        {"single a cent over 2525", 2525.01, 0, false, 0.0015},
        {"single at 23450: the 15% row", 23450, 0, false, 3138.75},
        {"single a dollar over 23450", 23451, 0, false, 3138.75 + 0.28},
        {"single at 48975: the 28% row", 48975, 0, false, 10285.75},
        {"single a dollar over 48975", 48976, 0, false, 10285.75 + 0.31},
        {"married at 6200", 6200, 0, true, 0},
        {"married a dollar over 6200", 6201, 0, true, 0.15},
        {"married at 40750: the 15% row", 40750, 0, true, 5182.5},
        {"married a dollar over 40750", 40751, 0, true, 5182.5 + 0.28},
        {"married at 81250: the 28% row", 81250, 0, true, 16522.5},
        {"married a dollar over 81250", 81251, 0, true, 16522.5 + 0.31},
        // The examples of the form.
        {"single, 30000 with 1 allowance", 30000, 1, false, 4314.75},
        {"married, 50000 with 2 allowances", 50000, 2, true, 6456.5},
        {"the same at the single rate", 50000, 2, false, 9256.75},
        {"14 allowances take 32900 off", 40000, 14, false, 0.15 * (40000 - 32900 - 2525)},
        {"allowances beyond the income", 5000, 3, false, 0},
        {"single at the bound after allowances", 2525 + 2 * 2350, 2, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AnnualWithholding(c.income, c.allowances, c.married), c.withholding, 1e-9) << c.name;
}

TEST(WageTypeIncomes, TheOrderAndWhatCounts) {
    TaxReturn r{};
    r.wagesByJob[0][0] = 101;
    r.wagesByJob[0][1] = 102;
    r.wagesByJob[0][3] = 999;  // after the first empty job: not counted
    r.wagesByJob[1][0] = 201;
    r.churchWages[0] = 301;
    r.churchWages[1] = 302;
    r.businessReceipts[0][0] = 401;  // a business of its own
    r.businessReceipts[0][1] = 402;
    r.answerStatutoryEmployee[0][1] = 'Y';
    // The spouse's second business is statutory employee income.
    r.businessReceipts[1][0] = 501;
    r.businessReceipts[1][1] = 502;
    r.answerStatutoryEmployee[1][1] = 'Y';
    r.pensionAmount[0] = 601;
    using V = std::vector<double>;
    EXPECT_EQ(WageTypeIncomes(r, 2), (V{101, 102, 201, 301, 302, 402, 502, 601}));
    EXPECT_EQ(WageTypeIncomes(r, 5), (V{101, 102, 201, 301, 302, 402, 502, 601}));
    // Without a spouse on the return, figures kept from an earlier status
    // are not listed.
    EXPECT_EQ(WageTypeIncomes(r, 1), (V{101, 102, 301, 402, 601}));
    EXPECT_EQ(WageTypeIncomes(r, 3), (V{101, 102, 301, 402, 601}));
    EXPECT_EQ(WageTypeIncomes(r, -1), (V{101, 102, 301, 402, 601}));

    // Ten at most: the pensions take only the slots left.
    for (int j = 0; j < 5; ++j) {
        r.wagesByJob[0][j] = 110 + j;
        r.wagesByJob[1][j] = 210 + j;
        r.pensionAmount[j] = 610 + j;
    }
    EXPECT_EQ(WageTypeIncomes(r, 2), (V{110, 111, 112, 113, 114, 210, 211, 212, 213, 214}));
    EXPECT_EQ(WageTypeIncomes(r, 1), (V{110, 111, 112, 113, 114, 301, 402, 610, 611, 612}));
    EXPECT_TRUE(WageTypeIncomes(TaxReturn{}, 2).empty());
}

// Menu A on a return set up in the test: no start-up screens. The tax and
// payments the test gives count as the estimator's last run on it.
class Calculator : public FullInterview {
protected:
    void SetUp() override {
        FullInterview::SetUp();
        NewReturn();
    }
    void RunToMenu() {
        if (figuresCurrent_) State().lastEstimate = Rec();
        FullInterview::RunToMenu();
    }
    bool figuresCurrent_ = true;
};

constexpr std::string_view kIntro = "Withholding allowances can be determined by computing the tax using the";
constexpr std::string_view kNoWages = "There is no wage or pension income on this return, so there is no";
constexpr std::string_view kWithheld = "how much of the other payments is income tax withheld from wages and";
constexpr std::string_view kOffer = "Run the Fiscalio Estimator first?";
constexpr std::string_view kRerun = "Rerun Allowances (Y/N=Enter)?..>";
constexpr std::string_view kChoose = "You may withhold at the higher single tax rate-> choose (S/M)?..>";

Stop Allowances(int number, std::string_view keys) {
    static std::vector<std::string> texts;
    texts.push_back("INCOME NUMBER " + std::to_string(number) + ":");
    return {texts.back(), keys};
}

TEST_F(Calculator, AMarriedCoupleWithTwoJobs) {
    TaxReturn& r = Rec();
    r.filingStatus = 2;
    r.wagesByJob[0][0] = 50000;
    r.wagesByJob[1][0] = 30000;
    r.totalTax = 14000;
    r.payments = 1000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {"Enter the Number of Allowances on the $50000 INCOME NUMBER 1:", "2\r"},
        {kChoose, "\r"},  // the married rate shown is taken
        {"Enter the Number of Allowances on the $30000 INCOME NUMBER 2:", "1\r"},
        {kChoose, "s"},
        {kRerun, "\r"},
    });
    RunToMenu();
    // 50000 - 2 x 2350 = 45300 married: 5182.50 + 28% of 4550 = 6456.50
    // 30000 - 2350 = 27650 single: 3138.75 + 28% of 4200 = 4314.75
    // 14000 - 1000 - 10771.25 = 2228.75 more to withhold.
    ExpectRows(ScreenOf(kRerun),
               {" WITHHOLDING ALLOWANCES FOR FORM W-4 & EMPLOYER'S WITHHOLDING TAX CALCULATION\n\n"
                "     INCOME      ANNUAL          ANNUAL        NUMBER OF      ALLOWANCE\n"
                "     NUMBER      INCOME          W/H TAX       ALLOWANCES     STATUS\n\n"
                "       1.        50000           6457              2             M\n"
                "       2.        30000           4315              1             S\n\n"
                "                  TOTAL TAX LIABILITY    14000\n"
                "                  TOTAL WITHHOLDING      10771\n"
                "                  PAYMENTS & CREDITS     1000\n"
                "                  ADDITIONAL W/H REQD    2229\n\n"
                " Enter Allowance Status on Form W-4 line 3 and Number of Allowances on line 5.\n\n"
                " Additional Amount: Weekly= 42.86     Monthly= 185.73    Quarterly= 557.19\n"
                "                    Biweekly= 85.72   Semimonthly= 92.86\n\n"
                " Enter the Additional Amount to be withheld on Form W-4 line 6.\n"});
    EXPECT_EQ(r.w4Allowances[0], 2);
    EXPECT_EQ(r.w4Allowances[1], 1);
    EXPECT_EQ(r.w4AllowanceStatus[0], 'M');
    EXPECT_EQ(r.w4AllowanceStatus[1], 'S');
    EXPECT_EQ(State().dataChanged, 1);
}

TEST_F(Calculator, MoreWithheldThanOwedIsARefundWithoutPerPeriodAmounts) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.wagesByJob[0][0] = 30000;
    r.wagesByJob[1][0] = 20000;  // a former spouse's job: not listed
    r.totalTax = 5000;
    r.payments = 1000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {"Enter the Number of Allowances on the $30000 INCOME NUMBER 1:", "1\r"},
        {kRerun, "\r"},
    });
    RunToMenu();
    // 5000 - 1000 - 4314.75 = -314.75.
    ExpectRows(ScreenOf(kRerun), {"       1.        30000           4315              1             S\n\n",
                                  "                  ADDITIONAL W/H REQD    -315  (REFUND)\n"});
    EXPECT_EQ(ScreenOf(kRerun).find("INCOME NUMBER 2"), std::string::npos);
    EXPECT_EQ(ScreenOf(kRerun).find("Additional Amount"), std::string::npos);
    EXPECT_EQ(r.w4AllowanceStatus[0], 'S');
}

TEST_F(Calculator, TenSourcesAtMost) {
    TaxReturn& r = Rec();
    r.filingStatus = 4;
    for (int j = 0; j < 5; ++j) r.wagesByJob[0][j] = 10000 + j;
    r.churchWages[0] = 3000;
    r.businessReceipts[0][0] = 20000;
    r.answerStatutoryEmployee[0][0] = 'Y';
    for (int j = 0; j < 4; ++j) r.pensionAmount[j] = 7000 + j;
    Stops stops = {{kMenu, "A"}, {kIntro, "\r"}};
    for (int i = 1; i <= 10; ++i) stops.push_back(Allowances(i, "\r"));
    stops.push_back({kRerun, "\r"});
    Play(stops);
    RunToMenu();
    const std::string table = ScreenOf(kRerun);
    ExpectRows(table, {"       1.        10000", "       6.        3000 ", "       7.        20000",
                       "       8.        7000 ", "       10.        7002 "});
    EXPECT_EQ(table.find("7003"), std::string::npos);
}

TEST_F(Calculator, TheRateChoiceAndBackingUp) {
    TaxReturn& r = Rec();
    r.filingStatus = 5;
    r.wagesByJob[0][0] = 40000;
    r.wagesByJob[0][1] = 20000;
    r.totalTax = 8000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {Allowances(1, "1\r")},
        // Another key is an input error; 'B' asks this income's
        // allowances again.
        {kChoose, "X"},
        {"***Input Error..Try again..", "B"},
        {Allowances(1, "3\r")},
        {kChoose, "S"},
        // 'B' at the second income goes back to the first.
        {Allowances(2, "B")},
        {Allowances(1, "\r")},
        {kChoose, "\r"},  // the single rate chosen before is shown now
        {Allowances(2, "\r")},
        {kChoose, "M"},
        {kRerun, "\r"},
    });
    RunToMenu();
    EXPECT_NE(ScreenOf("***Input Error..Try again..").find("choose (S/M)?..> M"), std::string::npos);
    EXPECT_EQ(r.w4Allowances[0], 3);
    EXPECT_EQ(r.w4AllowanceStatus[0], 'S');
    EXPECT_EQ(r.w4AllowanceStatus[1], 'M');
    // 40000 - 7050 = 32950 single: 3138.75 + 28% of 9500 = 5798.75;
    // 20000 married: 15% of 13800 = 2070.
    ExpectRows(ScreenOf(kRerun), {"       1.        40000           5799              3             S\n",
                                  "       2.        20000           2070              0             M\n",
                                  "                  TOTAL WITHHOLDING      7869\n"});
}

TEST_F(Calculator, AllowancesAreWholeNumbersFrom0To99) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.wagesByJob[0][0] = 30000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {Allowances(1, "-1\r")},
        {"***Input Error..Try again...", "?"},
        {"***Input Error..Try again...", "100\r"},
        {"***Input Error..Try again...", "2\r"},
        {kRerun, "\r"},
    });
    RunToMenu();
    EXPECT_EQ(r.w4Allowances[0], 2);
    ExpectRows(ScreenOf(kRerun), {"       1.        30000           3657              2             S\n"});
}

TEST_F(Calculator, TheRerunStartsOverWithTheAllowancesChosen) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.wagesByJob[0][0] = 30000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {Allowances(1, "0\r")},
        // HyperSpeed turned on at the rerun question is turned off by the
        // rerun: the allowances of 0 are shown, not passed over.
        {kRerun, "MY"},
        {"Number? > 0", "2\r"},
        {kRerun, "N"},
    });
    RunToMenu();
    EXPECT_EQ(r.w4Allowances[0], 2);
    ExpectRows(ScreenOf(kRerun), {"       1.        30000           3657              2             S\n"});
    EXPECT_NE(ScreenOf("Number? > 0").find("INCOME NUMBER 1:"), std::string::npos);
}

TEST_F(Calculator, BackingUpOutOfTheFirstIncomeShowsTheIntroductionAgain) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.wagesByJob[0][0] = 30000;
    r.wagesByJob[0][1] = 10000;
    r.w4Allowances[1] = 4;
    Play({
        {kMenu, "A"},
        {kIntro, "B"},  // 'B' at the introduction: back to the menu
        {kMenu, "A"},
        {kIntro, "\r"},
        {Allowances(1, "B")},
        {kIntro, "\r"},
        {Allowances(1, "1\r")},
        // Esc keeps what was entered.
        {Allowances(2, kEsc)},
    });
    RunToMenu();
    EXPECT_EQ(r.w4Allowances[0], 1);
    EXPECT_EQ(r.w4Allowances[1], 4);
}

TEST_F(Calculator, WithoutWageIncomeTheTaxSummaryLeadsBackToTheMenu) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.notDependent[0] = 1;
    r.age[0] = 40;
    r.age65[0] = 0;
    r.blind[0] = 0;
    r.filingRequirement = 1;
    r.incomeSectionState = 1;
    // A business of its own is not wage income.
    r.businessReceipts[0][0] = 20000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        // Said before the estimator's first question; 'B' there goes back.
        {kNoWages, "B"},
        {kIntro, "\r"},
        {kNoWages, "\r"},
        {"Do you want to itemize deductions?", "\r"},
        {"How many dependents can you claim?", "\r"},
    });
    Play(kQuietAdditionalTaxes, kQuietMinimumTax, QuietCredits(/*lowIncome=*/true));
    Play({
        {kPayments, "\r"},
        {kTaxSummary, "\r"},
    });
    RunToMenu();
    // The tax of the return was found anew, and the income and the
    // requirement are to be found again by the next full interview.
    EXPECT_EQ(r.filingRequirement, -1);
    EXPECT_EQ(r.incomeSectionState, -1);
}

TEST_F(FullInterview, MenuAAfterMenuQWithholdsOnTheJobsOfBothSpouses) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kJointStatus);
    Play({{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}});
    Play(QuietEarnedIncome("TAXPAYER"));
    Play({{"SPOUSE'S EARNED INCOME - WAGES", "25000\r"}});
    Play(QuietEarnedIncome("SPOUSE"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
         FilingRequired());
    Play(kNoItemizing, SpousesAges("40\r", "38\r"));
    Play({
        {"How many dependents can you claim?", "\r"},
        {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
    });
    Play(QuietEstimatorEnd());
    Play({
        // Both jobs at the married rate.
        {kMenu, "A"},
        {kIntro, "\r"},
        {"Enter the Number of Allowances on the $40000 INCOME NUMBER 1:", "2\r"},
        {kChoose, "\r"},
        {"Enter the Number of Allowances on the $25000 INCOME NUMBER 2:", "1\r"},
        {kChoose, "\r"},
        {kRerun, "\r"},
    });
    RunToMenu();
    // 65000 - 6200 - 2 x 2350 = 54100 taxable: 5535 + 28% of 17200 =
    // 10351 of tax. Withholding: 40000 - 4700 = 35300 at 15% over 6200 =
    // 4365; 25000 - 2350 = 22650: 2467.50. 10351 - 6832.50 = 3518.50 more,
    // 67.66 a week.
    EXPECT_DOUBLE_EQ(Rec().totalTax, 10351);
    ExpectRows(ScreenOf(kRerun), {"       1.        40000           4365              2             M\n",
                                  "       2.        25000           2468              1             M\n",
                                  "                  TOTAL TAX LIABILITY    10351\n",
                                  "                  ADDITIONAL W/H REQD    3519\n",
                                  " Additional Amount: Weekly= 67.66     Monthly= 293.21"});
}

// Single, wages of 40000, the 6457 of the W-2's withholding among the
// other payments: 6633 of tax.
Stops SingleWithWithholdingPaid() {
    return Join({kStartUp, {{kMenu, "Q"}}, kSingleStatus, {{"TAXPAYER'S EARNED INCOME - WAGES", "40000\r"}},
                 QuietEarnedIncome("TAXPAYER"), NoCareBenefits(), QuietUnearnedIncome(),
                 kQuietOtherIncomeAndAdjustments, FilingRequired("40\r"), kNoItemizing,
                 {{"How many dependents can you claim?", "\r"}}, QuietEstimatorEnd({.payments = "6457\r"})});
}

TEST_F(FullInterview, WithholdingAmongTheOtherPaymentsIsCountedOnce) {
    Play(SingleWithWithholdingPaid());
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        // All of the other payments is offered the first time.
        {kWithheld, "\r"},
        {Allowances(1, "2\r")},
        {kRerun, "\r"},
    });
    RunToMenu();
    EXPECT_NE(ScreenOf(kWithheld).find("Your other payments of 6457 may include"), std::string::npos);
    EXPECT_NE(ScreenOf(kWithheld).find("Amount? > 6457.00"), std::string::npos);
    // 40000 - 4700 = 35300 single: 3138.75 + 28% of 11850 = 6456.75;
    // 6633 - 0 - 6456.75 = 176.25 more.
    ExpectRows(ScreenOf(kRerun), {"       1.        40000           6457              2             S\n",
                                  "                  TOTAL TAX LIABILITY    6633\n",
                                  "                  TOTAL WITHHOLDING      6457\n",
                                  "                  PAYMENTS & CREDITS     0\n",
                                  "                  ADDITIONAL W/H REQD    176\n",
                                  " Additional Amount: Weekly= 3.39"});
    // The answer is kept with the return in bytes the file had reserved:
    // the file keeps its size and every other byte its meaning.
    EXPECT_EQ(State().dataChanged, 1);
    SaveStartAgainAndLoad();
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        // A loaded return has not been through the estimator in this run.
        {kOffer, "N"},
        // The last answer is offered; a part of it leaves the rest as a
        // payment.
        {kWithheld, "5000\r"},
        {Allowances(1, "\r")},
        {kRerun, "\r"},
    });
    RunToMenu();
    const std::string saved = ReadBytes(Folder() + "/FISCALIO.DAT");
    ASSERT_EQ(saved.size(), 3262u);
    double kept = 0;
    std::memcpy(&kept, saved.data() + 2126, sizeof kept);
    EXPECT_EQ(kept, 6457);
    EXPECT_EQ(saved[3229], 'Y');
    EXPECT_NE(ScreenOf(kWithheld).find("Amount? > 6457.00"), std::string::npos);
    // 6633 - 1457 - 6456.75 = -1280.75.
    ExpectRows(ScreenOf(kRerun), {"                  PAYMENTS & CREDITS     1457\n",
                                  "                  ADDITIONAL W/H REQD    -1281  (REFUND)\n"});
    EXPECT_EQ(Rec().withheldInOtherPayments, 5000);
}

TEST_F(Calculator, TheWithheldPartLiesWithinTheOtherPaymentsAndBIsOneStepBack) {
    TaxReturn& r = Rec();
    r.filingStatus = 1;
    r.wagesByJob[0][0] = 30000;
    r.otherPayments = r.payments = 3000;
    r.totalTax = 5000;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {kWithheld, "3001\r"},
        {"***Input Error..Enter an amount from 0 to 3000", "B"},
        {kIntro, "\r"},
        {kWithheld, "-1\r"},
        {"***Input Error..Enter an amount from 0 to 3000", "1000\r"},
        {Allowances(1, "B")},
        {kWithheld, "\r"},
        {Allowances(1, "1\r")},
        // 'B' at the rerun question: the allowances again.
        {kRerun, "B"},
        {Allowances(1, "\r")},
        {kRerun, "\r"},
    });
    RunToMenu();
    // 5000 - 2000 - 4314.75 = -1314.75.
    ExpectRows(ScreenOf(kRerun), {"                  PAYMENTS & CREDITS     2000\n",
                                  "                  ADDITIONAL W/H REQD    -1315  (REFUND)\n"});
}

TEST_F(Calculator, BackFromTheEstimatorWithHyperSpeedGoesOnBackOverTheOffer) {
    TaxReturn& r = Rec();
    MakeKnownSingle(r, 30000);
    r.wagesByJob[0][0] = 30000;
    figuresCurrent_ = false;
    Play({
        {kMenu, "A"},
        {kIntro, "\r"},
        {kOffer, "Y"},
        // HyperSpeed on, then 'B' out of the estimator: the offer, which
        // HyperSpeed passes, is gone over to the introduction.
        {"Do you want to itemize deductions?", "MB"},
        {kIntro, kEsc},
    });
    RunToMenu();
}

// Answers changed since the estimator ran: the calculator says so and
// offers to run it first.
TEST_F(FullInterview, FiguresFromAnEarlierRunAreOfferedAnEstimatorRunFirst) {
    Play(SingleWithWithholdingPaid());
    // A second job since: the tax of the last run is out of date.
    Play({
        {kMenu, "F"},
        {"Married?", "N"},
        {"Widow(er)?", "N"},
        {"Did you pay more than half the cost of maintaining your home", "N"},
        {"dependent father or mother", "N"},
        {"SINGLE - check BOX 1", "\r"},
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
        {"JOB NUMBER 2:", "10000\r"},
        {"JOB NUMBER 3:", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
    });
    Play(NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments, FilingRequired("\r"));
    Play({
        {"Run the Fiscalio Estimator?", "N"},
        {kMenu, "A"},
        {kIntro, "\r"},
        // 'B' at the offer goes back; a no keeps the old figures.
        {kOffer, "B"},
        {kIntro, "\r"},
        {kOffer, "N"},
        {kWithheld, "\r"},
        {Allowances(1, "2\r")},
        {Allowances(2, "0\r")},
        {kRerun, "\r"},
        {kMenu, "A"},
        {kIntro, "\r"},
        {kOffer, "Y"},
    });
    Play(kNoItemizing, Stops{{"How many dependents can you claim?", "\r"}}, kQuietAdditionalTaxes, kQuietMinimumTax,
         QuietCredits(), Stops{{kPayments, "\r"}});
    Play({
        {kWithheld, "\r"},
        {Allowances(1, "\r")},
        {Allowances(2, "\r")},
        {kRerun, "\r"},
        // Run now on the answers as they stand: no offer.
        {kMenu, "A"},
        {kIntro, "\r"},
        {kWithheld, "\r"},
        {Allowances(1, "\r")},
        {Allowances(2, "\r")},
        {kRerun, "\r"},
    });
    RunToMenu();
    EXPECT_NE(ScreenOf(kOffer).find("The tax and payments are not the estimator's for the answers as they"),
              std::string::npos);
    // 50000 - 3700 - 2350 = 43950 taxable: 3315 + 28% of 21850 = 9433.
    EXPECT_DOUBLE_EQ(Rec().totalTax, 9433);
    ExpectRows(ScreenOf(kRerun), {"                  TOTAL TAX LIABILITY    9433\n"});
}

}  // namespace
}  // namespace withholding_test

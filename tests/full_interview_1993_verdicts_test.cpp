// Whole returns through menu Q on the verdicts the 1993 forms give: the
// filing requirement of a blind dependent and of a self-employed person
// under the income limits, the texts of the questions on the way, whole
// dollars rounded as the forms round them, a rental's amount at risk, and
// the supplemental summary from the figures the return uses.
#include "full_interview.h"
#include "income/supplemental_income.h"
#include "status/filing_requirement.h"

namespace full_interview_1993_verdicts_test {
namespace {

// A blind dependent of 16 with wages 3000 and interest 500: the gross
// income of 3500 is under the larger of 1500 and the earned income plus
// 900 (3900), so no return is due (1993 Form 1040 instructions, chart B).
TEST_F(FullInterview, ABlindDependentUnderTheGrossIncomeTestNeedNotFile) {
    Play(kStartUp, SingleToTheFilingTest("3000\r", "500\r", /*lowEarnedIncome=*/true));
    Play({
        {"Can Taxpayer be claimed as a dependent by someone else?", "Y"},
        {"Taxpayer age at end of tax year", "16\r"},
        {"Taxpayer blind at end of tax year?", "Y"},
        {"Does Taxpayer owe any special taxes, such as:", "N"},
        {"Did Taxpayer make estimated tax payments or was federal", "N"},
        {"Filing NOT required", kEsc},
    });
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.totalIncome, 3500);
    EXPECT_EQ(r.filingRequirement, 0);
    EXPECT_DOUBLE_EQ(r.filingLimitTested, 3900);
    ExpectRows(ScreenOf("Filing NOT required"), {"Your filing limit tested at:       3900"});
}

// Single, a business netting 500 and nothing else: net earnings of 461.75
// owe SE tax of 70.65, and a return is due whatever the income (IRC 6017):
// the verdict comes without the special taxes question, at the $400 floor.
// The tax is the SE tax alone (income 500 - 35.32 is under the deduction).
TEST_F(FullInterview, NetEarningsFromSelfEmploymentMakeAReturnDue) {
    Play(kStartUp);
    Play({{kMenu, "Q"}}, kSingleStatus);
    Play({
        {"TAXPAYER'S EARNED INCOME - WAGES", "\r"},
        {"TAXPAYER'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "500\r"},
        {"Enter total expenses from BUSINESS NUMBER 1", "\r"},
        {"Is this Statutory Employee Income?", "N"},
        {"BUSINESS NUMBER 2:", "\r"},
        {"SELF-EMPLOYMENT TAX SUMMARY - TAXPAYER", "\r"},
        {"TAXPAYER'S EARNED INCOME - ALIMONY:", "\r"},
    });
    Play(NoCareBenefits(true), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments);
    Play(PlainEstimatorStart("30\r"), QuietEstimatorEnd({.lowIncome = true, .lowEarnedIncome = true}));
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_NEAR(r.selfEmploymentTax[0], 500 * 0.9235 * 0.153, 1e-9);
    EXPECT_EQ(r.filingRequirement, 1);
    EXPECT_DOUBLE_EQ(r.filingLimitTested, 400);
    ExpectRows(ScreenOf("FILING REQUIRED"), {"Your filing limit tested at:        400"});
    EXPECT_NEAR(r.totalTax, r.selfEmploymentTax[0], 1e-9);
}

// The adjustments' question names the 1993 limit of the health insurance
// share and alimony paid, which the summary counts there.
TEST_F(FullInterview, TheOtherAdjustmentsNameTheirLimitAndAlimonyPaid) {
    Play(kStartUp, SingleToTheFilingTest("3000\r", "500\r", /*lowEarnedIncome=*/true));
    Play({{"Can Taxpayer be claimed as a dependent by someone else?", kEsc}});
    RunToMenu();
    ExpectRows(ScreenOf("Other adjustments to income?"),
               {"   > 25% of self-employed health insurance premium, up to the net business\n"
                "     profit less one-half of the self-employment tax and the Keogh/SEP\n"
                "     deduction - see IRS worksheet\n"
                "   > Penalty on early withdrawal of savings\n"
                "   > Alimony paid\n"});
}

// Single, wages 25000: taxable income 18950 at 15% is 2842.50, shown as
// 2843 on every whole-dollar screen (50 cents up, as the 1993
// instructions round) and kept to the cent; the payments of 2000.50 leave
// 842 due, which shows as such.
TEST_F(FullInterview, WholeDollarScreensRoundFiftyCentsUp) {
    Play(kStartUp, SingleToTheFilingTest("25000\r"), PlainEstimatorStart("30\r"));
    Play(QuietEstimatorEnd({.payments = "2000.50\r"}));
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.regularTax, 2842.5);
    EXPECT_DOUBLE_EQ(r.totalTax, 2842.5);
    ExpectRows(ScreenOf(kTaxSummary), {"Regular Tax    2843\n", "       TOTAL TAX      2843   PAYMENTS         2001"});
    ExpectRows(ScreenOf("ALTERNATIVE MINIMUM TAX SUMMARY"), {"       Regular tax:                           2843\n"});
}

// Single, wages 20000 and an apartment since January 1990 (basis 55000,
// 2000 of depreciation a year) with income 8000 and expenses 8200: a loss
// of 2200. `atRisk` is typed at the amount at risk; the rentals' section
// ends on its depreciation notice.
Stops LandlordWithALoss(std::string_view atRisk) {
    return Join({
        SingleWithWages("20000\r", /*lowEarnedIncome=*/true),
        QuietIncomeBeforeRentals(),
        {
            {"Do you have any Rental Real Estate", "Y"},
            {"Enter Income from Rental NUMBER 1:", "8000\r"},
            {"Enter any prior year unallowed rental loss (total):", "\r"},
            {"cost basis exclusive of land value for rental NUMBER 1:", "55000\r"},
            {"Enter year (in full) placed in service for rental NUMBER 1:", "1990\r"},
            {"Enter month (number) placed in service for rental NUMBER 1:", "1\r"},
            {"AT RISK in rental NUMBER 1:", atRisk},
            {"rented at fair rental", "365\r"},
            {"Do you qualify?", "Y"},
            {"Enter total expenses (other than depreciation):", "8200\r"},
            {"Enter Income from Rental NUMBER 2:", "\r"},
            {"Enter Royalty Income NUMBER 1:", "\r"},
            {"PASSIVE incomes only", "\r"},
            {"PASSIVE losses (not incomes)", "\r"},
            {"NET NONpassive income", "\r"},
            {"Depreciation for rental NUMBER 1:  $2000", "\r"},
        },
    });
}

// Enter at the amount at risk of a rental never asked before takes its
// cost basis: the loss of 2200 counts (it used to be 0, and the tax 330
// more). AGI 17800, taxable 11750 at 15%: 1762.50.
TEST_F(FullInterview, TheAmountAtRiskOffersTheCostBasis) {
    Play(kStartUp, LandlordWithALoss("\r"), kQuietOtherIncomeAdjustmentsAndSupplementalSummary);
    Play(PlainEstimatorStart("45\r"), QuietRentalEstimatorEnd({.lowEarnedIncome = true}));
    RunToMenu();
    const TaxReturn& r = Rec();
    ExpectRows(ScreenOf("AT RISK in rental NUMBER 1:"), {"Amount? > 55000.00"});
    EXPECT_DOUBLE_EQ(r.rentalAtRisk[0], 55000);
    EXPECT_EQ(r.rentalAtRiskAnswered[0], 'Y');
    EXPECT_DOUBLE_EQ(r.rentalLosses, 2200);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 17800);
    EXPECT_DOUBLE_EQ(r.regularTax, 1762.5);
    EXPECT_EQ(ScreenOf("SUPPLEMENTAL INCOME SUMMARY").find("AT RISK"), std::string::npos);

    // Answered once, the amount at risk is the default from then on, 0
    // as well as any other.
    Play({{kMenu, "Q"}, {"TAXPAYER'S EARNED INCOME - WAGES", "\r"}}, QuietEarnedIncome("TAXPAYER"),
         NoCareBenefits(true), QuietIncomeBeforeRentals());
    Play({
        {"Do you have any Rental Real Estate", "\r"},
        {"Enter Income from Rental NUMBER 1:", "\r"},
        {"Enter any prior year unallowed rental loss (total):", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 1:", "\r"},
        {"Enter year (in full) placed in service for rental NUMBER 1:", "\r"},
        {"Enter month (number) placed in service for rental NUMBER 1:", "\r"},
        {"AT RISK in rental NUMBER 1:", "0\r"},
        {"rented at fair rental", kEsc},
    });
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().rentalAtRisk[0], 0);
    EXPECT_DOUBLE_EQ(AtRiskDefault(Rec(), 0), 0);
}

// 1000 at risk: the loss counted is 1000, and the summary says that the
// other 1200 waits for 1994 (Form 6198).
TEST_F(FullInterview, ALossLimitedByTheAmountAtRiskIsOnTheSummary) {
    Play(kStartUp, LandlordWithALoss("1000\r"), kQuietOtherIncomeAdjustmentsAndSupplementalSummary);
    Play({{"Can Taxpayer be claimed as a dependent by someone else?", kEsc}});
    RunToMenu();
    EXPECT_DOUBLE_EQ(Rec().rentalLosses, 1000);
    EXPECT_DOUBLE_EQ(Rec().adjustedGrossIncome, 19000);
    ExpectRows(ScreenOf("SUPPLEMENTAL INCOME SUMMARY"),
               {"       Rental real estate losses                          1000\n",
                "             TOTAL SUPPLEMENTAL INCOME                             -1000\n\n"
                "       Loss over amount AT RISK carryover to 1994                   1200"});
}

// Single, wages 130000, an apartment from 1985 losing 15000, a Keogh
// deduction of 8000. The special allowance is half of 150000 less the
// modified income, which the Keogh lowers to 122000: 14000, with 1000
// carried to 1994. The summary of menu Q shows these figures (it showed
// 10000 and 5000, figured before the Keogh was asked), as menu P does.
// AGI 130000 - 14000 - 8000 = 108000; taxable 101950: 3315 + 8792 + 31%
// of 48450 = 27126.50.
TEST_F(FullInterview, TheSupplementalSummaryShowsTheAllowanceAfterTheAdjustments) {
    Play(kStartUp, SingleWithWages("130000\r"), QuietIncomeBeforeRentals());
    Play({
        {"Do you have any Rental Real Estate", "Y"},
        {"Enter Income from Rental NUMBER 1:", "10000\r"},
        {"Enter any prior year unallowed rental loss (total):", "\r"},
        {"cost basis exclusive of land value for rental NUMBER 1:", "100000\r"},
        {"Enter year (in full) placed in service for rental NUMBER 1:", "1985\r"},
        {"Enter month (number) placed in service for rental NUMBER 1:", "1\r"},
        {"Enter current depreciation expense for rental NUMBER 1:", "5000\r"},
        {"rented at fair rental", "365\r"},
        {"Do you qualify?", "Y"},
        {"Enter total expenses (other than depreciation):", "20000\r"},
        {"Enter Income from Rental NUMBER 2:", "\r"},
        {"Enter Royalty Income NUMBER 1:", "\r"},
        {"PASSIVE incomes only", "\r"},
        {"PASSIVE losses (not incomes)", "\r"},
        {"NET NONpassive income", "\r"},
        {"Depreciation for rental NUMBER 1:  $5000", "\r"},
    });
    Play(kQuietOtherIncome);
    Play({
        {"Keogh retirement plan", "8000\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"SUPPLEMENTAL INCOME SUMMARY", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    });
    Play(PlainEstimatorStart("45\r"), QuietRentalEstimatorEnd());
    RunToMenu();
    const TaxReturn& r = Rec();
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 14000);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 1000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 108000);
    EXPECT_DOUBLE_EQ(r.regularTax, 27126.5);
    const std::string_view rows[] = {
        "             TOTAL ALLOWABLE PASSIVE LOSS                         -14000\n",
        "       Rental loss Carryover to 1994                                1000\n",
        "       Passive loss carryover to 1994                               1000",
    };
    ExpectRows(ScreenOf("SUPPLEMENTAL INCOME SUMMARY"), {rows[0], rows[1], rows[2]});

    Play(kMenuPOfALandlord);
    RunToMenu();
    ExpectRows(ScreenOf("SUPPLEMENTAL INCOME SUMMARY"), {rows[0], rows[1], rows[2]});
    EXPECT_DOUBLE_EQ(Rec().regularTax, 27126.5);
}

TEST(SelfEmploymentFilingFloor, ChurchWagesOrSelfEmploymentTaxOfEitherSpouse) {
    struct Case {
        const char* name;
        double churchWages[2];
        char exempt[2];
        double seTax[2];
        std::optional<double> floor;
    };
    const Case cases[] = {
        {"nothing", {0, 0}, {' ', ' '}, {0, 0}, std::nullopt},
        {"church wages at 108.28", {108.28, 0}, {' ', ' '}, {0, 0}, 108.28},
        {"church wages a cent under", {108.27, 0}, {' ', ' '}, {0, 0}, std::nullopt},
        {"church wages with an approved exemption", {5000, 0}, {'Y', ' '}, {0, 0}, std::nullopt},
        {"the spouse's church wages", {0, 200}, {' ', 'N'}, {0, 30.6}, 108.28},
        {"SE tax of the taxpayer", {0, 0}, {' ', ' '}, {70.65, 0}, 400},
        {"SE tax of the spouse", {0, 0}, {' ', ' '}, {0, 70.65}, 400},
        {"exempt church wages beside a business", {900, 0}, {'Y', ' '}, {70.65, 0}, 400},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        for (int k = 0; k < 2; ++k) {
            r.churchWages[k] = c.churchWages[k];
            r.answerSeExemption[k] = c.exempt[k];
            r.selfEmploymentTax[k] = c.seTax[k];
        }
        EXPECT_EQ(SelfEmploymentFilingFloor(r), c.floor) << c.name;
    }
}

}  // namespace
}  // namespace full_interview_1993_verdicts_test

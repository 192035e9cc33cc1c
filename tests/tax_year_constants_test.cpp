#include <gtest/gtest.h>

#include "data/tax_year_constants.h"

namespace tax_year_constants_test {
namespace {

namespace K = TaxYearConstants;

TEST(TaxYearConstants, TheRateScheduleRowsFollowTheFilingStatusCodes) {
    struct Row {
        int status;
        double tops[4];
    };
    const Row rows[] = {
        {1, {22100, 53500, 115000, 250000}},
        {2, {36900, 89150, 140000, 250000}},
        {3, {18450, 44575, 70000, 125000}},
        {4, {29600, 76400, 127500, 250000}},
        {5, {36900, 89150, 140000, 250000}},
    };
    for (const Row& row : rows)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(K::TaxBracket(row.status, j), row.tops[j]) << "status " << row.status << " bracket " << j;
            // The positional lookup is what the table's order is for.
            EXPECT_EQ(K::TaxBracket(row.status, j), kTaxYearConstants[39 + 4 * (row.status - 1) + j]);
        }
    const double rates[5] = {0.15, 0.28, 0.31, 0.36, 0.396};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(K::TaxRate[j], rates[j]) << "rate " << j;
}

TEST(TaxYearConstants, TheEarnedIncomeCreditCurveIsLookedUpByPosition) {
    const double points[4] = {0, 7750, 12200, 23050};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(K::EicIncomePoint[k], points[k]) << "point " << k;
    EXPECT_EQ(K::EicMaxBasic[0], 1434);
    EXPECT_EQ(K::EicMaxBasic[1], 1511);
    EXPECT_EQ(K::EicHealthInsuranceMax, 465);
    EXPECT_EQ(K::EicExtraCreditMax, 388);
}

TEST(TaxYearConstants, EachGroupKeepsItsOwnStatusOrder) {
    // single, head of household, married jointly, married separately, widow(er)
    const double filing[5] = {6050, 7800, 10900, 2350, 8550};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(K::FilingThreshold[i], filing[i]) << i;
    // ascending: married separately, single, head of household, married jointly
    const double phaseout[4] = {81350, 108450, 135600, 162700};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(K::PhaseoutThreshold[i], phaseout[i]) << i;
    // status codes 1 to 4
    const double standard[4] = {3700, 6200, 3100, 5450};
    const double priorStandard[4] = {3600, 6000, 3000, 5250};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(K::StandardDeduction[i], standard[i]) << i;
        EXPECT_EQ(K::PriorYearStandardDeduction[i], priorStandard[i]) << i;
    }
    // married jointly and widow(er), married separately, single and head of household
    const double amtExemption[3] = {45000, 22500, 33750};
    const double amtThreshold[3] = {150000, 75000, 112500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(K::AmtExemption[i], amtExemption[i]) << i;
        EXPECT_EQ(K::AmtPhaseoutThreshold[i], amtThreshold[i]) << i;
    }
    EXPECT_EQ(K::EeBondPhaseoutStart[0], 45500);
    EXPECT_EQ(K::EeBondPhaseoutEnd[0], 60500);
    EXPECT_EQ(K::EeBondPhaseoutStart[1], 68250);
    EXPECT_EQ(K::EeBondPhaseoutEnd[1], 98250);
}

TEST(TaxYearConstants, NoEntryIsMissing) {
    // A value left out of the list would shift the later ones and leave a
    // zero at the end; only the credit curve's first point is zero.
    for (size_t i = 0; i < kTaxYearConstants.size(); ++i)
        EXPECT_TRUE(i == 64 || kTaxYearConstants[i] > 0) << "entry " << i;
    EXPECT_EQ(kTaxYearConstants[71], 388);
    EXPECT_EQ(K::PersonalExemption, 2350);
    EXPECT_EQ(K::DependentStdDeductionMin, 600);
    EXPECT_EQ(K::ExemptionPhaseoutRange, 122500);
    EXPECT_EQ(K::AmtRateBreak, 175000);
    EXPECT_EQ(K::MedicareWageBase, 135000);
}

TEST(TaxYearConstants, OnlyCodesOneToFiveHaveARow) {
    const int codes[] = {-1, 0, 1, 5, 6, 32767};
    const bool valid[] = {false, false, true, true, false, false};
    for (size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(K::IsFilingStatus(codes[i]), valid[i]) << codes[i];
}

}  // namespace
}  // namespace tax_year_constants_test

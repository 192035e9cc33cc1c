// The passive activities under the minimum tax rules, worked by hand: the
// rentals and partnerships of a return formed as the income interview
// forms them, then the minimum tax section. What the passive activities
// add to the minimum tax income is the change in supplemental income,
// whether passive income covers the losses under either rule or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "estimator/form_6251.h"
#include "estimator/minimum_tax.h"
#include "regular_figures.h"
#include "session.h"

namespace minimum_tax_passive_test {
namespace {

// Post-1986 rentals, all rented the whole year with active participation.
// A basis of 110000 placed in service in 1990 depreciates 4000 a year
// over 27.5 years, 2750 over 40; 82500 placed in service in January 1993
// depreciates 82500 / 27.5 x 23/24 = 2875, or 82500 x 2.5% x 23/24 =
// 1976.5625.
RentalEntry Rental(double income, double expenses, double basis, int year, int month) {
    RentalEntry e;
    e.income = income;
    e.expenses = expenses;
    e.costBasis = basis;
    e.yearPlaced = year;
    e.monthPlaced = month;
    e.atRisk = 200000;
    return e;
}

struct Case {
    const char* name;
    int filingStatus;
    char livedWithSpouse;
    double wages;
    std::vector<RentalEntry> rentals;
    double priorYearRentalLoss;
    double partnershipPassiveLosses;
    double rentalAdjustments;
    double passiveAdjustments;
    // By hand.
    double regularSupplementalIncome;
    double amtSupplementalIncome;
    double amtRentalCarryover;
    double amtPassiveCarryover;
};

class MinimumTaxPassiveActivities : public Session {
protected:
    // A new return at the program's start.
    void Fresh() {
        ResetProgram(keys, clock, printer);
        NewReturn();
        State().NavKey = ' ';
    }

    // The return of a case, its regular figures formed as the income
    // interview forms them (a separate filer's lived-with-spouse answer
    // taken as stored).
    void FormReturn(const Case& c) {
        TaxReturn& r = Rec();
        r.filingStatus = static_cast<std::int16_t>(c.filingStatus);
        r.answerLivedWithSpouse = c.livedWithSpouse;
        r.notDependent[0] = 1;
        r.age[0] = 40;
        r.age65[0] = r.blind[0] = 0;
        r.wagesTotal[0] = r.personEarnedIncome[0] = r.earnedIncome = c.wages;
        r.standardDeduction = r.deduction = c.filingStatus == 3 ? 3100 : 3700;
        r.answerSupplementalIncome = 'Y';
        for (size_t i = 0; i < c.rentals.size(); ++i) EnterRental(r, static_cast<int>(i), c.rentals[i]);
        r.priorYearRentalLoss = c.priorYearRentalLoss;
        r.partnershipPassiveLosses = c.partnershipPassiveLosses;
        if (c.filingStatus == 3) Type("\r");
        FormRegularFigures();
        EXPECT_EQ(keys.Remaining(), 0u);
    }

    // The section's keys: the adjustments of the activities the return
    // has, nothing else.
    std::string SectionKeys(const Case& c) const {
        const TaxReturn& r = Rec();
        std::string k;
        auto amount = [](double a) { return std::to_string(static_cast<long>(a)) + "\r"; };
        if (r.rentalIncome > 0 || r.rentalLosses > 0) k += amount(c.rentalAdjustments);
        if (r.otherPassiveIncome > 0 || r.otherPassiveLosses > 0) k += amount(c.passiveAdjustments);
        k += "\r";  // nonpassive adjustments
        if (r.rentalIncome > 0 || r.rentalLosses > 0) k += "\r";
        if (r.otherPassiveIncome > 0 || r.otherPassiveLosses > 0) k += "\r";
        k += "\r\r\r";  // nonpassive preferences, energy, the summary
        return k;
    }
};

TEST_F(MinimumTaxPassiveActivities, TheLineIsTheChangeInSupplementalIncome) {
    const Case cases[] = {
        // Income under both rules (no allowable loss under either): 12000
        // - 6000 less 4000 regular, 2750 minimum tax.
        {"40-year depreciation, a rental at income", 1, ' ', 100000,
         {Rental(12000, 6000, 110000, 1990, 3)}, 0, 0, 0, 0,
         2000, 3250, 0, 0},
        // The first year: a loss of 10000 regular, 9101.5625 minimum tax,
        // both allowed in full.
        {"40-year depreciation, a loss allowed in full", 1, ' ', 80000,
         {Rental(9000, 16125, 82500, 1993, 1)}, 0, 0, 0, 0,
         -10000, -9101.5625, 0, 0},
        // 12000 - 9000 less 4000: a loss of 1000, allowed; less 2750:
        // 250 of income.
        {"the depreciation turns a loss to income", 1, ' ', 100000,
         {Rental(12000, 9000, 110000, 1990, 3)}, 0, 0, 0, 0,
         -1000, 250, 0, 0},
        // A partnership's passive loss of 6000, all suspended (no
        // allowance outside rentals); an adjustment of 8000 leaves 2000
        // of minimum-tax income.
        {"an adjustment turns a suspended loss to income", 1, ' ', 100000,
         {}, 0, 6000, 0, 8000,
         0, 2000, 0, 0},
        // Rental income 4000 (5250) and a loss of 10000 (8750): the
        // regular net loss 6000 is allowed (allowable loss 10000 with the
        // income it offsets); an adjustment of 5000 leaves the minimum
        // tax with 1500 of income and an allowable loss of 0. The line is
        // 7500, not the 10000 the allowable losses differ by.
        {"rental income offsets a loss, the minimum tax has income", 1, ' ', 80000,
         {Rental(20000, 12000, 110000, 1990, 3), Rental(10000, 16000, 110000, 1990, 3)}, 0, 0, 5000, 0,
         -6000, 1500, 0, 0},
        // Losses of 20000 and last year's 2000 regular, 17851.5625 and
        // 2000 minimum tax; modified income 130000 allows 10000 under
        // both rules. The rest carries over.
        {"limited by the allowance under both rules", 1, ' ', 130000,
         {Rental(12000, 18000, 110000, 1990, 3), Rental(9000, 16125, 82500, 1993, 1)}, 2000, 0, 0, 0,
         -10000, -10000, 9851.5625, 9851.5625},
        // Married filing separately, apart all year, modified income
        // 40000: at most 12500. A loss of 13000 (8000 of depreciation)
        // is limited, 10500 (5500) is not.
        {"the allowance limits the regular loss only", 3, 'N', 40000,
         {Rental(10000, 15000, 220000, 1990, 3)}, 0, 0, 0, 0,
         -12500, -10500, 0, 0},
        // The same, living together: no allowance under either rule, by
        // the answer on record; the minimum tax asks nothing.
        {"no allowance under either rule", 3, 'Y', 40000,
         {Rental(10000, 15000, 220000, 1990, 3)}, 0, 0, 0, 0,
         0, 0, 10500, 10500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        FormReturn(c);
        const TaxReturn& r = Rec();
        EXPECT_DOUBLE_EQ(r.supplementalIncome, c.regularSupplementalIncome);

        PassiveAdjustments a;
        a.rentalAdjustments = c.rentalAdjustments;
        a.passiveAdjustments = c.passiveAdjustments;
        const PassiveLossResult amt = ComputeMinimumTaxPassiveActivities(r, a);
        EXPECT_DOUBLE_EQ(amt.supplementalTotal, c.amtSupplementalIncome);
        EXPECT_DOUBLE_EQ(amt.rentalCarryover, c.amtRentalCarryover);
        EXPECT_DOUBLE_EQ(amt.passiveCarryover, c.amtPassiveCarryover);

        // Through the section: the line, and the total it enters once.
        const double line = c.amtSupplementalIncome - c.regularSupplementalIncome;
        Type(SectionKeys(c));
        AlternativeMinimumTaxSection();
        EXPECT_EQ(keys.Remaining(), 0u);
        char row[81];
        std::snprintf(row, sizeof row, "       Passive activities:               %9.0lf", line);
        EXPECT_EQ(Row(7), row);
        EXPECT_EQ(Row(8), "       Other Adjustments:                        0");
        EXPECT_DOUBLE_EQ(r.amtTotalAdjustments, r.deduction + line);
        EXPECT_DOUBLE_EQ(r.amtIncome, r.adjustedGrossIncome + line);
        EXPECT_DOUBLE_EQ(r.supplementalIncome, c.regularSupplementalIncome);
    }
}

}  // namespace
}  // namespace minimum_tax_passive_test

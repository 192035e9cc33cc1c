// The Schedule E arithmetic: depreciation rates, the vacation home, the
// 15-day rule, the at-risk limit and the rental totals in both modes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "data/data_file.h"
#include "data/record_checks.h"
#include "data/tax_return.h"
#include "data/tax_year_constants.h"
#include "income/supplemental_income.h"

namespace rental_totals_test {
namespace {

constexpr double kMacrs = 1 / 27.5;

TEST(DepreciationRates, ResidentialMacrsByYearAndMonth) {
    const struct {
        int year, month;
        double rate;
    } cases[] = {
        {1993, 1, kMacrs * 23 / 24},  // first year, mid-month
        {1993, 6, kMacrs * 13 / 24},
        {1993, 12, kMacrs * 1 / 24},
        {1992, 5, kMacrs},            // full years
        {1990, 12, kMacrs},
        {1967, 3, kMacrs},
        // The last years take what the first left, and no more.
        {1966, 1, kMacrs * 13 / 24},
        {1966, 6, kMacrs * 23 / 24},
        {1966, 7, kMacrs},
        {1965, 7, kMacrs * 1 / 24},
        {1965, 12, kMacrs * 11 / 24},
        {1965, 6, 0},
        {1964, 12, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ResidentialMacrsRate(c.year, c.month), c.rate, 1e-15) << c.year << "/" << c.month;
    // The Part's figures on a basis of 100000.
    EXPECT_NEAR(100000 * ResidentialMacrsRate(1993, 1), 3484.85, 0.005);
    EXPECT_NEAR(100000 * ResidentialMacrsRate(1993, 12), 151.52, 0.005);
    EXPECT_NEAR(100000 * ResidentialMacrsRate(1990, 4), 3636.36, 0.005);
}

TEST(DepreciationRates, AmtRealPropertyByYearAndMonth) {
    const struct {
        int year, month;
        double rate;
    } cases[] = {
        {1993, 1, 0.025 * 23 / 24}, {1993, 12, 0.025 / 24}, {1990, 7, 0.025},     {1954, 1, 0.025},
        {1953, 1, 0.025 / 24},      {1953, 12, 0.025 * 23 / 24}, {1952, 12, 0}, {1900, 6, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AmtRealPropertyRate(c.year, c.month), c.rate, 1e-15) << c.year << "/" << c.month;
    EXPECT_DOUBLE_EQ(100000 * AmtRealPropertyRate(1990, 3), 2500);
}

TEST(DepreciationRates, NeverMoreThanTheBasisOverTheLife) {
    for (int month = 1; month <= 12; ++month) {
        double macrs = 0, amt = 0;
        for (int year = 1993; year >= 1900; --year) {
            macrs += ResidentialMacrsRate(year, month);
            amt += AmtRealPropertyRate(year, month);
        }
        EXPECT_NEAR(macrs, 1, 1e-12) << "month " << month;
        EXPECT_NEAR(amt, 1, 1e-12) << "month " << month;
    }
}

TEST(VacationHome, PersonalUseAboveTheLimit) {
    const struct {
        int rented, personal;
        bool vacation;
    } cases[] = {
        {200, 21, true},   // limit 20
        {200, 20, false},
        {100, 15, true},   // limit 14
        {100, 14, false},
        // 360 days rented leave 5, under the limit of 36: a count stored
        // from an earlier answer cannot make it a vacation home.
        {360, 50, false},
        {365, 200, false},
        {300, 65, true},   // limit 30, 65 days left
        {300, 90, true},   // counted as 65
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsVacationHome(c.rented, c.personal), c.vacation) << c.rented << " rented, " << c.personal;
    EXPECT_EQ(PersonalDaysCounted(300, 90), 65);
    EXPECT_EQ(PersonalDaysCounted(360, 50), 5);
}

TEST(VacationHome, ExpensesWithinTheRentalIncome) {
    const struct {
        const char* name;
        VacationHomeInputs in;  // income, rented, personal, taxes+interest, indirect, operating, casualty, depreciation
        double expenses, depreciation, operatingCarryover, casualtyCarryover;
    } cases[] = {
        // Taxes 7300 x 200/365 = 4000 + 500 indirect; operating 6000 x 200/250 =
        // 4800 within the 5500 left; casualty and depreciation 4000 x 0.8 = 3200,
        // of which the 700 left is allowed.
        {"casualty and depreciation carried", {10000, 200, 50, 7300, 500, 6000, 1000, 3000}, 9300, 700, 0, 2500},
        {"operating expenses carried too", {10000, 200, 50, 7300, 500, 8000, 1000, 3000}, 10000, 0, 900, 3200},
        {"everything within the income", {20000, 200, 50, 7300, 500, 6000, 1000, 3000}, 9300, 3200, 0, 0},
        {"taxes above the income: nothing else", {3000, 200, 50, 7300, 500, 6000, 1000, 3000}, 4500, 0, 4800,
         3200},
    };
    for (const auto& c : cases) {
        const VacationHomeResult out = ComputeVacationHome(c.in);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(out.expenses, c.expenses, 1e-9);
        EXPECT_NEAR(out.depreciation, c.depreciation, 1e-9);
        EXPECT_NEAR(out.operatingCarryover, c.operatingCarryover, 1e-9);
        EXPECT_NEAR(out.casualtyCarryover, c.casualtyCarryover, 1e-9);
    }
}

// A return with supplemental income and one ordinary rental placed in
// service in 1990 on a basis of 110000 (4000 a year), rented all year.
TaxReturn OneRental(double income, double expenses) {
    TaxReturn r{};
    InitializeReturn(r);
    r.answerSupplementalIncome = 'Y';
    r.rentalPropertyIncome[0] = income;
    r.rentalExpenses[0] = expenses;
    r.rentalCostBasis[0] = 110000;
    r.rentalYearPlaced[0] = 1990;
    r.rentalMonthPlaced[0] = 3;
    r.rentalAtRisk[0] = 100000;
    r.rentalDaysRented[0] = 365;
    r.answerActiveParticipation[0] = 'Y';
    return r;
}

TEST(RentalTotals, AtRiskLimitOnPropertyAfter1986) {
    const struct {
        const char* name;
        double year, atRisk, loss, carried;
    } cases[] = {
        {"loss 8000, 5000 at risk", 1990, 5000, 5000, 3000},
        {"nothing at risk entered", 1990, 0, 0, 8000},
        {"fully at risk", 1990, 9000, 8000, 0},
        {"at risk to the dollar", 1990, 8000, 8000, 0},
        {"placed in service before 1987: no limit", 1985, 0, 8000, 0},
    };
    for (const auto& c : cases) {
        TaxReturn r = OneRental(10000, 14000);  // 10000 - 14000 - 4000 depreciation
        r.rentalYearPlaced[0] = c.year;
        r.rentalDepreciation[0] = 4000;  // entered for the old property
        r.rentalAtRisk[0] = c.atRisk;
        const RentalTotals t = ComputeRentalTotals(r, 0);
        EXPECT_DOUBLE_EQ(t.rentalLosses, c.loss) << c.name;
        EXPECT_DOUBLE_EQ(t.atRiskLossCarryover, c.carried) << c.name;
        EXPECT_DOUBLE_EQ(t.rentals[0].atRiskDisallowed, c.carried) << c.name;
    }
    // A rental with income has nothing over the amount at risk.
    TaxReturn r = OneRental(20000, 14000);
    r.rentalAtRisk[0] = 0;
    EXPECT_DOUBLE_EQ(ComputeRentalTotals(r, 0).atRiskLossCarryover, 0);
}

TEST(RentalTotals, TheAmountAtRiskOffersTheBasisUntilAnswered) {
    const struct {
        const char* name;
        char answered;
        double atRisk, offered;
    } cases[] = {
        {"a new return's rental, never asked", ' ', 0, 110000},
        {"answered 0", 'Y', 0, 0},
        {"answered 5000", 'Y', 5000, 5000},
        {"an older file (0 bytes there): its stored answer", '\0', 0, 0},
        {"an older file with an amount", '\0', 7000, 7000},
    };
    for (const auto& c : cases) {
        TaxReturn r = OneRental(10000, 14000);
        r.rentalAtRiskAnswered[0] = c.answered;
        r.rentalAtRisk[0] = c.atRisk;
        EXPECT_DOUBLE_EQ(AtRiskDefault(r, 0), c.offered) << c.name;
        // Whatever a file holds there, the load finds nothing damaged.
        EXPECT_TRUE(FindCodeFaults(r).empty()) << c.name;
    }
}

TEST(RentalTotals, ActiveParticipationAndTheListEnd) {
    TaxReturn r = OneRental(10000, 14000);  // loss 8000, active
    r.partnershipPassiveIncome = 700;
    r.partnershipPassiveLosses = 300;
    // Rental 2: income 5000, no active participation, placed in service
    // in 1985 with 1000 of depreciation entered: income 2000.
    r.rentalPropertyIncome[1] = 5000;
    r.rentalExpenses[1] = 2000;
    r.rentalYearPlaced[1] = 1985;
    r.rentalDepreciation[1] = 1000;
    r.rentalDaysRented[1] = 200;
    r.answerActiveParticipation[1] = 'N';
    // Rental 3 ends the list; rental 4 holds older entries.
    r.rentalPropertyIncome[2] = 0;
    r.rentalPropertyIncome[3] = 9000;
    r.rentalDaysRented[3] = 300;
    r.answerActiveParticipation[3] = 'Y';
    const RentalTotals t = ComputeRentalTotals(r, 0);
    EXPECT_EQ(t.rentalCount, 2);
    EXPECT_DOUBLE_EQ(t.rentalIncome, 0);
    EXPECT_DOUBLE_EQ(t.rentalLosses, 8000);
    EXPECT_DOUBLE_EQ(t.otherPassiveIncome, 700 + 2000);
    EXPECT_DOUBLE_EQ(t.otherPassiveLosses, 300);
    EXPECT_DOUBLE_EQ(t.rentals[0].depreciation, 4000);
    EXPECT_DOUBLE_EQ(t.rentals[1].depreciation, 1000);

    // Without supplemental income only the partnership amounts stand.
    r.answerSupplementalIncome = 'N';
    const RentalTotals none = ComputeRentalTotals(r, 0);
    EXPECT_DOUBLE_EQ(none.rentalLosses, 0);
    EXPECT_DOUBLE_EQ(none.otherPassiveIncome, 700);
}

TEST(RentalTotals, RentedFewerThan15DaysAddsNothing) {
    TaxReturn r = OneRental(10000, 14000);
    r.rentalDaysRented[0] = 14;
    const RentalTotals t = ComputeRentalTotals(r, 0);
    EXPECT_EQ(t.rentalCount, 1);
    EXPECT_FALSE(t.rentals[0].counted);
    EXPECT_DOUBLE_EQ(t.rentalIncome + t.rentalLosses + t.otherPassiveIncome + t.otherPassiveLosses, 0);
    r.rentalDaysRented[0] = 15;
    EXPECT_DOUBLE_EQ(ComputeRentalTotals(r, 0).rentalLosses, 8000);
}

TEST(RentalTotals, MinimumTaxModeDepreciatesOver40YearsOnlyWhatCameAfter1986) {
    TaxReturn r = OneRental(10000, 3000);  // 1990: 4000 regular, 2750 under the minimum tax
    r.rentalPropertyIncome[1] = 10000;
    r.rentalExpenses[1] = 3000;
    r.rentalCostBasis[1] = 80000;
    r.rentalYearPlaced[1] = 1985;
    r.rentalMonthPlaced[1] = 6;
    r.rentalDepreciation[1] = 5000;  // entered; before 1987, the minimum tax takes it as it is
    r.rentalDaysRented[1] = 365;
    r.answerActiveParticipation[1] = 'Y';
    const TaxReturn before = r;
    const RentalTotals regular = ComputeRentalTotals(r, 0);
    const RentalTotals amt = ComputeRentalTotals(r, 1);
    EXPECT_DOUBLE_EQ(regular.rentalIncome, 3000 + 2000);
    EXPECT_DOUBLE_EQ(amt.rentalIncome, 4250 + 2000);
    EXPECT_DOUBLE_EQ(amt.rentals[0].depreciation, 2750);
    EXPECT_DOUBLE_EQ(amt.rentals[1].depreciation, 5000);
    // Placed in service in 1987 instead: 40 years, 80000 x 2.5% = 2000.
    r.rentalYearPlaced[1] = 1987;
    EXPECT_DOUBLE_EQ(ComputeRentalTotals(r, 1).rentals[1].depreciation, 2000);
    r.rentalYearPlaced[1] = 1985;
    // The entries are only read.
    EXPECT_EQ(ToImage(r), ToImage(before));
}

TEST(RentalTotals, AVacationHomeAndAStaleCountOfPersonalDays) {
    TaxReturn r = OneRental(10000, 0);
    r.rentalDaysRented[0] = 200;
    r.rentalPersonalDays[0] = 50;
    r.rentalTaxesInterest[0] = 7300;
    r.rentalIndirectExpenses[0] = 500;
    r.rentalOperatingExpenses[0] = 8000;
    r.rentalCasualtyLosses[0] = 0;
    RentalTotals t = ComputeRentalTotals(r, 0);
    EXPECT_TRUE(t.rentals[0].vacationHome);
    EXPECT_DOUBLE_EQ(t.rentals[0].expenses, 10000);
    EXPECT_DOUBLE_EQ(t.rentals[0].depreciation, 0);
    EXPECT_DOUBLE_EQ(t.rentalIncome, 0);
    EXPECT_DOUBLE_EQ(t.rentalLosses, 0);
    EXPECT_NEAR(t.operatingLossCarryover, 900, 1e-9);
    EXPECT_NEAR(t.casualtyLossCarryover, 3200, 1e-9);

    // Rented 360 days the question is not asked; the 50 days stored stay
    // but cannot make it a vacation home.
    r.rentalDaysRented[0] = 360;
    r.rentalExpenses[0] = 3000;
    t = ComputeRentalTotals(r, 0);
    EXPECT_FALSE(t.rentals[0].vacationHome);
    EXPECT_DOUBLE_EQ(t.rentalIncome, 3000);
    EXPECT_DOUBLE_EQ(t.operatingLossCarryover, 0);
}

TEST(RentalTotals, NonpassiveIncomeIsRoyaltiesNetAndPartnerships) {
    TaxReturn r{};
    r.royaltyIncome[0] = 5000;
    r.royaltyExpenses[0] = 1000;
    r.royaltyDepletion[0] = 500;
    r.royaltyIncome[1] = 2000;
    r.royaltyExpenses[1] = 2500;
    r.royaltyIncome[2] = 0;      // ends the list
    r.royaltyIncome[3] = 9999;
    r.partnershipNonpassiveIncome = -300;
    EXPECT_DOUBLE_EQ(ComputeNonpassiveIncome(r), 3500 - 500 - 300);
}

// A file from before the at-risk marks: the rentals it lists after 1986
// answered the amount at risk (their stored 0 stands); an older rental
// and the places after the list were never asked. A file with marks
// keeps them.
TEST(RentalTotals, AnOlderFilesRentalsAnsweredTheirAmountAtRisk) {
    TaxReturn r = OneRental(10000, 14000);
    r.rentalAtRisk[0] = 0;
    r.rentalPropertyIncome[1] = 5000;
    r.rentalYearPlaced[1] = 1985;
    r.rentalPropertyIncome[3] = 7000;  // after the end of the list
    r.rentalYearPlaced[3] = 1991;
    r.rentalCostBasis[3] = 60000;
    std::memset(r.rentalAtRiskAnswered, 0, sizeof r.rentalAtRiskAnswered);
    const std::string path = ::testing::TempDir() + "/older_at_risk.dat";
    ASSERT_EQ(SaveReturnToFile(r, path).kind, SaveResult::kSaved);
    LoadResult loaded = LoadReturnFromFile(path);
    ASSERT_EQ(loaded.kind, LoadResult::kLoaded);
    EXPECT_EQ(std::string(loaded.record.rentalAtRiskAnswered, 10), "Y         ");
    EXPECT_DOUBLE_EQ(AtRiskDefault(loaded.record, 0), 0);
    EXPECT_DOUBLE_EQ(AtRiskDefault(loaded.record, 3), 60000);
    // What the file means was settled in 1993: a batch run's reform of
    // the recovery system's first year does not decode it otherwise.
    {
        TaxLaw reform = kLaw1993;
        reform.FirstMacrsYear = 1999;
        const ScopedTaxLaw under(reform);
        EXPECT_EQ(std::string(LoadReturnFromFile(path).record.rentalAtRiskAnswered, 10), "Y         ");
    }

    r.rentalAtRiskAnswered[0] = 'Y';
    ASSERT_EQ(SaveReturnToFile(r, path).kind, SaveResult::kSaved);
    loaded = LoadReturnFromFile(path);
    EXPECT_EQ(std::string(loaded.record.rentalAtRiskAnswered, 10), std::string("Y") + std::string(9, '\0'));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace rental_totals_test

// The Schedule E worksheet: depreciation, the 15-day rule, the vacation
// home limits, the at-risk limit and the rental and passive totals.
#include <algorithm>
#include <cmath>

#include "data/tax_year_constants.h"
#include "income/supplemental_income.h"

namespace {

constexpr int kDaysInYear = 365;

// A whole number stored in a double, truncated toward zero and kept in
// range (a file may hold anything).
std::int16_t StoredWholeNumber(double value) {
    if (!(value > -32768 && value < 32768)) return 0;
    return static_cast<std::int16_t>(value);
}

// Mid-month convention: the month placed in service counts as half a
// month. Months outside 1..12 are taken as the nearest.
double FirstYearFraction(std::int16_t month) {
    const int m = std::clamp<int>(month, 1, 12);
    return (25.0 - 2 * m) / 24;
}

}  // namespace

double ResidentialMacrsRate(std::int16_t year, std::int16_t month) {
    const int age = kTaxYear - year;
    const int m = std::clamp<int>(month, 1, 12);
    const double macrsRate = 1 / Law().RentalRecoveryYears;
    if (age <= 0) return macrsRate * FirstYearFraction(month);
    if (age <= 26) return macrsRate;
    // 27.5 years from the middle of the month placed in service: what the
    // first year left over falls into the 28th year (months 1..6) or the
    // 29th (months 7..12), so that the whole never passes the basis.
    if (age == 27) return m <= 6 ? macrsRate * (2 * m + 11) / 24 : macrsRate;
    if (age == 28 && m >= 7) return macrsRate * (2 * m - 13) / 24;
    return 0;
}

double AmtRealPropertyRate(std::int16_t year, std::int16_t month) {
    const int age = kTaxYear - year;
    const int m = std::clamp<int>(month, 1, 12);
    const double amtRate = Law().AmtRentalRecoveryRate;
    if (age <= 0) return amtRate * FirstYearFraction(month);
    // 40 years in all: 39 full years after the first, then the months the
    // first year did not take.
    if (age <= 39) return amtRate;
    if (age == 40) return amtRate * (2 * m - 1) / 24;
    return 0;
}

int PersonalUseLimit(int daysRented) {
    const TaxLaw& law = Law();
    return std::max(static_cast<int>(law.PersonalUseDays), static_cast<int>(daysRented * law.PersonalUseShare));
}

int PersonalDaysCounted(int daysRented, int personalDays) {
    return std::clamp(personalDays, 0, std::max(0, kDaysInYear - daysRented));
}

bool IsVacationHome(int daysRented, int personalDays) {
    return PersonalDaysCounted(daysRented, personalDays) > PersonalUseLimit(daysRented);
}

VacationHomeResult ComputeVacationHome(const VacationHomeInputs& in) {
    VacationHomeResult out;
    const int personal = PersonalDaysCounted(in.daysRented, in.personalDays);
    const int daysUsed = in.daysRented + personal;
    const double yearShare = static_cast<double>(in.daysRented) / kDaysInYear;
    const double useShare = daysUsed > 0 ? static_cast<double>(in.daysRented) / daysUsed : 0;
    // Taxes and mortgage interest first, by days rented over the year.
    const double first = in.indirectExpenses + in.taxesInterest * yearShare;
    const double leftAfterFirst = std::max(0.0, in.income - first);
    // Operating expenses next, only up to the income left.
    const double operating = in.operatingExpenses * useShare;
    const double operatingAllowed = std::min(leftAfterFirst, operating);
    const double leftAfterOperating = std::max(0.0, leftAfterFirst - operatingAllowed);
    out.expenses = first + operatingAllowed;
    // Casualty losses and depreciation last.
    const double casualty = (in.casualtyLosses + in.depreciation) * useShare;
    out.depreciation = std::min(leftAfterOperating, casualty);
    out.operatingCarryover = std::max(0.0, operating - operatingAllowed);
    out.casualtyCarryover = std::max(0.0, casualty - out.depreciation);
    return out;
}

RentalTotals ComputeRentalTotals(const TaxReturn& r, std::int16_t mode) {
    RentalTotals t;
    t.otherPassiveIncome = r.partnershipPassiveIncome;
    t.otherPassiveLosses = r.partnershipPassiveLosses;
    if (r.answerSupplementalIncome != 'Y') return t;
    for (int i = 0; i < kMaxRentals && r.rentalPropertyIncome[i] > 0; ++i) {
        t.rentalCount = i + 1;
        RentalResult& rental = t.rentals[i];
        const int days = r.rentalDaysRented[i];
        if (days < Law().MinimumRentalDays) continue;
        rental.counted = true;
        const std::int16_t year = StoredWholeNumber(r.rentalYearPlaced[i]);
        const std::int16_t month = StoredWholeNumber(r.rentalMonthPlaced[i]);
        // Under MACRS, and the at-risk rules.
        const bool postMacrs = year >= Law().FirstMacrsYear;
        double depreciation;
        // The minimum tax depreciates over 40 years only what was placed in
        // service after 1986; older property keeps its regular deduction.
        if (!postMacrs)
            depreciation = r.rentalDepreciation[i];
        else if (mode == 1)
            depreciation = AmtRealPropertyRate(year, month) * r.rentalCostBasis[i];
        else
            depreciation = ResidentialMacrsRate(year, month) * r.rentalCostBasis[i];
        rental.expenses = r.rentalExpenses[i];
        if (IsVacationHome(days, r.rentalPersonalDays[i])) {
            rental.vacationHome = true;
            const VacationHomeResult home = ComputeVacationHome(
                {r.rentalPropertyIncome[i], days, r.rentalPersonalDays[i], r.rentalTaxesInterest[i],
                 r.rentalIndirectExpenses[i], r.rentalOperatingExpenses[i], r.rentalCasualtyLosses[i],
                 depreciation});
            rental.expenses = home.expenses;
            depreciation = home.depreciation;
            rental.operatingCarryover = home.operatingCarryover;
            rental.casualtyCarryover = home.casualtyCarryover;
            t.operatingLossCarryover += home.operatingCarryover;
            t.casualtyLossCarryover += home.casualtyCarryover;
        }
        rental.depreciation = depreciation;
        const double net = r.rentalPropertyIncome[i] - rental.expenses - depreciation;
        double loss = net < 0 ? -net : 0;
        // Property placed in service after 1986 loses no more than is at risk.
        if (postMacrs) loss = std::min(loss, std::max(0.0, r.rentalAtRisk[i]));
        rental.atRiskDisallowed = net < 0 ? -net - loss : 0;
        t.atRiskLossCarryover += rental.atRiskDisallowed;
        rental.net = net < 0 ? -loss : net;
        const bool active = r.answerActiveParticipation[i] == 'Y';
        if (net >= 0)
            (active ? t.rentalIncome : t.otherPassiveIncome) += net;
        else
            (active ? t.rentalLosses : t.otherPassiveLosses) += loss;
    }
    return t;
}

double ComputeNonpassiveIncome(const TaxReturn& r) {
    double total = r.partnershipNonpassiveIncome;
    for (int i = 0; i < kMaxRoyalties && r.royaltyIncome[i] > 0; ++i)
        total += r.royaltyIncome[i] - r.royaltyExpenses[i] - r.royaltyDepletion[i];
    return total;
}

#include "data/record_checks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "data/tax_year_constants.h"

namespace {

// The range of an int16 field. A code out of range is set back to -1; a
// count or year out of range makes the record one no session wrote.
struct Int16Rule {
    bool isCode;
    std::int16_t lo;
    std::int16_t hi;
    // 0 is taken apart from the range: a year may also be 0 (none, or not
    // yet asked); a filing status may not (the codes run 1 to 5).
    enum Zero { kByRange, kAllowed, kRefused } zero = kByRange;
    bool Holds(std::int16_t value) const {
        if (value == 0 && zero != kByRange) return zero == kAllowed;
        return value >= lo && value <= hi;
    }
};

constexpr Int16Rule kFlag{true, -1, 1};
constexpr Int16Rule kFilingStatus{true, -1, 5, Int16Rule::kRefused};
constexpr Int16Rule kFilingRequirement{true, -1, 2};
constexpr Int16Rule kPersons{false, 0, 99};
// Self, spouse and up to 99 dependents.
constexpr Int16Rule kExemptions{false, 0, 101};
// -1 stands for a dependency test asked for and not yet answered.
constexpr Int16Rule kQualifyingPersons{false, -1, 99};
constexpr Int16Rule kMonths{false, 0, 12};
// Once reserved amounts: anything else an older file holds there is taken
// as not asked.
constexpr Int16Rule kSharedMonths{true, -1, 12};
// 0 for never given, as an older file holds.
constexpr Int16Rule kParentsFilingStatus{true, -1, 5};
constexpr Int16Rule kAllowances{false, 0, 99};
constexpr Int16Rule kDays{false, 0, 365};
constexpr Int16Rule kBirthYear{false, 1900, kTaxYear, Int16Rule::kAllowed};

// Calls f(name, cell, rule) for every int16 field of the record.
template <class Record, class F>
void ForEachInt16(Record& r, F&& f) {
    auto all = [&](const char* name, auto& cells, const Int16Rule& rule) {
        for (auto& cell : cells) f(name, cell, rule);
    };
    all("blind", r.blind, kFlag);
    all("notDependent", r.notDependent, kFlag);
    f("filingStatus", r.filingStatus, kFilingStatus);
    f("filingRequirement", r.filingRequirement, kFilingRequirement);
    f("dependentCount", r.dependentCount, kPersons);
    f("exemptionCount", r.exemptionCount, kExemptions);
    f("incomeSectionState", r.incomeSectionState, kFlag);
    all("age65", r.age65, kFlag);
    all("monthsPaid", r.monthsPaid, kMonths);
    f("qualifyingPersonCount", r.qualifyingPersonCount, kQualifyingPersons);
    f("careSharedStudentMonths", r.careSharedStudentMonths, kSharedMonths);
    f("parentsFilingStatus", r.parentsFilingStatus, kParentsFilingStatus);
    all("w4Allowances", r.w4Allowances, kAllowances);
    all("disabled", r.disabled, kFlag);
    f("youngestChildBirthYear", r.youngestChildBirthYear, kBirthYear);
    f("secondChildBirthYear", r.secondChildBirthYear, kBirthYear);
    all("rentalDaysRented", r.rentalDaysRented, kDays);
    all("rentalPersonalDays", r.rentalPersonalDays, kDays);
}

template <class Cells>
bool Within(const char& cell, const Cells& cells) {
    return &cell >= std::begin(cells) && &cell < std::end(cells);
}

bool IsReservedCell(const TaxReturn& r, const char& cell) {
    for (const char* reserved : {&r.reserved3166, &r.reserved3170, &r.reserved3204, &r.reserved3206,
                                 &r.reserved3209, &r.reserved3210, &r.reserved3215, &r.reserved3216})
        if (&cell == reserved) return true;
    return Within(cell, r.reserved3225) || Within(cell, r.reserved2120);
}

bool IsRateChoice(const TaxReturn& r, const char& cell) { return Within(cell, r.w4AllowanceStatus); }

bool CellHolds(const TaxReturn& r, const char& cell) {
    // The pension and at-risk marks were reserved cells: a file may hold
    // anything there, and all but the mark mean a typed figure.
    if (IsReservedCell(r, cell) || Within(cell, r.pensionTaxableByRule) || Within(cell, r.rentalAtRiskAnswered))
        return true;
    if (IsRateChoice(r, cell)) return cell == 'S' || cell == 'M';
    return cell == 'Y' || cell == 'N' || cell == ' ';
}

bool IsReservedAmount(const TaxReturn& r, const double& amount) {
    return &amount >= std::begin(r.reserved2070) && &amount < std::end(r.reserved2070);
}

// Where a cell lies in the record, for the fault texts.
long PlaceOf(const TaxReturn& r, const void* cell) {
    return static_cast<const char*>(cell) - reinterpret_cast<const char*>(&r);
}

template <class... Args>
std::string Text(const char* format, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

std::vector<std::string> FindNumberFaults(const TaxReturn& taxReturn) {
    std::vector<std::string> faults;
    // The visitor takes a record it may change; a copy keeps this one as
    // it is.
    TaxReturn r = taxReturn;
    VisitAmountsAndCells(
        r,
        [&](double& amount) {
            if (IsReservedAmount(r, amount)) return;
            if (!std::isfinite(amount) || std::fabs(amount) > kRecordAmountLimit)
                faults.push_back(Text("amount at record byte %ld is %g", PlaceOf(r, &amount), amount));
        },
        [](char&) {});
    ForEachInt16(r, [&](const char* name, std::int16_t& cell, const Int16Rule& rule) {
        if (!rule.isCode && !rule.Holds(cell)) faults.push_back(Text("%s is %d", name, cell));
    });
    return faults;
}

std::vector<std::string> FindCodeFaults(const TaxReturn& taxReturn) {
    std::vector<std::string> faults;
    TaxReturn r = taxReturn;
    ForEachInt16(r, [&](const char* name, std::int16_t& cell, const Int16Rule& rule) {
        if (rule.isCode && !rule.Holds(cell)) faults.push_back(Text("%s is %d", name, cell));
    });
    VisitAmountsAndCells(
        r, [](double&) {},
        [&](char& cell) {
            if (!CellHolds(r, cell))
                faults.push_back(Text("cell at record byte %ld holds 0x%02x", PlaceOf(r, &cell),
                                      static_cast<unsigned char>(cell)));
        });
    return faults;
}

int RepairCodes(TaxReturn& r) {
    int repaired = 0;
    const bool statusLost = !kFilingStatus.Holds(r.filingStatus);
    ForEachInt16(r, [&](const char*, std::int16_t& cell, const Int16Rule& rule) {
        if (rule.isCode && !rule.Holds(cell)) {
            cell = -1;
            ++repaired;
        }
    });
    VisitAmountsAndCells(
        r, [](double&) {},
        [&](char& cell) {
            if (CellHolds(r, cell)) return;
            cell = IsRateChoice(r, cell) ? 'M' : ' ';
            ++repaired;
        });
    if (statusLost) r.incomeSectionState = r.filingRequirement = kUndetermined;
    return repaired;
}

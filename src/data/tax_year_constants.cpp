/*
 * Builds, from the same entry list that declares the law's fields, a fixed array of named entries.
 * Each entry carries a note, a source and two function pointers that reach that entry's values
 * inside any TaxLaw. A reform reader can find an entry by name and write through it. TaxLawFault
 * then checks every entry's values and the rules that span entries.
 */
#include "data/tax_year_constants.h"

#include <utility>

namespace {

template <class T>
std::span<T> ValuesOf(T& value) {
    return {&value, 1};
}
template <class T, std::size_t N>
std::span<T> ValuesOf(std::array<T, N>& values) {
    return values;
}
template <class T, std::size_t N>
std::span<const T> ValuesOf(const std::array<T, N>& values) {
    return values;
}

// The values after source are dropped here. Each captureless lambda converts to the entry's
// function pointer, and ValuesOf makes a scalar a span of one.
#define FISCALIO_TAX_LAW_ENTRY(name, rows, columns, note, source, ...) \
    {#name, rows, columns, note, source, [](const TaxLaw& law) { return std::span<const double>(ValuesOf(law.name)); }, \
     [](TaxLaw& law) { return ValuesOf(law.name); }},
const TaxLawEntry kEntries[] = {FISCALIO_TAX_LAW(FISCALIO_TAX_LAW_ENTRY)};
#undef FISCALIO_TAX_LAW_ENTRY

}  // namespace

std::span<const TaxLawEntry> TaxLawEntries() { return kEntries; }

// Linear scan. Entry names are member names of TaxLaw, so no two can match.
const TaxLawEntry* FindTaxLawEntry(std::string_view name) {
    for (const TaxLawEntry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::string TaxLawFault(const TaxLaw& law) {
    // The !(value >= 0) form also rejects NaN, which fails every comparison.
    for (const TaxLawEntry& entry : kEntries)
        for (double value : entry.read(law))
            if (!(value >= 0)) return std::string(entry.name) + ": a value below 0";
    // Divided by, or stepped by: 0 would divide by zero or never end.
    const std::pair<std::string_view, double> divisors[] = {
        {"CareCreditIncomeStep", law.CareCreditIncomeStep},
        {"ExemptionPhaseoutStep", law.ExemptionPhaseoutStep},
        {"ExemptionPhaseoutRange", law.ExemptionPhaseoutRange},
        {"IraPhaseoutRange", law.IraPhaseoutRange},
        {"RentalRecoveryYears", law.RentalRecoveryYears},
        {"AmtExemptionPhaseoutRate", law.AmtExemptionPhaseoutRate},
    };
    for (const auto& [name, value] : divisors)
        if (!(value > 0)) return std::string(name) + ": must be above 0";
    // Each of the 5 rows holds four tops that must rise strictly, e.g. row 0: 22100 < 53500 <
    // 115000 < 250000.
    for (int row = 0; row < 5; ++row)
        for (int j = 1; j < 4; ++j)
            if (!(law.TaxBracket[4 * row + j] > law.TaxBracket[4 * row + j - 1]))
                return "TaxBracket: the tops of each row must rise";
    for (int k = 1; k < 4; ++k)
        if (!(law.EicIncomePoint[k] > law.EicIncomePoint[k - 1])) return "EicIncomePoint: the points must rise";
    if (!(law.CareCreditPercent[0] <= law.CareCreditPercent[1] && law.CareCreditPercent[1] <= 100))
        return "CareCreditPercent: the lowest, then the highest, at most 100";
    // An empty string means no fault was found.
    return {};
}

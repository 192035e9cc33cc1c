#include "data/tax_year_constants.h"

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

#define FISCALIO_TAX_LAW_ENTRY(name, rows, columns, note, source, ...) \
    {#name, rows, columns, note, source, [](const TaxLaw& law) { return std::span<const double>(ValuesOf(law.name)); }, \
     [](TaxLaw& law) { return ValuesOf(law.name); }},
const TaxLawEntry kEntries[] = {FISCALIO_TAX_LAW(FISCALIO_TAX_LAW_ENTRY)};
#undef FISCALIO_TAX_LAW_ENTRY

}  // namespace

std::span<const TaxLawEntry> TaxLawEntries() { return kEntries; }

const TaxLawEntry* FindTaxLawEntry(std::string_view name) {
    for (const TaxLawEntry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

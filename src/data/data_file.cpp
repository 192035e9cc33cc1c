#include "data/data_file.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>

#include "data/record_checks.h"
#include "data/tax_year_constants.h"
#include "platform/files.h"

namespace {

// A file from before the at-risk marks holds 0 bytes there (its reserved
// amounts). The rentals it lists after 1986 were asked their amount at
// risk, and their stored answers stand, 0 too; the rentals it does not
// list, and older property, were never asked, so a new one is offered
// its cost basis. The year is 1993's law's, whatever law a batch run
// installed: what a stored file means does not change with a reform.
void MarkAtRiskAnswersOfAnOlderFile(TaxReturn& r) {
    for (char mark : r.rentalAtRiskAnswered)
        if (mark != '\0') return;
    bool listed = true;
    for (int i = 0; i < static_cast<int>(std::size(r.rentalAtRiskAnswered)); ++i) {
        listed = listed && r.rentalPropertyIncome[i] > 0;
        r.rentalAtRiskAnswered[i] = listed && r.rentalYearPlaced[i] >= kLaw1993.FirstMacrsYear ? 'Y' : ' ';
    }
}

}  // namespace

SaveResult SaveReturnToFile(const TaxReturn& record, const std::string& path) {
    SaveResult result;
    // A file its owner made read-only is one not to be replaced, even
    // though the folder would let the save rename over it.
    if (IsReadOnlyFile(path)) {
        result.kind = SaveResult::kReadOnly;
        return result;
    }
    // Written beside the old file and renamed over it: a failure at any
    // point leaves the saved return as it was.
    if (WriteFileAtomically(path, DataFileBytes(record), &result.error)) {
        result.kind = SaveResult::kSaved;
        result.error = 0;
    }
    return result;
}

std::string DataFileBytes(const TaxReturn& record) {
    const TaxReturnImage image = ToImage(record);
    return std::string(reinterpret_cast<const char*>(image.data()), image.size());
}

SaveResult SaveReturnToNewFile(const TaxReturn& record, const std::string& path, unsigned mode,
                               const std::function<bool(const std::string& written)>& ready) {
    SaveResult result;
    if (WriteNewFile(path, DataFileBytes(record), &result.error, mode, ready)) {
        result.kind = SaveResult::kSaved;
        result.error = 0;
    }
    return result;
}

const char* LoadFailureWords(LoadResult::Kind kind) {
    switch (kind) {
    case LoadResult::kNotADataFile: return "Not a Fiscalio data file";
    case LoadResult::kDamaged: return "Damaged data file";
    case LoadResult::kCannotOpen:
    case LoadResult::kLoaded: break;
    }
    return "Error opening";
}

const char* LoadFailureReason(LoadResult::Kind kind) {
    return kind == LoadResult::kDamaged ? "An amount or count in it is out of range; nothing was loaded." : nullptr;
}

LoadResult LoadReturnFromFile(const std::string& path) {
    LoadResult result;
    // Read apart from the record, one byte more than a return holds:
    // only a file of exactly one return replaces the one in memory.
    const auto bytes = ReadRegularFile(path, kTaxReturnSize + 1);
    if (!bytes) {
        result.error = errno;
        return result;
    }
    if (bytes->size() != static_cast<size_t>(kTaxReturnSize)) {
        result.kind = LoadResult::kNotADataFile;
        return result;
    }
    TaxReturnImage image;
    std::memcpy(image.data(), bytes->data(), image.size());
    TaxReturn loaded = FromImage(image);
    // Numbers no session can produce (an amount that is no finite figure
    // or far beyond any entry, a count out of its range) would be taxed as
    // they stand: such a file is refused.
    if (!FindNumberFaults(loaded).empty()) {
        result.kind = LoadResult::kDamaged;
        return result;
    }
    // A code out of range is an answer lost: asked again.
    result.repaired = RepairCodes(loaded);
    MarkAtRiskAnswersOfAnOlderFile(loaded);
    result.record = loaded;
    result.kind = LoadResult::kLoaded;
    return result;
}

// Saving and loading the data file: the 3262-byte image of the return at a
// path. Plain functions of a path and a record; they ask and show nothing
// (the dialogs that name the file and report a failure are in the shell).
#pragma once

#include <functional>
#include <string>

#include "data/tax_return.h"

// How writing the return to a file ended.
struct SaveResult {
    enum Kind {
        kSaved,
        kReadOnly,  // a file its owner made read-only: not replaced
        kFailed,    // the write failed; error holds errno
    };
    Kind kind = kFailed;
    int error = 0;
};

// The bytes of a data file: the image of the return.
std::string DataFileBytes(const TaxReturn& record);

// Writes the image of the return to path. A failure at any point leaves
// the file already there as it was.
SaveResult SaveReturnToFile(const TaxReturn& record, const std::string& path);

// Writes the image of the return to a new file at path with the given
// permission bits; never replaces a file or follows a link (an existing
// name fails with EEXIST in error).
// `ready` as WriteNewFile takes it.
SaveResult SaveReturnToNewFile(const TaxReturn& record, const std::string& path, unsigned mode,
                               const std::function<bool(const std::string& written)>& ready = nullptr);

// How reading a return from a file ended.
struct LoadResult {
    enum Kind {
        kLoaded,
        kCannotOpen,    // no such file, or it cannot be read
        kNotADataFile,  // read, but not of exactly one return's size
        kDamaged,       // an amount or count no session can produce
    };
    Kind kind = kCannotOpen;
    TaxReturn record{};
    // Codes out of range that were set back to undetermined or blank.
    int repaired = 0;
    // kCannotOpen: why (an error number, or kNotOrdinaryFile).
    int error = 0;
};

// How a failed load is worded before the file's name: "Error opening",
// "Not a Fiscalio data file" or "Damaged data file"; and what follows
// the name, for a damaged file only (else none). The load dialog and the
// batch commands say the same.
const char* LoadFailureWords(LoadResult::Kind kind);
const char* LoadFailureReason(LoadResult::Kind kind);

// Reads a return from path. Only a file of exactly 3262 bytes whose
// amounts and counts a session can produce is taken (kLoaded, with the
// record); codes out of range in it are set back to undetermined or blank
// and counted in repaired.
LoadResult LoadReturnFromFile(const std::string& path);

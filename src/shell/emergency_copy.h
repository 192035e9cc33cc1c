// The emergency copy of an unsaved return. When a signal (a closed
// terminal window, kill, Ctrl-C, Ctrl-\) or a lost terminal ends the
// program with changes not yet saved, the return is written whole to a
// name of its own in the working directory of data files: FISCALIO.SAV,
// or FISCALIO.S01 to FISCALIO.S99 when that is taken (by another
// program's copy, or by anything planted there); when all are taken, to
// the same names in the user's own folder (StateDirectory()). A copy never
// replaces a file and never goes through a link; it is its owner's alone
// and bears the program's mark. The next start lists every kept return of
// this user in either folder and offers each: restore it (it counts as
// unsaved until saved, and the copy is removed once it is), discard it,
// or keep it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tax_return.h"

inline constexpr char kEmergencyCopyName[] = "FISCALIO.SAV";

struct EmergencyCopy {
    enum Outcome {
        kNothingToKeep,  // no unsaved changes
        kKept,           // written to path
        kFailed,         // could not be written; reason says why
    };
    Outcome outcome = kNothingToKeep;
    std::string path;
    std::string reason;
};

// Writes the return to a new emergency copy when it has unsaved changes.
// Ordinary code: run where the program can act, never in a signal handler.
EmergencyCopy KeepUnsavedReturn();

// The kept returns waiting in a folder: the names of the emergency copy
// that are ordinary files of this user bearing the mark of a kept copy
// (links, other users' files and unmarked files are no copy of ours),
// FISCALIO.SAV first.
std::vector<std::string> KeptReturnNames(const std::string& folder);

// Whether the name is one the emergency copy takes (FISCALIO.SAV,
// FISCALIO.S01 to FISCALIO.S99): no name for a data file.
bool IsKeptReturnName(std::string_view name);

// A kept return the user chose to restore, and the copy it came from.
struct RestoredReturn {
    TaxReturn taxReturn;
    std::string path;
};

// At start-up: when returns are kept in the working directory, lists them
// and offers each in turn: R restores it (and ends the offers), D
// discards it, Enter or Esc keeps it for the next start.
std::optional<RestoredReturn> OfferKeptReturns();

// After the return in memory was saved to savedPath: the kept copy it was
// restored from (State().restoredCopyPath) is removed, unless the save
// went to that very file.
void RestoredReturnSaved(const std::string& savedPath);

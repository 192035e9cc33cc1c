// The save and load dialogs: offering to save, naming the data file in the
// working directory ("FSCOWD" when set, else the current directory), and
// saying why a file could not be written or read.
#pragma once

#include <cstdint>
#include <string>

#include "data/tax_return.h"

// How an offer to save ended.
enum class SaveOutcome {
    kSafe,       // saved, or nothing changed since the last save or load
    kDeclined,   // the user answered no: the changes are to be dropped
    kCancelled,  // Esc, B or '?' at the offer, or Esc at the name: no answer
    kFailed,     // a save was tried and failed: the changes are not on disk
};

// Offers to save changed data (announce 1: menu S, which also says when
// nothing changed). Esc leaves NavKey at Esc. A failed save says why and
// never touches the file already there; a read-only data file is not
// replaced. Callers go on to drop the data only after kSafe or kDeclined.
SaveOutcome SaveDataFile(std::int16_t announce);

// Returns whether a data file was read. Only a file of exactly 3262 bytes
// whose amounts and counts a session can produce is taken; anything else
// leaves the record and dataChanged as they were. Codes out of range in a
// file that is taken are set back to undetermined or blank.
bool LoadDataFile();

// Shows the working directory and lets the user confirm or change the
// data file name; sets dataFileName and dataFilePath. Esc leaves NavKey at
// Esc and the name unchanged.
void ChooseDataFile();

// Menu W: lets the user pick a saved return from the working directory's
// listing, as menu L does, and reads it into `other` with menu L's checks;
// the return in memory and the data file's name stay as they are. False
// after Esc, or when the user gives up on a file that cannot be read.
bool ChooseSavedReturn(TaxReturn& other, std::string& name);

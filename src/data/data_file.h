// Saving and loading the data file: the 3262-byte image of the return, in
// the working directory ("FSCOWD" when set, else the current directory).
#pragma once

#include <cstdint>

// Offers to save changed data (announce 1: menu S, which also says when
// nothing changed). Returns false when a save was attempted and failed,
// so that the caller does not go on as if the data were safe. Esc leaves
// NavKey at Esc. A failed save never touches the file already there.
bool SaveDataFile(std::int16_t announce);

// Returns whether a data file was read. Only a file of exactly 3262 bytes
// is taken; anything else leaves the record and dataChanged as they were.
bool LoadDataFile();

// Shows the working directory and lets the user confirm or change the
// data file name; sets dataFileName and dataFilePath. Esc leaves NavKey at
// Esc and the name unchanged.
void ChooseDataFile();

// Saving and loading the data file: the 3262-byte image of the return.
#pragma once

#include <cstdint>

// Offers to save changed data (announce 1: menu S, which also says when
// nothing changed). Returns false when a save was attempted and failed,
// so that the caller does not go on as if the data were safe. Esc leaves
// NavKey at Esc.
bool SaveDataFile(std::int16_t announce);

// Returns whether a data file was opened and read.
bool LoadDataFile();

// Shows the working directory and lets the user confirm or change the
// data file name.
void ChooseDataFile();

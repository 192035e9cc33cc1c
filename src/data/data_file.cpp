#include "data/data_file.h"

// Not built yet.
bool SaveDataFile(std::int16_t) { return true; }

bool LoadDataFile() { return false; }

void ChooseDataFile() {}

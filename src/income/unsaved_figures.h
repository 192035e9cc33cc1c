// Figures of the program state that the data file does not keep but the
// estimator needs: they are set again from the return on record after a
// load and on a new return.
#pragma once

void RestoreUnsavedFigures();

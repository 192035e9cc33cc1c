// Figures the estimator reads from the program state rather than from the
// return. The data file does not carry them, so they are formed again
// from the stored entries whenever a return is loaded or begun and
// whenever the estimator runs: a loaded return is then taxed on what it
// holds, not on the figures of an earlier return of the same run.
#pragma once

// Forms every such figure from the entries of the current return.
void RestoreUnsavedFigures();

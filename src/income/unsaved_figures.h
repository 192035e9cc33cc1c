// Figures the estimator reads from the program state rather than from the
// return. The data file does not carry them, so they are formed again
// from the stored entries: a loaded return is then taxed on what it
// holds, not on the figures of an earlier return of the same run.
#pragma once

// Forms every such figure from the entries of the current return, for a
// return just loaded or begun.
void RestoreUnsavedFigures();

// Forms again the figures that follow from the entries alone, at the
// start of every estimator run; what the user was asked in this run (the
// number of qualifying persons) stays as it is.
void RefreshDerivedFigures();

#include "income/unsaved_figures.h"

#include "income/dependent_care.h"

void RestoreUnsavedFigures() { RestoreCareFigures(); }

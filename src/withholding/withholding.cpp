#include "withholding/withholding.h"

// Not built yet.
void WithholdingAllowancesCalculator() {}

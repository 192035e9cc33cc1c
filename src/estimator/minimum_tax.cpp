#include "estimator/minimum_tax.h"

// Not built yet: the minimum tax fields stay as they are.
void AlternativeMinimumTaxSection() {}

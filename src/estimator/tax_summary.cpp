#include "estimator/tax_summary.h"

// Not built yet.
void TaxSummary() {}

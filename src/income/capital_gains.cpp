#include "income/capital_gains.h"

// Not built yet: the allowed gain or loss stays as it is.
void CapitalGainsInterview() {}

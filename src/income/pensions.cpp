#include "income/pensions.h"

// Not built yet: the taxable amount stays as it is.
void AskPensionCost(std::int16_t) {}

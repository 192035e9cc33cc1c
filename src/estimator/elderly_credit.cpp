#include "estimator/elderly_credit.h"

// Not built yet: elderlyCredit stays as it is.
void ElderlyCreditSection() {}

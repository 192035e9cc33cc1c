#include "estimator/earned_income_credit.h"

// Not built yet: earnedIncomeCredit stays as it is.
void EarnedIncomeCreditSection() {}

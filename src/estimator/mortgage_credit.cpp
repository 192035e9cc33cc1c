#include "estimator/mortgage_credit.h"

// Not built yet: mortgageInterestCredit and the carryforwards stay as
// they are.
void MortgageInterestCreditSection(char) {}

#include "estimator/other_credits.h"

// Not built yet: foreignTaxCredit, otherCredits and priorYearMinTaxCredit
// stay as they are.
void ForeignTaxCreditSection() {}
void OtherCreditsSection() {}
void PriorYearMinimumTaxCreditSection() {}

#include "income/dependent_care.h"

// Not built yet: the taxable benefits stay as they are.
void AskDependentCareBenefits() {}

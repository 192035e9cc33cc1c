#include "estimator/child_care_credit.h"

// Not built yet: childCareCredit stays as it is.
void ComputeChildCareCredit() {}

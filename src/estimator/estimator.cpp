#include "estimator/estimator.h"

// Not built yet.
void RunEstimator() {}

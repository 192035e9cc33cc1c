#include "income/passive_loss.h"

// Not built yet: the results stay as they are.
void PassiveActivityLossLimit(double, double, double, double, double, double&, double&, double&, double&) {}

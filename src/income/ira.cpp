#include "income/ira.h"

// Not built yet: the IRA figures and the totals stay as they are.
void RunIraSection() {}

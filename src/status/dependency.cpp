#include "status/dependency.h"

// Not built yet.
std::int16_t DependencyTest() { return 0; }

std::int16_t CanBeClaimedAsDependent(const char*, std::int16_t& notDependentFlag) { return notDependentFlag; }

double DependentsAndExemptions() { return 0; }

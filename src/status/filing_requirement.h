// The filing requirement test.
#pragma once

#include <cstdint>

// Returns filingRequirement: 0 not required, 1 required, 2 the parents may
// report the child's income; -1 while undetermined.
std::int16_t FilingRequirementTest(std::int16_t status);

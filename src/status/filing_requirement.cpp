#include "status/filing_requirement.h"

#include "shell/program_state.h"

// Not built yet: the requirement stays as it is.
std::int16_t FilingRequirementTest(std::int16_t) { return Rec().filingRequirement; }

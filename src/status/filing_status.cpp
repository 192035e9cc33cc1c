#include "status/filing_status.h"

#include "shell/program_state.h"

// Not built yet: the interview leaves the status as it is.
std::int16_t FilingStatusInterview() { return Rec().filingStatus; }

std::int16_t HeadOfHouseholdTest(std::int16_t) { return 0; }

// The filing status interview and the head of household test.
#pragma once

#include <cstdint>

// Walks the filing status tree; returns the status code 1..5 when a
// result was reached (and stores it in filingStatus), else filingStatus
// unchanged.
std::int16_t FilingStatusInterview();

// Returns 1 when the taxpayer qualifies as head of household, else 0.
// Mode 0 asks the marital question first; 3 asks only the separation
// question; any other mode skips the marital questions.
std::int16_t HeadOfHouseholdTest(std::int16_t mode);

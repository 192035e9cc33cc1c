// The dependency test, dependents and exemptions.
#pragma once

#include <cstdint>

// Asks the tests a person must pass to be claimed as a dependent and shows
// the verdict: 1 a dependent, 0 not.
std::int16_t DependencyTest();

// Asks whether the person ("TAXPAYER" or "SPOUSE") can be claimed as a
// dependent on someone else's return, only while notDependentFlag is
// negative; returns the flag: 1 cannot be claimed, 0 can, -1 left by Esc
// or 'B'.
std::int16_t CanBeClaimedAsDependent(const char* personName, std::int16_t& notDependentFlag);

// Asks the number of dependents and the spouse exemption questions,
// counts the exemptions and returns the exemption amount after the
// phase-out (also stored in exemptionAmount).
double DependentsAndExemptions();

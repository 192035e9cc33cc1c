// The dependency test, dependents and exemptions.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

// Asks the tests a person must pass to be claimed as a dependent and shows
// the verdict: 1 a dependent, 0 not. Left by Esc (or by backing up out of
// its first question) it shows nothing and returns dependentCount.
std::int16_t DependencyTest();

// Asks whether the person ("TAXPAYER" or "SPOUSE") can be claimed as a
// dependent on someone else's return, only while notDependentFlag is
// negative; returns the flag: 1 cannot be claimed, 0 can, -1 left by Esc
// or 'B'. The question clears the screen; a section's title, when given,
// goes above it.
std::int16_t CanBeClaimedAsDependent(const char* personName, std::int16_t& notDependentFlag,
                                     const char* title = nullptr);

// Married filing separately: the spouse's exemption is claimed for a
// spouse with no income who files no return and whom nobody else can
// claim, as the exemption questions answered.
bool SeparateSpouseExemptionClaimed(const TaxReturn& r);

// Asks the number of dependents and the spouse exemption questions,
// counts the exemptions and returns the exemption amount after the
// phase-out (also stored in exemptionAmount). Left by Esc, or by 'B' at
// the number of dependents, it returns the stored amount unchanged.
double DependentsAndExemptions();

// The exemption amount of a return: exemptionCount exemptions of
// PersonalExemption each, less 2% for every started 2500 (1250 married
// filing separately) of adjusted gross income above the status's
// threshold, nothing once the excess passes 122500 (61250). A status
// outside 1..5 gets the unreduced amount.
double ComputeExemptionAmount(int exemptionCount, int filingStatus, double adjustedGrossIncome);

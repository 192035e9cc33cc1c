// The mortgage interest credit.
#pragma once

// mode is the answer to whether the user itemizes ('N' from the
// deductions section: the credit interview only).
void MortgageInterestCreditSection(char mode);

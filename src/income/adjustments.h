// Adjustments to income other than the IRA deduction.
#pragma once

#include "data/tax_return.h"

// The employer-equivalent half of both self-employment taxes: deductible,
// and kept with its cents.
double HalfSelfEmploymentTax(const TaxReturn& r);

// One half of both SE taxes, plus the Keogh/SEP deduction and the other
// adjustments as entered.
double ComputeTotalAdjustments(const TaxReturn& r);

// Asks the Keogh/SEP deduction and the other adjustments and sets
// totalAdjustments. Leaves NavKey 'B' when the user backs out of its
// first question.
void AskAdjustments();

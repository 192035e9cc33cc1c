// The standard deduction and the choice of the deduction used.
#pragma once

#include <cstdint>
#include <optional>

#include "data/tax_return.h"

// What the standard deduction depends on.
struct StandardDeductionFacts {
    int filingStatus = kUndetermined;
    // The taxpayer can be claimed as a dependent on someone else's return.
    bool canBeClaimedAsDependent = false;
    double earnedIncome = 0;
    double selfEmploymentTax[2] = {0, 0};
    // Items of age 65 or over and of blindness of the persons counted.
    int agedBlindItems = 0;
};

// The standard deduction of filing status 1..5: the status's amount, or
// for a dependent the larger of 600 and earned income less half the
// self-employment tax, but not more than that amount; plus the addition
// per age or blindness item. Nothing for any other status.
std::optional<double> StandardDeductionAmount(const StandardDeductionFacts& facts);

// The age 65 and blindness items of the persons the status counts (the
// taxpayer; the spouse too when married filing jointly, or separately
// when the taxpayer claims the spouse's exemption). Only a flag of 1 is
// an item: an undetermined -1 counts nothing.
int CountAgedBlindItems(int filingStatus, const std::int16_t (&age65)[2], const std::int16_t (&blind)[2],
                        bool separateSpouseExemption = false);

// The facts as the return holds them. A dependent's earned income is pay
// for work (wages, tips, business income): alimony, earned income for an
// IRA, is not.
StandardDeductionFacts StandardDeductionFactsOf(const TaxReturn& r);

// The standard deduction taken again from the return's facts, without a
// question, and the deduction used with it; for a separate filer once the
// exemptions have settled whether the spouse's exemption is claimed.
// Returns whether the deduction used changed.
bool RetakeStandardDeduction(TaxReturn& r);

// The deduction used: the larger of the itemized and the standard
// deduction, whatever the user chose.
double DeductionUsed(double itemizedDeductions, double standardDeduction);

// The last step of the deductions section: runs the filing status
// interview (which asks only while the status is undetermined), asks
// whether the taxpayer can be claimed as a dependent and the age and
// blindness of the persons counted while they are unknown, and sets
// standardDeduction (kept as it was while the status is undetermined)
// and deduction. Left by 'B' at one of its questions, it sets neither and
// leaves NavKey 'B' for the estimator to back out.
void ComputeStandardDeduction();

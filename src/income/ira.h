// IRA contributions and distributions.
#pragma once

#include <cstdint>

#include "data/tax_return.h"
#include "income/ira_basis.h"

// The last section of the income interview: the IRA deductions and the
// taxable distributions; forms the income totals and the adjustments
// again with them. Leaves NavKey 'B' when the user backs out of its first
// question or of the taxpayer's contribution.
void RunIraSection();

// Compensation for the IRA limit (IRC 219(f)(1), 401(c)(2)): earned
// income with a self-employment loss added back, and the profit of
// self-employment less half the person's SE tax and the person's share of
// the Keogh/SEP deduction (shared by the profits), never below 0.
double IraCompensation(const TaxReturn& r, int k);

// The reduced limit inside the phase-out: the limit taken down in
// proportion to the room left below the phase-out end and rounded up to
// the next $10, never below $200. factor 0.02 for the $2000 limit, 0.0225
// for the $2250 spousal one.
double IraReducedLimit(double room, double factor);

// Where the deduction phase-out ends for someone covered by a retirement
// plan: 35000 single or head of household (and married filing separately
// having lived apart all year), 50000 joint or qualifying widow(er),
// 10000 married filing separately having lived together.
double IraPhaseOutEnd(int filingStatus, bool livedWithSpouse);

struct IraDeductionInputs {
    int filingStatus = kSingle;
    double contribution[2] = {};  // as entered, at most 2000 each
    double compensation[2] = {};
    bool phaseOut = false;        // someone is covered by a plan: the phase-out applies
    double phaseOutEnd = 0;
    double modifiedAgi = 0;       // total income less the adjustments without IRA deductions
};
struct IraDeductionResult {
    double deduction[2] = {};
    double nondeductible[2] = {};
};
// The deductible and nondeductible contributions of both persons. Only a
// joint return or a qualifying widow(er) has a spouse's; a spouse with
// compensation of $250 or less shares the $2250 spousal limit.
IraDeductionResult ComputeIraDeductions(const IraDeductionInputs& in);

// The IRA SUMMARY into the SummaryBuffer (13 lines).
void FormatIraSummary(const TaxReturn& r, bool spouseSection);

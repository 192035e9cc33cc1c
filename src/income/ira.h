// IRA contributions and distributions.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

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

// Whether a person of this age at the end of the year may contribute at
// all (IRC 219(d)(1)): not from 70 1/2. Such a contribution is an excess
// one, neither deductible nor nondeductible. An age not yet known (below
// 0) does not bar it.
bool IraContributionAllowed(double age);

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
    int filingStatus = 1;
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

// Moves the amount elected nondeductible out of the deduction: the
// nondeductible part becomes at least the election and at most the
// whole contribution counted.
struct IraElection {
    double deduction = 0;
    double nondeductible = 0;
};
IraElection ApplyNondeductibleElection(double deduction, double nondeductible, double elected);

// Form 8606: the part of the distributions that recovers basis is
// nontaxable, in the proportion of the basis to the year-end value plus
// the distributions. Contributions for the year made after it ended
// (late) stay out of that basis and go into the new one.
struct IraDistributionInputs {
    double distributions = 0;
    double priorBasis = 0;
    double nondeductible = 0;
    double late = 0;   // nondeductible contributions made January 1 to April 15 of the next year
    double value = 0;  // value of all IRAs at the end of the year; below 0 counts as 0
};
struct IraDistributionResult {
    double taxable = 0;
    double newBasis = 0;
    double late = 0;  // the late contributions counted: at most the nondeductible ones
};
IraDistributionResult ComputeIraDistribution(const IraDistributionInputs& in);

// Tax withheld: a rate below 1, or a dollar amount of 1 or more.
double ComputeIraWithholding(double distributions, double entry);

// The basis questions of one person (Form 8606) and the taxable part of
// the distributions; the questions are asked on pass 0 only, later passes
// recompute from the answers. Leaves NavKey 'B' when the user backs out
// of its first stop.
void AskIraBasis(const char* personName, double age, double& iraContribution, double& iraDeduction,
                 double& nondeductibleContribution, double& electedNondeductible, double& priorIraBasis,
                 double& newIraBasis, double& iraWithholdingEntry, double& iraWithholding, double& iraValue,
                 double& lateNondeductible, double& iraDistributions, double& taxableIraDistributions,
                 std::int16_t pass);

// The IRA SUMMARY into the SummaryBuffer (13 lines).
void FormatIraSummary(const TaxReturn& r, bool spouseSection);

// Form 8606: nondeductible contributions, the IRA basis and the taxable
// part of IRA distributions; and who may contribute at all.
#pragma once

#include <cstdint>

// Whether a person of this age at the end of the year may contribute at
// all (IRC 219(d)(1)): not from 70 1/2. Such a contribution is an excess
// one, neither deductible nor nondeductible. An age not yet known (below
// 0) does not bar it.
bool IraContributionAllowed(double age);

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

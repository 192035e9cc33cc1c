// Capital gains and losses (Schedule D): the year's short-term and
// long-term results after the prior-year carryovers, and the gain or the
// deductible loss that enters total income.
#pragma once

#include "data/tax_return.h"

// The results of the section. The two net figures are what the estimator
// taxes at the maximum rate and carries to the next year; the allowed
// gain or loss is what enters income.
struct CapitalGainResults {
    double netShortTermGain = 0;
    double netLongTermGain = 0;
    double capitalGainAllowed = 0;
};

// Net short-term gain or loss: the short-term entries less the carryover
// from the prior year, plus 40% of the section 1256 result.
double ComputeNetShortTermGain(const TaxReturn& r);
// Net long-term gain or loss: the long-term entries less the carryover
// from the prior year, plus 60% of the section 1256 result.
double ComputeNetLongTermGain(const TaxReturn& r);
// The most negative capital loss that income may take: 1500 for married
// filing separately, 3000 for every other status.
double CapitalLossLimit(int filingStatus);
// The net gain as it is, or the net loss down to the status's limit.
double ComputeCapitalGainAllowed(int filingStatus, double netShortTermGain, double netLongTermGain);
// All three from the stored entries; all 0 unless the opening question
// was answered yes.
CapitalGainResults ComputeCapitalGains(const TaxReturn& r);

// Asks the gains and losses and sets capitalGainAllowed in the return and
// the two net figures in the program state. Leaves NavKey 'B' when the
// user backs out of its first question. Esc after the first question
// still forms the results from the stored entries.
void CapitalGainsInterview();

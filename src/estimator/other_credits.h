// The foreign tax credit, the other credits and the credit for prior
// year minimum tax (Form 8801).
#pragma once

// Asks the foreign tax credit of Form 1116 (foreignTaxCredit); it is
// taken in the total tax with the other credits.
void ForeignTaxCreditSection();
// Asks any other credit and limits it to the tax room (otherCredits).
void OtherCreditsSection();
// Asks the prior year's minimum tax figures and sets priorYearMinTaxCredit
// and mtcCarryforward.
void PriorYearMinimumTaxCreditSection();

// --- The arithmetic, as plain functions ---

// Form 8801 from the prior year's Form 6251 figures.
struct PriorYearMinTaxInputs {
    double line4 = 0;           // prior-year Form 6251 line 4
    double exclusionItems = 0;  // adjustments and preferences that are exclusion items
    double line12 = 0;          // exemption
    double line13 = 0;          // phase-out base
    double line21 = 0;
    double line22 = 0;
    double carryforwardIn = 0;    // prior-year Form 8801 line 26
    double unallowedFuelCredit = 0;
    double room = 0;  // see CreditRoom
};
struct PriorYearMinTaxCredit {
    double combined = 0;  // line 4 and the exclusion items, not below 0
    double excessOverExemption = 0;
    double tmtOnExclusionItems = 0;
    double netMinTaxOnExclusionItems = 0;
    double available = 0;
    double credit = 0;
    double carryforward = 0;
};
PriorYearMinTaxCredit ComputePriorYearMinTaxCredit(const PriorYearMinTaxInputs& in);

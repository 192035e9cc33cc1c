// The tax of a child under 14 on investment income at the parent's rate
// (IRC 1(g); 1993 Form 8615), whose tax goes on the child's tax line.
#pragma once

#include "data/tax_return.h"

// --- The arithmetic, as a plain function ---

// What the form is figured from. Other children of the same parents are
// out of scope: their net investment income (line 7) counts as 0.
struct Form8615Inputs {
    int childFilingStatus = -1;
    double investmentIncome = 0;    // line 1: all taxable income but earned income
    double childTaxableIncome = 0;  // line 4
    // Line 17: the tax on line 4 at the child's own rates, as the return
    // figured it (the 28% maximum rate on capital gain included).
    double childOwnTax = 0;
    int parentFilingStatus = -1;
    double parentTaxableIncome = 0;  // line 6
};

// The form's lines. Where line 3 or line 5 is 0 or less, or the parent's
// status is not 1..5, the tax is the child's own (line 17) and the lines
// between stay 0.
struct Form8615 {
    bool atParentsRate = false;  // line 5 above 0: the form changes the tax
    double line2 = 0;            // the first 1200, untaxed at the parent's rate
    double line3 = 0;
    double netUnearnedIncome = 0;  // line 5
    double line8 = 0;
    double line9 = 0;   // tax on line 8, the parent's schedule
    double line10 = 0;  // the parent's tax, on line 6
    double line13 = 0;  // line 9 less line 10
    double line14 = 0;
    double line15 = 0;  // tax on line 14, the child's schedule
    double line16 = 0;
    double line17 = 0;
    double tax = 0;  // line 18: the larger of lines 16 and 17
    // The parent's rate on the last dollar of line 8, when line 16 is the
    // tax: the rate the child's next dollar of investment income pays.
    double parentsRate = 0;
};
Form8615 ComputeForm8615(const Form8615Inputs& in);

// The taxpayer is under 14 at the end of the year (an age never given,
// below 0, is no child's).
bool UnderKiddieTaxAge(const TaxReturn& r);

// The taxpayer is a child under 14 at the end of the year whom someone can
// claim, as settled on the return.
bool ClaimedChildUnderKiddieTaxAge(const TaxReturn& r);

// The form over the return's own figures and the parent's stored answers.
Form8615 Form8615OfReturn(const TaxReturn& r);

// Whether the return is a child's that the form taxes: under 14 at the end
// of the year, someone can claim the child (as settled on the return), and
// investment income above the 1200 of line 2.
bool Form8615Applies(const TaxReturn& r);

// The child's investment income (line 1): the unearned income of the
// return, never below 0.
double ChildsInvestmentIncome(const TaxReturn& r);

// --- The section ---

// When the form applies: asks the parent's filing status and taxable
// income (parentsFilingStatus, parentsTaxableIncome, kept with the
// return), shows the form's lines and puts its tax in scheduleTax, and in
// topMarginalRate the parent's rate when that rate taxes the last dollar,
// else the child's own.
// The regular tax and the minimum tax comparison follow from scheduleTax.
// Asks and shows nothing when the form does not apply. 'B' at its first
// question leaves NavKey 'B'; in Review/Print mode the answers on record
// pass, and a parent's status never given is reported and asked, but in a
// quiet review (the batch commands) leaves the child's own rates.
void ChildsTaxAtParentsRateSection();

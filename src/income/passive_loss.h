// The passive activity loss limitation (Form 8582): passive losses are
// allowed up to passive income, plus a special allowance for rental real
// estate with active participation that phases out with income.
#pragma once

#include "data/tax_return.h"

// The threshold of modified income at which the special allowance is
// gone, and its most.
struct AllowanceLimits {
    double threshold = 0;
    double maximum = 0;
};

// 150000 and 25000 for every status but married filing separately; 75000
// and 12500 for a married person filing separately who lived apart from
// the spouse all year ('N'); none for one who lived with the spouse ('Y')
// or has not said (any other answer), and none for a status outside 1..5.
AllowanceLimits SpecialAllowanceLimits(int filingStatus, char livedWithSpouse);

// Everything the limitation works from. The regular callers pass the
// totals of the supplemental income section; the minimum tax passes its
// own.
struct PassiveLossInputs {
    bool hasSupplementalIncome = false;  // the supplemental income question answered yes
    double activeRentalIncome = 0;       // net income of rentals with active participation
    double activeRentalLosses = 0;       // their net losses, a positive amount
    double priorRentalLoss = 0;          // prior-year unallowed rental loss
    double passiveIncome = 0;            // other passive income
    double passiveLosses = 0;            // other passive losses, a positive amount
    double nonpassiveIncome = 0;         // royalties and other nonpassive income, net
    double modifiedIncome = 0;           // income for the phase-out; below 0 counts as 0
    AllowanceLimits limits;
};

struct PassiveLossResult {
    double allowableLoss = 0;      // passive losses allowed this year
    double rentalCarryover = 0;    // rental loss not allowed, to the next year
    double passiveCarryover = 0;   // all passive loss not allowed, to the next year
    double supplementalTotal = 0;  // total supplemental income after the limitation
};

// Whether the special allowance comes into play: a rental net loss within
// an overall passive loss. Only then does the allowance (and the question
// that settles it for a married person filing separately) matter.
bool SpecialAllowanceMatters(const PassiveLossInputs& in);

// The special allowance: the smaller of the rental loss and the overall
// passive loss, at most the maximum and half of what the modified income
// falls short of the threshold.
double ComputeSpecialAllowance(const PassiveLossInputs& in);

// The limitation, a plain function of its inputs. With net passive income
// (or none) nothing is allowed or carried over and the supplemental income
// is the nonpassive income plus the net passive income.
PassiveLossResult ComputePassiveActivityLoss(const PassiveLossInputs& in);

// Modified income for the phase-out (IRC 469(i)(3)): adjusted gross
// income figured without the passive activity loss, the taxable social
// security benefits, the IRA deduction and the savings bond exclusion.
// unearnedIncome must hold the income before those (the income interview
// and the IRA section call the limitation before they add the
// supplemental income and the benefits and take the exclusion off);
// never below 0.
double ModifiedIncomeForAllowance(const TaxReturn& r);

// Limits the passive losses given by the five amounts, with the
// nonpassive income, filing status and modified income of the return, and
// writes the allowable passive loss, the rental and passive loss
// carryovers and the total supplemental income. A married person filing
// separately with a rental loss is asked whether the spouses lived
// together; 'B' or Esc there leaves no allowance for this pass and NavKey
// for the caller. Results untouched while Esc is pending.
void PassiveActivityLossLimit(double activeRentalIncome, double activeRentalLosses, double priorRentalLoss,
                              double passiveIncome, double passiveLosses, double& allowableLoss,
                              double& rentalCarryover, double& passiveCarryover, double& supplementalTotal);

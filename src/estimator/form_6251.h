// The alternative minimum tax of Form 6251 as plain functions: the
// deduction added back, the passive activities under the minimum tax
// rules, the energy preference cap, the exemption with its phase-out, the
// child's exemption and the 26% and 28% rates.
#pragma once

#include "income/supplemental_income.h"

// Whether the itemized deductions are the deduction used. A tie goes to
// the standard deduction, as the deduction chosen does.
bool ItemizedDeductionsUsed(double itemizedDeductions, double standardDeduction);

// What the minimum tax adds back for the deduction: the standard deduction
// when it is the one used, otherwise the itemized items the minimum tax
// does not allow (amtItemizedAdjustment of the deductions section).
double DeductionAddBack(double amtItemizedAdjustment, double itemizedDeductions, double standardDeduction);

// The arguments of the passive activity loss limitation under the minimum
// tax rules: the minimum-tax rental and passive totals, with the
// adjustments and preferences of each kind of activity taken off its
// losses (they are what makes the minimum-tax loss smaller).
struct PassiveLimitArguments {
    double activeRentalIncome = 0;
    double activeRentalLosses = 0;
    double priorRentalLoss = 0;
    double passiveIncome = 0;
    double passiveLosses = 0;
};
struct PassiveAdjustments {
    double rentalAdjustments = 0;
    double rentalPreferences = 0;
    double passiveAdjustments = 0;
    double passivePreferences = 0;
};
PassiveLimitArguments MinimumTaxPassiveArguments(const RentalTotals& amtTotals, double priorYearRentalLoss,
                                                 const PassiveAdjustments& adjustments);

// The energy preference deduction allowed: the amount entered, but never
// more than 40% of the income before it, nor below 0 through that cap.
double EnergyPreferenceAllowed(double energyPreference, double incomeBeforeEnergy);

// What the minimum tax income of a married person filing separately is
// increased by: a quarter of the income above 165000 (the status's
// phase-out threshold plus four times its exemption), at most 22500 (the
// exemption), so the exemption phases out as it does on a joint return.
double SeparateFilerIncomeIncrease(double amtIncome);

// The exemption of filing status 1..5 after its phase-out: 25% of the
// minimum tax income above the status's threshold comes off, down to 0.
// 0 for any other status.
double AmtExemptionAfterPhaseout(int filingStatus, double amtIncome);

// A child under 14 whom someone can claim: the exemption is at most the
// child's earned income plus the larger of the parents' unused exemption
// and 1000.
double ChildAmtExemption(double exemption, double earnedIncome, double parentsExcessAmtExemption);

// The minimum tax on the income above the exemption: 26%, and 2 points
// more on the part above 175000 (87500 married filing separately).
double TentativeTaxOnExcess(double excess, int filingStatus);

// What the minimum tax is figured from.
struct MinimumTaxFacts {
    int filingStatus = -1;
    double adjustedGrossIncome = 0;
    double deduction = 0;
    double netOperatingLoss = 0;
    // The limitation on itemized deductions, and whether they are the
    // deduction used: the add-back counts the items before the limitation,
    // so it comes off only when the limited deductions were taken.
    double itemizedLimitation = 0;
    bool itemizedDeductionsUsed = false;
    double deductionAddBack = 0;
    double taxableStateRefund = 0;
    // The change the minimum tax rules make to supplemental income (the
    // minimum-tax result less the regular one). The rental and passive
    // adjustments and preferences enter only through it.
    double passiveActivities = 0;
    double nonpassiveAdjustments = 0;
    double nonpassivePreferences = 0;
    double energyPreference = 0;
    // The taxpayer is under 14 and can be claimed as a dependent.
    bool childOfParents = false;
    double earnedIncome = 0;
    double parentsExcessAmtExemption = 0;
    double foreignTaxCredit = 0;
    // The regular tax compared: the schedule tax and the Form 4970 tax,
    // less the foreign tax credit.
    double regularTax = 0;
};

struct MinimumTaxResult {
    double totalAdjustments = 0;
    double totalPreferences = 0;
    double incomeBeforeEnergy = 0;
    // With the increase of a married person filing separately.
    double amtIncome = 0;
    double exemption = 0;
    double tentativeMinimumTax = 0;
    double alternativeMinimumTax = 0;
};

// The whole form. An income of 0 or less, or a filing status outside
// 1..5, has no exemption, no tentative tax and no minimum tax.
MinimumTaxResult ComputeAlternativeMinimumTax(const MinimumTaxFacts& f);

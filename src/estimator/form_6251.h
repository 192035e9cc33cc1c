// The alternative minimum tax of Form 6251 as plain functions: the
// deduction added back, the passive activities under the minimum tax
// rules, the energy preference cap, the exemption with its phase-out, the
// child's exemption and the 26% and 28% rates.
#pragma once

#include "data/tax_return.h"
#include "income/passive_loss.h"
#include "income/supplemental_income.h"

// Whether the itemized deductions are the deduction used. A tie goes to
// the standard deduction, as the deduction chosen does.
bool ItemizedDeductionsUsed(double itemizedDeductions, double standardDeduction);

// What the minimum tax adds back for the deduction: the standard deduction
// when it is the one used, otherwise the itemized items the minimum tax
// does not allow (amtItemizedAdjustment of the deductions section).
double DeductionAddBack(double amtItemizedAdjustment, double itemizedDeductions, double standardDeduction);

// The adjustments and preferences of the rentals and of the other passive
// activities under the minimum tax rules. They make each kind's
// minimum-tax loss smaller (its income larger), so they enter the minimum
// tax only through the limitation of the passive activities.
struct PassiveAdjustments {
    double rentalAdjustments = 0;
    double rentalPreferences = 0;
    double passiveAdjustments = 0;
    double passivePreferences = 0;
};

// The modified income of the special allowance as the regular limitation
// saw it: earned income plus the unearned income before the supplemental
// income, the taxable social security benefits and the bond exclusion are
// added (with the taxable IRA distributions), less the other adjustments,
// never below 0. unearnedIncome as it stands after the income interview
// already holds the supplemental income and cannot serve.
double RegularModifiedIncome(const TaxReturn& r);

// The limitation's inputs under the minimum tax rules: the rental and
// passive totals given (those of the minimum tax rules) with each kind's
// adjustments and preferences taken off its losses; the prior-year loss,
// the nonpassive income (royalties and nonpassive partnership income
// count the same under both rules), the regular modified income and the
// allowance limits by the lived-with-spouse answer on record, all from
// the return. Given the regular totals and no adjustments, they are the
// regular limitation's inputs.
PassiveLossInputs MinimumTaxPassiveInputs(const TaxReturn& r, const RentalTotals& totals,
                                          const PassiveAdjustments& adjustments);

// The passive activity loss limitation under the minimum tax rules: the
// rental totals of the minimum tax (40-year depreciation) less the
// adjustments and preferences, limited as the regular limitation does.
// Asks nothing and writes nothing: the regular figures of the return stay
// as the income interview formed them.
PassiveLossResult ComputeMinimumTaxPassiveActivities(const TaxReturn& r, const PassiveAdjustments& adjustments);

// The change the minimum tax rules make to the income from passive
// activities: the minimum-tax supplemental income less the regular one.
// It is what the passive activities add to the minimum tax income, with
// income covering the losses or not under either rule; the allowable
// losses are no measure of it (0 once passive income covers the losses,
// and holding the passive income otherwise).
double PassiveActivitiesAdjustment(double amtSupplementalIncome, double supplementalIncome);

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

// The minimum tax foreign tax credit (IRC 59(a)(2)): the credit entered,
// at most 90% of the tentative minimum tax figured without it, never
// below 0.
double AmtForeignTaxCredit(double foreignTaxCredit, double tentativeBeforeCredit);

// The regular tax the minimum tax is compared with: the tax less the
// foreign tax credit, which can take it to 0 and no further (IRC 26(a),
// 904(a)): a credit larger than the tax leaves no negative tax for the
// minimum tax to fill.
double RegularTaxLessForeignCredit(double regularTax, double foreignTaxCredit);

// The tentative minimum tax before the minimum tax foreign tax credit, as
// the personal credits' limit takes it (IRC 26(a)), from the one on
// record: the credit leaves at least a tenth of it, so the one on record
// is either that tenth or what the whole credit left. 0 when none is on
// record.
double TentativeMinimumTaxBeforeForeignCredit(const TaxReturn& r);

// What the minimum tax is figured from.
struct MinimumTaxFacts {
    int filingStatus = kUndetermined;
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
    // The taxpayer is under 14 and can be claimed as a dependent.
    bool childOfParents = false;
    double earnedIncome = 0;
    double parentsExcessAmtExemption = 0;
    // The foreign tax credit entered: the minimum tax takes at most 90% of
    // its tentative tax of it.
    double foreignTaxCredit = 0;
    // The regular tax compared: the schedule tax and the Form 4970 tax,
    // less the foreign tax credit, never below 0.
    double regularTax = 0;
};

struct MinimumTaxResult {
    double totalAdjustments = 0;
    double totalPreferences = 0;
    // With the increase of a married person filing separately.
    double amtIncome = 0;
    double exemption = 0;
    // The minimum tax foreign tax credit taken.
    double foreignTaxCredit = 0;
    double tentativeMinimumTax = 0;
    double alternativeMinimumTax = 0;
};

// The whole form. An income of 0 or less, or a filing status outside
// 1..5, has no exemption, no tentative tax and no minimum tax.
MinimumTaxResult ComputeAlternativeMinimumTax(const MinimumTaxFacts& f);

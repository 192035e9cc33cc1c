// The regular tax: the rate schedules, the 28% maximum rate on net
// capital gain, the capital loss carryovers to the next year, and the
// totals of tax and payments. Plain functions of their inputs.
#pragma once

#include "data/tax_return.h"

// Tax by a rate schedule and the rate of the last bracket reached.
struct ScheduleTax {
    double tax = 0;
    double topMarginalRate = 0;
};

// The tax on amount by the schedule of filing status 1..5. An amount at a
// bracket top stays in that bracket. A status outside 1..5 has no
// schedule: tax 0 at rate 0.
ScheduleTax TaxOnRateSchedule(int filingStatus, double amount);

// The same for the return's filingStatus; stores the rate reached in
// topMarginalRate.
double TaxOnSchedule(double amount);

// taxableIncome: adjusted gross income less the deduction (that is,
// incomeBeforeExemptions) less the exemption amount, never below 0.
double ComputeTaxableIncome(double incomeBeforeExemptions, double exemptionAmount);

// The schedule tax with the 28% maximum rate on net capital gain, when it
// applies: a net long-term gain, a net gain overall, and taxable income
// above the top of the status's second bracket. The rest of the income
// (never less than the top of the first bracket) is taxed by the
// schedule, whose rate is the marginal rate. Nothing when it does not
// apply.
struct MaximumRateTax {
    bool applies = false;
    ScheduleTax tax;
};
MaximumRateTax ComputeMaximumCapitalGainRateTax(int filingStatus, double taxableIncome, double netShortTermGain,
                                                double netLongTermGain);

// The tax on the return's taxable income at its own rates, and the rate
// on its last dollar: the 28% maximum rate on net capital gain when the
// capital gains were answered and it applies, else the schedule.
ScheduleTax OwnRatesTax(const TaxReturn& r);

// The capital loss carryovers to the next year, positive amounts (0 when
// there is none): figured when the year's net capital loss is more than
// the loss allowed in income, or when there is no taxable income.
// capitalGainAllowed is the gain or loss that entered income (a loss is
// negative); incomeBeforeExemptions is income after the deduction.
struct CapitalLossInputs {
    double taxableIncome = 0;
    double incomeBeforeExemptions = 0;
    double netShortTermGain = 0;
    double netLongTermGain = 0;
    double capitalGainAllowed = 0;
};
struct LossCarryovers {
    double shortTerm = 0;
    double longTerm = 0;
};
LossCarryovers ComputeLossCarryovers(const CapitalLossInputs& in);

// The credits line of the TAX SUMMARY: the credits that reduce the income
// tax (the earned income credit is a payment).
double IncomeTaxCredits(const TaxReturn& r);

// TOTAL TAX: the regular tax less the credits that offset it, the
// foreign tax credit among them (never below 0), plus the
// self-employment, minimum and tip taxes, which no credit reduces. The
// minimum tax compares the tentative minimum tax and the regular tax both
// less the foreign tax credit, so the credit is taken once, here.
double ComputeTotalTax(const TaxReturn& r);

// The payments: IRA withholding, the earned income credit (a payment,
// not a credit against the tax) and the other payments.
double ComputePayments(const TaxReturn& r);

/*
 * Figures the regular tax and its parts: the rate-schedule tax by filing status, the capped tax on
 * long-term capital gain, and the capital loss carryovers. It also sums the credits, the total tax
 * and the payments. Rates and brackets come from Law(), and TaxOnRateSchedule is the base the
 * other tax figures build on. OwnRatesTax chooses between it and the capital-gain tax, using the
 * gains kept in State().
 */
#include "estimator/regular_tax.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"


ScheduleTax TaxOnRateSchedule(int filingStatus, double amount) {
    if (!IsFilingStatus(filingStatus)) return {};
    const TaxLaw& law = Law();
    double tax = 0;
    double lower = 0;
    int i = 0;
    // Strictly below: income exactly at a top stays in that bracket.
    while (i < 4 && law.Bracket(filingStatus, i) < amount) {
        tax += (law.Bracket(filingStatus, i) - lower) * law.TaxRate[i];
        lower = law.Bracket(filingStatus, i);
        ++i;
    }
    tax += (amount - lower) * law.TaxRate[i];
    return {tax, law.TaxRate[i]};
}

double TaxOnSchedule(double amount) {
    const ScheduleTax result = TaxOnRateSchedule(Rec().filingStatus, amount);
    // Keeps this amount's marginal rate on the record, so topMarginalRate follows the latest call.
    Rec().topMarginalRate = result.topMarginalRate;
    return result.tax;
}

double ComputeTaxableIncome(double incomeBeforeExemptions, double exemptionAmount) {
    const double taxable = incomeBeforeExemptions - exemptionAmount;
    // A negative result, from exemptions above the income, becomes 0.
    return taxable < 0 ? 0 : taxable;
}

MaximumRateTax ComputeMaximumCapitalGainRateTax(int filingStatus, double taxableIncome, double netShortTermGain,
                                                double netLongTermGain) {
    const double netGain = netShortTermGain + netLongTermGain;
    if (!IsFilingStatus(filingStatus) || !(netLongTermGain > 0) || !(netGain > 0) ||
        !(taxableIncome > Law().Bracket(filingStatus, 1)))
        return {};
    const double netCapitalGain = std::min(netLongTermGain, netGain);
    // Example: taxable income 100000, a short-term loss of 5000 and a long-term gain of 20000 give
    // a net capital gain of 15000. 85000 is taxed on the schedule and 15000 at CapitalGainMaxRate,
    // and the base never drops below the first bracket top.
    const double base = std::max(taxableIncome - netCapitalGain, Law().Bracket(filingStatus, 0));
    const ScheduleTax baseTax = TaxOnRateSchedule(filingStatus, base);
    return {true, {baseTax.tax + (taxableIncome - base) * Law().CapitalGainMaxRate, baseTax.topMarginalRate}};
}

ScheduleTax OwnRatesTax(const TaxReturn& r) {
    if (r.answerCapitalGains == 'Y') {
        const ProgramState& s = State();
        const MaximumRateTax maximum =
            ComputeMaximumCapitalGainRateTax(r.filingStatus, r.taxableIncome, s.netShortTermGain, s.netLongTermGain);
        // The capped tax replaces the schedule tax whenever it applies; it is not compared with it
        // here.
        if (maximum.applies) return maximum.tax;
    }
    return TaxOnRateSchedule(r.filingStatus, r.taxableIncome);
}

LossCarryovers ComputeLossCarryovers(const CapitalLossInputs& in) {
    LossCarryovers out;
    const double netGain = in.netShortTermGain + in.netLongTermGain;
    // Carryovers arise only when the net is a loss larger than the loss allowed, or when taxable
    // income is 0.
    if (!(netGain < 0) || !(netGain < in.capitalGainAllowed || in.taxableIncome == 0)) return out;
    // The part of the allowed loss that income before it could absorb.
    const double income = std::max(0.0, in.incomeBeforeExemptions - in.capitalGainAllowed);
    const double used = std::min(income, -in.capitalGainAllowed);
    // Example: a short-term loss of 2000, a long-term loss of 5000, 3000 allowed and 10000 before
    // exemptions make used 3000. The short-term loss is all used, 1000 is left against the
    // long-term loss, and 4000 of it carries over.
    if (in.netShortTermGain < 0 && in.capitalGainAllowed < 0)
        out.shortTerm = std::max(0.0, -in.netShortTermGain - (used + std::max(in.netLongTermGain, 0.0)));
    // The long-term loss is used after any short-term loss, and a
    // short-term gain absorbs it first; the gain is counted once.
    if (in.netLongTermGain < 0 && in.capitalGainAllowed < 0)
        out.longTerm = std::max(0.0, -in.netLongTermGain - (std::max(0.0, used + std::min(in.netShortTermGain, 0.0)) +
                                                              std::max(in.netShortTermGain, 0.0)));
    return out;
}

double IncomeTaxCredits(const TaxReturn& r) {
    return r.childCareCredit + r.elderlyCredit + r.mortgageInterestCredit + r.foreignTaxCredit + r.otherCredits +
           r.priorYearMinTaxCredit;
}

double ComputeTotalTax(const TaxReturn& r) {
    double tax = r.regularTax - IncomeTaxCredits(r);
    // Credits reduce only the regular tax, and only down to 0. The self-employment, minimum and
    // tip taxes are added afterwards, untouched by the credits.
    if (tax < 0) tax = 0;
    return tax + (r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse] + r.alternativeMinimumTax +
                  r.tipSocialSecurityTax[kTaxpayer] + r.tipSocialSecurityTax[kSpouse]);
}

double ComputePayments(const TaxReturn& r) {
    return r.iraWithholding[kTaxpayer] + r.iraWithholding[kSpouse] + r.earnedIncomeCredit + r.otherPayments;
}

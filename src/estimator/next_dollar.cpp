#include "estimator/next_dollar.h"

#include <cmath>
#include <initializer_list>

#include "estimator/whole_return.h"

namespace {

// The balance of the return (the one in memory, or `start`) changed by
// `change`, when it runs through.
StepCost Balance(const TaxReturn* start, void (*change)(TaxReturn&, double), double amount) {
    StepCost cost;
    const ReviewOutcome outcome = RunOnACopy([&](TaxReturn& copy) {
        if (start != nullptr) copy = *start;
        if (change != nullptr) change(copy, amount);
    }, [&](const TaxReturn& copy) { cost.dollars = OwedAfterPayments(copy); });
    cost.figured = outcome.complete;
    return cost;
}

NextDollar Figure(const TaxReturn* start, bool savings) {
    NextDollar next;
    // The return as it stands, run the same way: a loaded return's stored
    // figures may predate its answers.
    const StepCost base = Balance(start, nullptr, 0);
    if (!base.figured) return next;
    next.figured = true;
    next.wages = StepFrom(start, base.dollars, AddWages);
    next.interest = StepFrom(start, base.dollars, AddInterest);
    next.longTermGain = StepFrom(start, base.dollars, AddLongTermGain);
    if (savings) {
        next.itemized = StepFrom(start, base.dollars, AddItemizedDeduction);
        next.adjustment = StepFrom(start, base.dollars, AddAdjustment);
    }
    return next;
}

}  // namespace

double OwedAfterPayments(const TaxReturn& r) { return r.totalTax - r.payments; }

// To the cent: what is left of a fraction of a cent is the arithmetic's,
// not the law's (and no "-0.00").
StepCost StepFrom(const TaxReturn* start, double baseBalance, void (*change)(TaxReturn&, double)) {
    StepCost cost = Balance(start, change, kNextDollarStep);
    cost.dollars = std::round((cost.dollars - baseBalance) * 100) / 100 + 0.0;
    return cost;
}

NextDollar FigureMarginalRates(const TaxReturn* other) { return Figure(other, false); }
NextDollar FigureNextDollar() { return Figure(nullptr, true); }

// The first job's wages; a taxpayer without wages gets a first job.
void AddWages(TaxReturn& r, double amount) {
    double& first = r.wagesByJob[kTaxpayer][0];
    if (first > 0)
        first += amount;
    else
        SetFirstJobWages(r, amount);
}

void SetFirstJobWages(TaxReturn& r, double amount) {
    double (&jobs)[5] = r.wagesByJob[kTaxpayer];
    jobs[0] = amount;
    for (int j = 1; j < 5; ++j) jobs[j] = 0;
}

void AddInterest(TaxReturn& r, double amount) { r.taxableInterest += amount; }

// Schedule D's other long-term gain, with the return's gains and losses.
// A return without capital gains keeps entries from an earlier answer that
// do not count: they are cleared, so that the step is the only gain.
void AddLongTermGain(TaxReturn& r, double amount) {
    if (r.answerCapitalGains != 'Y') {
        r.answerCapitalGains = 'Y';
        for (double* entry : {&r.section1256Gain, &r.shortTermNetGain, &r.shortTermHomeSaleGain,
                              &r.shortTermOtherGain, &r.shortTermLossCarryover, &r.longTermNetGain,
                              &r.longTermHomeSaleGain, &r.longTermOtherGain, &r.longTermLossCarryover})
            *entry = 0;
    }
    r.longTermOtherGain += amount;
}

// A gift to charity: an itemized deduction with no floor of its own. The
// return takes it only when it itemizes and the itemized total passes the
// standard deduction.
void AddItemizedDeduction(TaxReturn& r, double amount) { r.charitableGifts += amount; }

// A Keogh or SEP contribution: an adjustment with no phase-out.
void AddAdjustment(TaxReturn& r, double amount) { r.keoghSepDeduction += amount; }

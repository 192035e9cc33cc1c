// What the next dollar costs: the whole return run again on a copy with
// $100 more of one kind of income (or of a deduction), and the change in
// what is owed. Every tax and phase-out of the return counts: the
// self-employment tax, the minimum tax, the taxable part of social
// security, the exemption and itemized phase-outs, the earned income
// credit's phase-out.
#pragma once

#include "data/tax_return.h"
#include "estimator/next_dollar_figures.h"

// What the balance is on a review: the total tax less the payments,
// the earned income credit among them.
double OwedAfterPayments(const TaxReturn& r);

// What kNextDollarStep more by `change` costs, to the cent: the balance of
// `start` (the return in memory when null) so changed, less baseBalance,
// the balance of `start` as it stands. Not figured when the changed return
// stops at a question.
StepCost StepFrom(const TaxReturn* start, double baseBalance, void (*change)(TaxReturn&, double));

// The three marginal rates only (wages, interest, long-term gain), of the
// return in memory or of `other` (a saved return, run in its place).
NextDollar FigureMarginalRates(const TaxReturn* other = nullptr);
// The rates and the savings of a deduction and of an adjustment.
NextDollar FigureNextDollar();

// The answers each step changes, on a copy.
void AddWages(TaxReturn& r, double amount);
// Wages on the first job of a return whose first job has none (0 or
// less): the list of jobs ended there, so the later jobs' amounts, left
// from an earlier answer, did not count and are cleared, lest they count
// again behind the new first job.
void SetFirstJobWages(TaxReturn& r, double amount);
void AddInterest(TaxReturn& r, double amount);
void AddLongTermGain(TaxReturn& r, double amount);
void AddItemizedDeduction(TaxReturn& r, double amount);
void AddAdjustment(TaxReturn& r, double amount);

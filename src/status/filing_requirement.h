// The filing requirement test: must a return be filed, only to get a
// refund, or may the parents report a dependent child's income?
#pragma once

#include <cstdint>
#include <optional>

#include "data/tax_return.h"

// Asks what it needs (dependency, ages, special taxes, withholding) and
// shows the verdict with the limit it was tested at. Returns
// filingRequirement: 0 not required, 1 required, 2 the parents may report
// the child's income; -1 while undetermined. Asks nothing and returns at
// once when NavKey is Esc or the requirement is already determined. Left
// by Esc, or by 'B' at a question left unanswered, it stores no verdict.
std::int16_t FilingRequirementTest(std::int16_t status);

// 'B' on the screen after the verdict: takes the verdict back and goes to
// the question that decided it, as 'B' at the verdict does, then runs on
// to a verdict again. Returns as FilingRequirementTest; NavKey is 'B'
// when the test had no question to go back to.
std::int16_t BackIntoFilingRequirement(std::int16_t status);

// ---- The arithmetic, free of questions ----

// Gross income at which a filer whom nobody can claim as a dependent must
// file. agedCount counts the persons aged 65 or older that the status
// takes into account (the taxpayer; for a joint return of spouses living
// together, the spouse too). livingWithSpouse matters for married filing
// jointly only. None for a status outside 1..5.
std::optional<double> GrossIncomeFilingLimit(int filingStatus, int agedCount, bool livingWithSpouse);

enum class DependentFiling { kNotRequired, kRequired, kChildElection };

struct DependentFilingFacts {
    double unearnedLimit = 0;
    double earnedLimit = 0;
    double addition = 0;  // per item of age and blindness
    double age = 0;
    bool blind = false;
    double earnedIncome = 0;
    double unearnedIncome = 0;
    double totalIncome = 0;
};

struct DependentFilingResult {
    DependentFiling outcome = DependentFiling::kNotRequired;
    double limitTested = 0;  // the last limit compared
};

// A dependent aged 65 or older or blind files when earned income passes
// the earned limit, unearned income the unearned limit, or total income
// the larger of the unearned limit and earned income (plus the additions)
// up to the earned limit; each limit is raised by the addition for age and
// again for blindness. A younger dependent who is not blind files when
// earned income passes the earned limit, or when there is unearned income
// and total income passes the unearned limit. Under 65 the child election
// test then decides between the child's return and the parents'.
DependentFilingResult ComputeDependentFiling(const DependentFilingFacts& facts);

// Whether Schedule SE makes a return due whatever the income (IRC 6017):
// church employee income of $108.28 or more without an approved
// exemption, or a self-employment tax (net earnings of $400 or more) of
// the taxpayer or the spouse. The floor met, church wages first; none
// when neither is.
std::optional<double> SelfEmploymentFilingFloor(const TaxReturn& r);

// A child must file a return of its own (no election for the parents) at
// 14 or older, with any earned income, or with total income of 500 or
// less or of 5000 or more; otherwise only the child's withholding decides.
bool ChildMustFile(double age, double earnedIncome, double totalIncome);

// The parents' election (Form 8814) is open only when the child's income
// was interest and dividends alone: no earned income, and the total
// income is the taxable interest (after the bond exclusion) and dividends.
bool OnlyInterestAndDividends(const TaxReturn& r);

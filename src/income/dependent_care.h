// Employer-provided dependent care benefits, and the qualifying persons
// and earned income that the care rules share with the child and
// dependent care credit.
#pragma once

#include <string_view>

#include "data/tax_return.h"

// Asks the benefits and splits them into the excluded part (program
// state excludedCareBenefits) and taxableDependentCareBenefits, the part
// that becomes earned income. Leaves NavKey 'B' when the user backs out of
// its first question or its summary.
void AskDependentCareBenefits();

// The deemed income of a student or disabled person ($200 or $400 a
// month) stands for the earned income of a spouse on a joint return only
// (IRC 21(d)(2)): anyone else's limit is the actual earned income, and the
// question is not asked.
bool DeemedIncomeApplies(int filingStatus);

// Asks the number of qualifying persons once per interview ('?' runs the
// dependency test), sets expenseLimit from the number on record, and
// returns person's earned income for the care rules: whole dollars, or
// the deemed income of a student or disabled spouse of a joint return
// (studentIncome, asked only while benefits is 0 or less; the answer given
// before counts when benefits were entered). Leaves NavKey 'B' when the user backs out.
double AskQualifyingPersons(std::string_view personName, int person, double& expenseLimit, double earned,
                            double& studentIncome, double benefits);

// Whether person k's care income is the deemed income of a student or
// disabled spouse on this return: answered so, and earning less than the
// expense limit.
bool DeemedCareIncomeCounts(const TaxReturn& r, int person, double expenseLimit);

// Both spouses' figures of a joint return for the care rules.
struct CareIncomes {
    double taxpayer = 0;
    double spouse = 0;
};

// The figures given by AskQualifyingPersons, with the months both spouses
// were students or disabled taken into account when both figures are
// deemed ones (careSharedStudentMonths).
CareIncomes JointCareIncomes(const TaxReturn& r, CareIncomes figures, double expenseLimit);

// --- The arithmetic, as plain functions ---

// In a month both spouses were students or disabled, only one of them is
// deemed to earn (IRC 21(d)(2), last sentence): the deemed amount of the
// shared months (0 to 12) comes off one spouse's figure, never below that
// spouse's actual earned income, whichever leaves the larger base (the
// smaller of the two figures).
CareIncomes CareIncomesOfStudentSpouses(CareIncomes deemed, CareIncomes actual, int sharedMonths,
                                        double deemedMonthly);

// The care expense limit: 2400 for one qualifying person, 4800 for two or
// more (a count of 0 or less gets the one-person limit).
double CareExpenseLimit(int qualifyingPersonCount);

// A person's earned income for the care rules: whole dollars, truncated
// toward zero, and 0 when negative.
double CareEarnedDollars(double earned);

// The benefits split: the excluded part is the smallest of the expenses,
// the benefits kept (less the forfeited part) and the earned income
// (earnedCap: the smaller of the spouses' on a joint return), capped by
// the status's exclusion cap and never below 0; the rest is taxable.
struct CareBenefitsSplit {
    double excluded = 0;
    double taxable = 0;
};
CareBenefitsSplit SplitCareBenefits(int filingStatus, double benefits, double forfeited, double expenses,
                                    double earnedCap);

// The excluded benefits of a stored return, which the file does not keep:
// the benefits less the forfeited and taxable parts, when there are
// benefits.
double ExcludedCareBenefitsOnRecord(const TaxReturn& r);

// Sets the care figures of the program state from the return on record:
// the excluded benefits, and whether the number of qualifying persons was
// settled by the benefits interview (it is asked there whenever there
// are benefits).
void RestoreCareFigures();

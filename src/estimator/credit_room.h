// The room each credit has. The estimator takes the credits in a fixed
// order, and each is limited by the regular tax less the credits taken
// before it and less the tentative minimum tax.
#pragma once

#include "data/tax_return.h"

// The credits in the order the estimator takes them.
enum class Credit { kChildCare, kElderly, kMortgage, kForeignTax, kOther, kPriorYearMinimumTax };

// The regular tax less the credits taken before and the tentative minimum
// tax, never below 0.
double CreditRoom(double regularTax, double creditsBefore, double tentativeMinimumTax);

// The tentative minimum tax a credit's room subtracts: for the personal
// credits (child care, elderly, mortgage interest) the one before the
// minimum tax foreign tax credit (IRC 26(a)); for the others the one on
// record, after it.
double TentativeMinimumTaxFor(const TaxReturn& r, Credit credit);

// The room of `credit` on a return: the credits before it in the order
// are the ones on record.
double CreditRoomFor(const TaxReturn& r, Credit credit);

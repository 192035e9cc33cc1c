// The itemized deductions of Schedule A as plain functions: the floors
// by adjusted gross income, the amounts allowed above them, the totals,
// the part the minimum tax adds back, and the overall limitation of high
// incomes.
#pragma once

// The floors that medical expenses (7.5%), casualty and theft losses
// (10%) and most miscellaneous deductions (2%) must pass, each a share of
// adjusted gross income and never below 0.
struct DeductionFloors {
    double medical = 0;
    double casualty = 0;
    double misc = 0;
};
DeductionFloors ComputeDeductionFloors(double adjustedGrossIncome);

// The part of an amount above its floor, never below 0.
double AllowedAboveFloor(double amount, double floor);

// The amounts entered, with the deductible mortgage interest (the interest
// paid less the current-year mortgage interest credit) and the gambling
// winnings that cap the gambling losses.
struct ItemizedEntries {
    double medicalExpenses = 0;
    double stateLocalIncomeTaxes = 0;
    double realEstateTaxes = 0;
    double personalPropertyTaxes = 0;
    double mortgageInterestDeduction = 0;
    double investmentInterest = 0;
    double charitableGifts = 0;
    double casualtyLosses = 0;
    double movingExpenses = 0;
    double miscExpenses = 0;
    double gamblingLosses = 0;
    double gamblingWinnings = 0;
    double otherMiscDeductions = 0;
};

struct ItemizedTotals {
    DeductionFloors floors;
    double medicalAllowed = 0;
    double casualtyAllowed = 0;
    double miscAllowed = 0;
    // Gambling losses only up to the winnings.
    double gamblingAllowed = 0;
    // The other miscellaneous deductions with the gambling losses allowed.
    double otherMiscAllowed = 0;
    // Gifts to charity allowed this year, and the rest carried to the next.
    double charityAllowed = 0;
    double charityCarryover = 0;
    // The reduction by the limitation, 0 when none.
    double itemizedLimitation = 0;
    // Total allowable, after the limitation.
    double itemizedDeductions = 0;
    // What the minimum tax adds back: the medical expenses above the
    // regular floor but within 10% of income (2.5 more points), the
    // miscellaneous deductions and the taxes. Figured before the
    // limitation.
    double amtItemizedAdjustment = 0;
};

// Gifts to charity deductible this year: at most half the adjusted gross
// income (IRC 170(b)(1)(A)), none on an income of 0 or less; the rest is
// a carryover to the next year. A negative entry passes as it is.
double CharityAllowed(double gifts, double adjustedGrossIncome);

// The threshold of the limitation: 108450, half that for a married person
// filing separately (status 3).
double ItemizedLimitationThreshold(int filingStatus);

// The limitation: 3% of adjusted gross income above the threshold, but
// never more than 80% of the items it applies to (all but medical,
// investment interest, casualty and the gambling losses allowed); 0 at or
// below the threshold.
double ComputeItemizedLimitation(double adjustedGrossIncome, int filingStatus, double limitedItems);

// The whole worksheet, in the order of Schedule A.
ItemizedTotals ComputeItemizedDeductions(const ItemizedEntries& e, double adjustedGrossIncome, int filingStatus);

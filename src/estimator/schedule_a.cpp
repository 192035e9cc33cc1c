#include "estimator/schedule_a.h"

#include <algorithm>

#include "data/tax_year_constants.h"

namespace K = TaxYearConstants;

DeductionFloors ComputeDeductionFloors(double adjustedGrossIncome) {
    // A loss year has no floor: a negative income never makes one.
    const double income = std::max(0.0, adjustedGrossIncome);
    return {income * 0.075, income * 0.1, income * 0.02};
}

double AllowedAboveFloor(double amount, double floor) { return std::max(0.0, amount - floor); }

double ItemizedLimitationThreshold(int filingStatus) {
    // PhaseoutThreshold[1] is the single filer's exemption threshold,
    // which is also the limitation's; a separate filer takes half of it.
    return filingStatus == 3 ? K::PhaseoutThreshold[1] / 2 : K::PhaseoutThreshold[1];
}

double ComputeItemizedLimitation(double adjustedGrossIncome, int filingStatus, double limitedItems) {
    const double threshold = ItemizedLimitationThreshold(filingStatus);
    // Strictly above: income at the threshold loses nothing.
    if (!(adjustedGrossIncome > threshold)) return 0;
    // Negative entries can make the items negative: a limitation never
    // adds to the deductions.
    return std::max(0.0, std::min((adjustedGrossIncome - threshold) * 0.03, limitedItems * 0.8));
}

ItemizedTotals ComputeItemizedDeductions(const ItemizedEntries& e, double adjustedGrossIncome, int filingStatus) {
    ItemizedTotals t;
    t.floors = ComputeDeductionFloors(adjustedGrossIncome);
    t.medicalAllowed = AllowedAboveFloor(e.medicalExpenses, t.floors.medical);
    t.casualtyAllowed = AllowedAboveFloor(e.casualtyLosses, t.floors.casualty);
    t.miscAllowed = AllowedAboveFloor(e.miscExpenses, t.floors.misc);
    t.gamblingAllowed = std::min(e.gamblingLosses, e.gamblingWinnings);
    t.otherMiscAllowed = e.otherMiscDeductions + t.gamblingAllowed;
    const double total = t.medicalAllowed + e.stateLocalIncomeTaxes + e.realEstateTaxes + e.personalPropertyTaxes +
                         e.mortgageInterestDeduction + e.investmentInterest + e.charitableGifts +
                         t.casualtyAllowed + e.movingExpenses + t.miscAllowed + t.otherMiscAllowed;
    // The minimum tax floors medical expenses at 10%: the 2.5 points above
    // the regular floor come back, measured like the floors on an income
    // of at least 0.
    t.amtItemizedAdjustment = std::min(t.medicalAllowed, std::max(0.0, adjustedGrossIncome) * 0.025) + t.miscAllowed +
                              e.stateLocalIncomeTaxes + e.realEstateTaxes + e.personalPropertyTaxes +
                              e.investmentInterest;
    const double limitedItems =
        total - t.medicalAllowed - e.investmentInterest - t.casualtyAllowed - t.gamblingAllowed;
    t.itemizedLimitation = ComputeItemizedLimitation(adjustedGrossIncome, filingStatus, limitedItems);
    t.itemizedDeductions = total - t.itemizedLimitation;
    return t;
}

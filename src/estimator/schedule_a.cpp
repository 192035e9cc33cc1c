#include "estimator/schedule_a.h"

#include <algorithm>

#include "data/tax_year_constants.h"


DeductionFloors ComputeDeductionFloors(double adjustedGrossIncome) {
    // A loss year has no floor: a negative income never makes one.
    const double income = std::max(0.0, adjustedGrossIncome);
    const TaxLaw& law = Law();
    return {income * law.MedicalFloorRate, income * law.CasualtyFloorRate, income * law.MiscFloorRate};
}

double AllowedAboveFloor(double amount, double floor) { return std::max(0.0, amount - floor); }

double CharityAllowed(double gifts, double adjustedGrossIncome) {
    if (!(gifts > 0)) return gifts;
    return std::min(gifts, std::max(0.0, adjustedGrossIncome) * Law().CharityIncomeShare);
}

double ItemizedLimitationThreshold(int filingStatus) {
    // PhaseoutThreshold[1] is the single filer's exemption threshold,
    // which is also the limitation's; a separate filer takes half of it.
    return filingStatus == kMarriedSeparate ? Law().PhaseoutThreshold[1] / 2 : Law().PhaseoutThreshold[1];
}

double ComputeItemizedLimitation(double adjustedGrossIncome, int filingStatus, double limitedItems) {
    const double threshold = ItemizedLimitationThreshold(filingStatus);
    // Strictly above: income at the threshold loses nothing.
    if (!(adjustedGrossIncome > threshold)) return 0;
    // Negative entries can make the items negative: a limitation never
    // adds to the deductions.
    const TaxLaw& law = Law();
    return std::max(0.0, std::min((adjustedGrossIncome - threshold) * law.ItemizedLimitationRate,
                                  limitedItems * law.ItemizedLimitationCap));
}

ItemizedTotals ComputeItemizedDeductions(const ItemizedEntries& e, double adjustedGrossIncome, int filingStatus) {
    ItemizedTotals t;
    t.floors = ComputeDeductionFloors(adjustedGrossIncome);
    t.medicalAllowed = AllowedAboveFloor(e.medicalExpenses, t.floors.medical);
    t.casualtyAllowed = AllowedAboveFloor(e.casualtyLosses, t.floors.casualty);
    t.miscAllowed = AllowedAboveFloor(e.miscExpenses, t.floors.misc);
    t.gamblingAllowed = std::min(e.gamblingLosses, e.gamblingWinnings);
    t.otherMiscAllowed = e.otherMiscDeductions + t.gamblingAllowed;
    t.charityAllowed = CharityAllowed(e.charitableGifts, adjustedGrossIncome);
    t.charityCarryover = e.charitableGifts - t.charityAllowed;
    const double total = t.medicalAllowed + e.stateLocalIncomeTaxes + e.realEstateTaxes + e.personalPropertyTaxes +
                         e.mortgageInterestDeduction + e.investmentInterest + t.charityAllowed +
                         t.casualtyAllowed + e.movingExpenses + t.miscAllowed + t.otherMiscAllowed;
    // The minimum tax floors medical expenses at 10%: the 2.5 points above
    // the regular floor come back, measured like the floors on an income
    // of at least 0. Investment interest stays deductible: only a
    // difference between the regular limit and the one on the minimum
    // tax's net investment income would come back, and with the one
    // amount entered here the two deductions are the same.
    t.amtItemizedAdjustment = std::min(t.medicalAllowed, std::max(0.0, adjustedGrossIncome) * Law().AmtMedicalFloorExtraRate) + t.miscAllowed +
                              e.stateLocalIncomeTaxes + e.realEstateTaxes + e.personalPropertyTaxes;
    const double limitedItems =
        total - t.medicalAllowed - e.investmentInterest - t.casualtyAllowed - t.gamblingAllowed;
    t.itemizedLimitation = ComputeItemizedLimitation(adjustedGrossIncome, filingStatus, limitedItems);
    t.itemizedDeductions = total - t.itemizedLimitation;
    return t;
}

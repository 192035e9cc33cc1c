// The TaxReturn: the one record of a return, every answer and every
// result. Its file image is 3262 bytes, little-endian, without padding;
// the table of fields in tax_return.cpp is the only place that knows the
// offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/record_codes.h"

inline constexpr int kTaxReturnSize = 3262;
using TaxReturnImage = std::array<std::uint8_t, kTaxReturnSize>;

// Indexes of per-person pairs, and the names the questions give them.
inline constexpr int kTaxpayer = 0;
inline constexpr int kSpouse = 1;
inline constexpr const char* kTaxpayerName = "TAXPAYER";
inline constexpr const char* kSpouseName = "SPOUSE";

// The mark of a pension whose taxable amount the program figured.
inline constexpr char kTaxableByRule = 'R';

struct TaxReturn {
    std::int16_t blind[2];
    std::int16_t notDependent[2];
    std::int16_t filingStatus;
    std::int16_t filingRequirement;
    std::int16_t dependentCount;
    std::int16_t exemptionCount;
    std::int16_t incomeSectionState;
    std::int16_t age65[2];
    std::int16_t monthsPaid[5];
    std::int16_t qualifyingPersonCount;
    std::int16_t w4Allowances[10];
    std::int16_t disabled[2];
    std::int16_t youngestChildBirthYear;
    std::int16_t secondChildBirthYear;
    std::int16_t rentalDaysRented[10];
    std::int16_t rentalPersonalDays[10];
    double age[2];
    double totalIncome;
    double unearnedIncome;
    double earnedIncome;
    double unreportedTips[2];
    double selfEmploymentIncome[2];
    double selfEmploymentTax[2];
    double capitalGainAllowed;
    double form4797Gains;
    std::uint8_t reserved206[8];
    double tipSocialSecurityTax[2];
    double tipsSubjectToSocialSecurity[2];
    double churchWages[2];
    double totalAdjustments;
    double adjustedGrossIncome;
    double standardDeduction;
    double itemizedDeductions;
    double exemptionAmount;
    double deduction;
    double taxableIncome;
    double tentativeMinimumTax;
    double alternativeMinimumTax;
    double scheduleTax;
    double form4970Tax;
    double form4972Tax;
    double regularTax;
    double totalTax;
    double stateTaxRefund;
    double foreignTaxCredit;
    double annuityStartAge[5];
    double priorYearItemizedDeductions;
    double taxableStateRefund;
    double amtTotalPreferences;
    double tipsUnder20[2];
    double amtIncome;
    double medicalExpenses;
    double casualtyLosses;
    double miscExpenses;
    double medicalAllowed;
    double stateLocalIncomeTaxes;
    double realEstateTaxes;
    double personalPropertyTaxes;
    double mortgageInterestDeduction;
    double investmentInterest;
    double charitableGifts;
    double casualtyAllowed;
    double movingExpenses;
    double miscAllowed;
    double gamblingLosses;
    double otherMiscDeductions;
    double energyPreference;
    double amtTotalAdjustments;
    double amtItemizedAdjustment;
    double taxableInterest;
    double taxExemptInterest;
    double taxableDividends;
    double disabilityIncome[2];
    double otherNontaxableBenefits;
    double section1256Gain;
    double shortTermNetGain;
    double shortTermHomeSaleGain;
    double shortTermOtherGain;
    double shortTermLossCarryover;
    double longTermNetGain;
    double longTermHomeSaleGain;
    double longTermOtherGain;
    double longTermLossCarryover;
    double socialSecurityBenefits;
    double taxableSocialSecurity;
    double wagesTotal[2];
    double wagesByJob[2][5];
    double taxablePensions;
    double alimonyReceived[2];
    double businessReceipts[2][5];
    double businessExpenses[2][5];
    double iraContribution[2];
    double iraDeduction[2];
    double nondeductibleContribution[2];
    double electedNondeductible[2];
    double personEarnedIncome[2];
    double iraValue[2];
    double iraDistributions[2];
    double lateNondeductible[2];
    double taxableIraDistributions[2];
    double priorIraBasis[2];
    double newIraBasis[2];
    double iraWithholdingEntry[2];
    double iraWithholding[2];
    double pensionAmount[5];
    double pensionCost[5];
    double pensionTaxableAmount[5];
    double costRecoveredBefore[5];
    double netOperatingLoss;
    double otherIncome;
    double otherAdjustments;
    double itemizedLimitation;
    double filingLimitTested;
    double gamblingWinnings;
    double dependentCareBenefits;
    double dependentCareForfeited;
    double dependentCareExpenses;
    double childCareExpensesPaid;
    double childCareCredit;
    double taxableDependentCareBenefits;
    double nontaxableEarnedIncome;
    double studentDisabledIncome[2];
    double elderlyCredit;
    double earnedIncomeCredit;
    double otherCredits;
    double otherCreditsEntered;
    double healthInsurancePaid;
    double priorForm6251Line4;
    double priorExclusionItems;
    double priorForm6251Line12;
    double priorForm6251Line13;
    double priorForm6251Line21;
    double priorForm6251Line22;
    double mtcCarryforwardIn;
    double priorUnallowedFuelCredit;
    double priorYearMinTaxCredit;
    double mtcCarryforward;
    double payments;
    double otherPayments;
    double topMarginalRate;
    double keoghSepDeduction;
    double supplementalIncome;
    double otherPassiveIncome;
    double otherPassiveLosses;
    double nonpassiveIncome;
    double rentalLosses;
    double rentalIncome;
    double priorYearRentalLoss;
    double rentalPropertyIncome[10];
    double rentalTaxesInterest[10];
    double rentalIndirectExpenses[10];
    double rentalOperatingExpenses[10];
    // A child's return taxed at the parent's rate (Form 8615): the
    // parent's taxable income and filing status (1..5; 0 never given, as
    // in an older file, whose bytes here were reserved amounts).
    double parentsTaxableIncome;
    std::int16_t parentsFilingStatus;
    // Of a joint return whose spouses both counted as students or disabled
    // for the care rules: the months of 1993 they both were (0 to 12; -1
    // not asked). An older file holds 0 bytes here (reserved amounts).
    std::int16_t careSharedStudentMonths;
    std::int16_t reserved2066[2];
    double reserved2070[5];
    // Per rental, whether its "AMOUNT you have AT RISK" was ever answered:
    // blank on a new return (the question then offers the cost basis),
    // 'Y' once answered. An older file holds 0 bytes here (the reserved
    // amounts it had): its stored amount at risk is the answer it gave.
    char rentalAtRiskAnswered[10];
    char reserved2120[6];
    // Of otherPayments, the income tax withheld from wages and pensions, as
    // last told to the withholding calculator (answerWithheldInPaymentsTold
    // says whether it was ever told).
    double withheldInOtherPayments;
    double rentalDepreciation[10];
    double rentalExpenses[10];
    double rentalAtRisk[10];
    double partnershipPassiveIncome;
    double partnershipPassiveLosses;
    double royaltyIncome[10];
    double royaltyDepletion[10];
    double royaltyExpenses[10];
    double operatingLossCarryover;
    double casualtyLossCarryover;
    double partnershipNonpassiveIncome;
    double amtRentalAdjustments;
    double amtPassiveAdjustments;
    double amtNonpassiveAdjustments;
    double amtRentalPreferences;
    double amtPassivePreferences;
    double amtNonpassivePreferences;
    double eeBondExclusion;
    double eeBondFaceValue;
    double eeBondProceeds;
    double eeBondQualifiedExpenses;
    double eeBondEducationBenefits;
    double certifiedInterest;
    double certificateRate;
    double mortgageCredits[4];
    double mortgageCreditAvailable;
    double mortgageInterestCredit;
    double mortgageInterestPaid;
    double parentsExcessAmtExemption;
    double rentalLossCarryover;
    double allowablePassiveLoss;
    double passiveLossCarryover;
    double rentalCostBasis[10];
    double rentalYearPlaced[10];
    double rentalMonthPlaced[10];
    double rentalCasualtyLosses[10];
    char reserved3166;
    char answerRunEstimator;
    char answerSupplementalIncome;
    char answerInitialFormfeed;
    char reserved3170;
    char answerMarried;
    char answerFilingWithSpouse;
    char answerWidowed;
    char answerSpouseDiedThisYear;
    char answerJointReturnEntitled;
    char answerSpouseDiedPriorTwoYears;
    char answerJointReturnYearOfDeath;
    char answerWidowChildHome;
    char answerPaidHalfHomeCostWidow;
    char answerLivingWithSpouse;
    char answerSpouseItemizes;
    char answerSpecialTaxes;
    char answerWithholdingPaid;
    char answerCitizenTest;
    char answerSupportTest;
    char answerJointReturnTest;
    char answerRelationshipTest;
    char answerGrossIncomeTest;
    char answerPersonIsChild;
    char answerChildUnder19;
    char answerChildStudent;
    char answerPaidHalfHomeCost;
    char answerDependentChildHome;
    char answerSingleChildHome;
    char answerRelativeHome;
    char answerParentHome;
    char answerItemize;
    char answerTaxpayerCoveredByPlan;
    char answerSpouseHadIncome;
    char answerSpouseFilingReturn;
    char answerHasIra;
    char answerStartAfter1986;
    char answerLivedWithSpouse;
    char reserved3204;
    char answerChildWithholding;
    char reserved3206;
    char answerUnmarriedYearEnd;
    char answerSeparatedLastSixMonths;
    char reserved3209;
    char reserved3210;
    char answerSpouseCoveredByPlan;
    char answerStudentOrDisabled[2];
    char answerCapitalGains;
    char reserved3215;
    char reserved3216;
    char answerPriorYearMinTax;
    char answerEicQualify;
    char answerCareClaimedForChild;
    char pensionTaxableByRule[5];  // kTaxableByRule: pensionTaxableAmount is the rule's, not typed
    char reserved3225[4];
    char answerWithheldInPaymentsTold;
    char w4AllowanceStatus[10];
    char answerStatutoryEmployee[2][5];
    char answerSeExemption[2];
    char answerActiveParticipation[10];
};

// The cells of the record, for code that walks them all (the file image,
// checks of a loaded return): runs of cells of one kind, in the order of
// the file image, each contiguous both in the image and in the record.
enum class CellKind : std::uint8_t {
    kInt16,     // 2 bytes
    kDouble,    // 8 bytes
    kChar,      // 1 byte, an answer cell
    kReserved,  // 1 byte that passes through unchanged
};
constexpr int CellSize(CellKind kind) {
    return kind == CellKind::kInt16 ? 2 : kind == CellKind::kDouble ? 8 : 1;
}

struct TaxReturnField {
    std::uint16_t offset;    // of the first cell in the file image
    CellKind kind;
    std::uint16_t count;     // cells in the run
    std::uint16_t location;  // of the first cell's value in TaxReturn
    std::int16_t initial;    // each cell's new-return value (a character's code in a kChar cell)
};
std::span<const TaxReturnField> TaxReturnFields();

// Where the value at `location` lives in a record; read and write it
// with memcpy of the cell's size.
inline std::uint8_t* CellAddress(TaxReturn& taxReturn, std::size_t location) {
    return reinterpret_cast<std::uint8_t*>(&taxReturn) + location;
}
inline const std::uint8_t* CellAddress(const TaxReturn& taxReturn, std::size_t location) {
    return reinterpret_cast<const std::uint8_t*>(&taxReturn) + location;
}

// Calls visit(offset, kind, location, initial) for every cell of the
// record in the order of the file image.
template <class Visit>
void ForEachCell(Visit&& visit) {
    for (const TaxReturnField& field : TaxReturnFields()) {
        const int size = CellSize(field.kind);
        for (int cell = 0; cell < field.count; ++cell)
            visit(field.offset + cell * size, field.kind, static_cast<std::size_t>(field.location + cell * size),
                  field.initial);
    }
}

// The file image of a return, and back. Reserved bytes pass through.
TaxReturnImage ToImage(const TaxReturn& taxReturn);
TaxReturn FromImage(const TaxReturnImage& image);

// Gives every field its new-return value: -1 in the status fields, -1.0
// as both ages, 'N' and 'M' in the answer cells that default to them,
// blank in the other answer cells and 0 everywhere else. The eight
// reserved bytes at offset 206 are left as they are.
void InitializeReturn(TaxReturn& taxReturn);

// Calls amount for every double and cell for every char of the record, in
// the order of the image: for checks that treat all amounts, or all
// one-byte cells, alike. The reserved bytes at 206 are not visited.
void VisitAmountsAndCells(TaxReturn& taxReturn, const std::function<void(double&)>& amount,
                          const std::function<void(char&)>& cell);

// The amounts and rates of the 1993 tax year: one read-only table of 72
// values. Most are used by name; the rate schedules and the earned income
// credit points are looked up by position, so the order is fixed.
#pragma once

#include <array>

#include "data/record_codes.h"

// The year the program taxes, and the years either side of it that its
// questions name.
inline constexpr int kTaxYear = 1993;
inline constexpr int kPriorYear = kTaxYear - 1;
inline constexpr int kNextYear = kTaxYear + 1;

inline constexpr std::array<double, 72> kTaxYearConstants = {
    2350,    // 0 PersonalExemption
    2350,    // 1 DependentIncomeLimit
    6050,    // 2 FilingThreshold: single
    7800,    //   head of household
    10900,   //   married filing jointly
    2350,    //   married filing separately
    8550,    //   qualifying widow(er)
    900,     // 7 AgedBlindAddUnmarried
    700,     // 8 AgedBlindAddMarried
    3700,    // 9 DependentEarnedLimitSingle
    600,     // 10 DependentUnearnedLimit
    3100,    // 11 DependentEarnedLimitMarried
    81350,   // 12 PhaseoutThreshold: married filing separately
    108450,  //    single (also the itemized deduction limitation)
    135600,  //    head of household
    162700,  //    married filing jointly and qualifying widow(er)
    122500,  // 16 ExemptionPhaseoutRange
    600,     // 17 DependentStdDeductionMin
    3700,    // 18 StandardDeduction: single
    6200,    //    married filing jointly and qualifying widow(er)
    3100,    //    married filing separately
    5450,    //    head of household
    3600,    // 22 PriorYearStandardDeduction: single
    6000,    //    married filing jointly and qualifying widow(er)
    3000,    //    married filing separately
    5250,    //    head of household
    57600,   // 26 SocialSecurityWageBase
    135000,  // 27 MedicareWageBase
    45000,   // 28 AmtExemption: married jointly and widow(er)
    22500,   //    married separately
    33750,   //    single and head of household
    150000,  // 31 AmtPhaseoutThreshold: married jointly and widow(er)
    75000,   //    married separately
    112500,  //    single and head of household
    175000,  // 34 AmtRateBreak
    60500,   // 35 EeBondPhaseoutEnd: all but married filing jointly
    98250,   //    married filing jointly
    45500,   // 37 EeBondPhaseoutStart: all but married filing jointly
    68250,   //    married filing jointly
    // 39 TaxBracket[status - 1][j]: tops of brackets 1 to 4
    22100, 53500, 115000, 250000,  // single
    36900, 89150, 140000, 250000,  // married filing jointly
    18450, 44575, 70000, 125000,   // married filing separately
    29600, 76400, 127500, 250000,  // head of household
    36900, 89150, 140000, 250000,  // qualifying widow(er)
    // 59 TaxRate[j]: brackets 1 to 4, then above the top of bracket 4
    0.15, 0.28, 0.31, 0.36, 0.396,
    // 64 earned income credit income points
    0,       // EicIncomeFloor
    7750,    // EicEarnedIncomeBase
    12200,   // EicPhaseoutStart
    23050,   // EicIncomeLimit
    1434,    // 68 EicMaxBasicOneChild
    1511,    // 69 EicMaxBasicTwoChildren
    465,     // 70 EicHealthInsuranceMax
    388,     // 71 EicExtraCreditMax
};

// The entries by name. A group is a pointer to its first entry, indexed as
// its meaning says (each group has its own order of statuses).
namespace TaxYearConstants {
inline constexpr const double* kTable = kTaxYearConstants.data();
inline constexpr double PersonalExemption = kTaxYearConstants[0];
inline constexpr double DependentIncomeLimit = kTaxYearConstants[1];
// single, head of household, married jointly, married separately, widow(er)
inline constexpr const double* FilingThreshold = kTable + 2;
inline constexpr double AgedBlindAddUnmarried = kTaxYearConstants[7];
inline constexpr double AgedBlindAddMarried = kTaxYearConstants[8];
inline constexpr double DependentEarnedLimitSingle = kTaxYearConstants[9];
inline constexpr double DependentUnearnedLimit = kTaxYearConstants[10];
inline constexpr double DependentEarnedLimitMarried = kTaxYearConstants[11];
// married separately, single, head of household, married jointly and widow(er)
inline constexpr const double* PhaseoutThreshold = kTable + 12;
inline constexpr double ExemptionPhaseoutRange = kTaxYearConstants[16];
inline constexpr double DependentStdDeductionMin = kTaxYearConstants[17];
// status codes 1 to 4; code 5 uses the married-jointly entry
inline constexpr const double* StandardDeduction = kTable + 18;
inline constexpr const double* PriorYearStandardDeduction = kTable + 22;
inline constexpr double SocialSecurityWageBase = kTaxYearConstants[26];
inline constexpr double MedicareWageBase = kTaxYearConstants[27];
// married jointly and widow(er), married separately, single and head of household
inline constexpr const double* AmtExemption = kTable + 28;
inline constexpr const double* AmtPhaseoutThreshold = kTable + 31;
inline constexpr double AmtRateBreak = kTaxYearConstants[34];
// [0] all but married filing jointly, [1] married filing jointly
inline constexpr const double* EeBondPhaseoutEnd = kTable + 35;
inline constexpr const double* EeBondPhaseoutStart = kTable + 37;
inline constexpr const double* TaxRate = kTable + 59;
// k = 0..3: the income points of the earned income credit curve
inline constexpr const double* EicIncomePoint = kTable + 64;
inline constexpr double EicIncomeFloor = kTaxYearConstants[64];
inline constexpr double EicEarnedIncomeBase = kTaxYearConstants[65];
inline constexpr double EicPhaseoutStart = kTaxYearConstants[66];
inline constexpr double EicIncomeLimit = kTaxYearConstants[67];
// k = 0 one qualifying child, 1 two or more
inline constexpr const double* EicMaxBasic = kTable + 68;
inline constexpr double EicMaxBasicOneChild = kTaxYearConstants[68];
inline constexpr double EicMaxBasicTwoChildren = kTaxYearConstants[69];
inline constexpr double EicHealthInsuranceMax = kTaxYearConstants[70];
inline constexpr double EicExtraCreditMax = kTaxYearConstants[71];

// A return is due whatever the income when Schedule SE applies (IRC 6017;
// 1993 Form 1040 instructions, chart C): net earnings from self-employment
// of $400 or more (IRC 1402(b)), or church employee income of $108.28 or
// more, the $100 of IRC 1402(j)(2) before the 92.35% of net earnings.
inline constexpr double SelfEmploymentFilingFloor = 400;
inline constexpr double ChurchWagesFilingFloor = 108.28;

// The filing status codes that have a row in the tables: 1..5. Anything
// else (the undetermined -1, or a value from a damaged file) must not be
// used to look anything up.
constexpr bool IsFilingStatus(int filingStatus) { return filingStatus >= kSingle && filingStatus <= kQualifyingWidow; }

// Top of bracket j (0..3) of the schedule of filing status code 1..5.
// Callers check the status first: outside 1..5 there is no schedule.
constexpr double TaxBracket(int filingStatus, int j) { return kTaxYearConstants[39 + 4 * (filingStatus - 1) + j]; }
}  // namespace TaxYearConstants

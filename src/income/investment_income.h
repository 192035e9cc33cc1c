// The taxable parts of interest, social security benefits and state tax
// refunds: the Series EE savings bond exclusion, the taxable benefits and
// the taxable refund.
#pragma once

#include <cstdint>

#include "data/tax_return.h"

// Series EE bond interest used for higher education (Form 8815).
struct EeBondInputs {
    int filingStatus;
    double taxableInterest;    // all taxable interest, bond interest included
    double faceValue;          // face value of the qualifying bonds cashed
    double qualifiedExpenses;  // tuition and fees paid
    double educationBenefits;  // nontaxable scholarships and the like
    double proceeds;           // principal and interest of all post-1989 bonds cashed
    double modifiedAgi;        // total income less adjustments
};
double ComputeExcludableBondInterest(const EeBondInputs& in);

// Sets eeBondExclusion from the bond answers, the interest and the income
// formed so far (totalIncome - totalAdjustments). Unchanged while Esc is
// pending.
void ComputeEeBondExclusion();

// The 1993 rule taxing up to one half of the benefits.
struct BenefitInputs {
    double benefits;           // social security and railroad retirement benefits
    double income;             // total income formed so far, without the benefits
    double taxExemptInterest;
    double adjustments;
    double baseAmount;         // 25000, 32000 or 0 by filing status
};
double ComputeTaxableBenefits(const BenefitInputs& in);

// Base amount of the benefits worksheet; livedWithSpouse matters only
// when married filing separately.
double BenefitBaseAmount(int filingStatus, bool livedWithSpouse);

// Sets and returns taxableSocialSecurity for the total income formed so
// far. Married filing separately asks whether the spouses lived together
// during the year; 'B' or Esc there leaves the benefits untaxed for this
// pass and NavKey for the caller. Returns the stored figure unchanged
// while Esc is pending.
double ComputeTaxableSocialSecurity(double income);

// The state refund worksheet: the refund is taxable as far as last year's
// itemized deductions exceeded the standard deduction the filer could
// have taken.
struct RefundInputs {
    double refund;
    double priorItemizedDeductions;
    double priorStandardDeduction;
    double additionalAmount;  // per age or blindness item
    int itemCount;            // age 65 or over and blindness items
};
double ComputeTaxableRefund(const RefundInputs& in);

// Last year's standard deduction and the additional amount per age or
// blindness item, by filing status.
struct PriorYearDeduction {
    double standard;
    double additional;
};
PriorYearDeduction PriorYearDeductionFor(int filingStatus);

// Age 65 or over and blindness items of the taxpayer, and of the spouse
// when married (status 2, 3 or 5). Only a flag of 1 counts: an unknown
// flag (-1) is no item.
int CountAgeBlindItems(const TaxReturn& r);

// Sets taxableStateRefund.
void ComputeTaxableStateRefund(double priorStandardDeduction, double additionalAmount, std::int16_t itemCount);

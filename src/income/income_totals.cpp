/*
 * Forms the income totals up to adjusted gross income from figures stored in the record that Rec()
 * returns, and writes the two summaries. ComputeEarnedIncome and ComputeBaseUnearnedIncome give
 * the starting sums. FormIncomeTotals then adds the passive-loss limitation's supplemental income
 * and the taxable social security benefits, and takes off the EE bond exclusion, rewriting
 * totalIncome after each step because the next step reads it. The summary formatters only read the
 * record, so they show whatever the last call to FormIncomeTotals left there.
 */
#include "income/income_totals.h"

#include "data/tax_year_constants.h"
#include "income/adjustments.h"
#include "income/investment_income.h"
#include "income/passive_loss.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

bool HasSpouseSection(int filingStatus) { return filingStatus == kMarriedJoint || filingStatus == kQualifyingWidow; }

bool AsksAboutASpouse(int filingStatus) { return HasSpouseSection(filingStatus) || filingStatus == kMarriedSeparate; }

double ComputeEarnedIncome(const TaxReturn& r) {
    return r.personEarnedIncome[0] + r.personEarnedIncome[1] + r.taxableDependentCareBenefits;
}

// Reads the stored earnedIncome rather than calling ComputeEarnedIncome, so the record must
// already hold the current earned income. The test is strict: income exactly at the limit does not
// need the question.
bool NontaxableEarnedIncomeNeeded(const TaxReturn& r) {
    if (r.filingStatus == kMarriedSeparate) return false;
    const double income =
        r.earnedIncome - r.alimonyReceived[0] - r.alimonyReceived[1] - HalfSelfEmploymentTax(r);
    return income < Law().EicIncomePoint[3];
}

// The net operating loss is the one subtraction, so the sum may be negative. Taxable IRA
// distributions are not part of it; the IRA section adds them itself before calling
// FormIncomeTotals.
double ComputeBaseUnearnedIncome(const TaxReturn& r) {
    return r.taxableInterest + r.taxableDividends + r.capitalGainAllowed + r.form4797Gains + r.taxablePensions +
           r.gamblingWinnings + r.otherIncome - r.netOperatingLoss + r.taxableStateRefund;
}

// Order matters. The benefits step is given totalIncome with the supplemental income but without
// the benefits, and ComputeEeBondExclusion reads r.totalIncome itself, so totalIncome is rewritten
// before each. Example: earned 30000, base 5000 and supplemental 1000 give 36000 for the benefits.
// Taxable benefits of 2000 make unearned 8000 and total 38000 for the bond test, and an exclusion
// of 500 leaves unearned 7500 and total 37500.
void FormIncomeTotals(double baseUnearnedIncome) {
    TaxReturn& r = Rec();
    r.unearnedIncome = baseUnearnedIncome;
    PassiveActivityLossLimit(r.rentalIncome, r.rentalLosses, r.priorYearRentalLoss, r.otherPassiveIncome,
                             r.otherPassiveLosses, r.allowablePassiveLoss, r.rentalLossCarryover,
                             r.passiveLossCarryover, r.supplementalIncome);
    // Backing out of the limitation returns with unearnedIncome holding only the base, and
    // totalIncome as it was before the call.
    if (BackedUp()) return;
    r.unearnedIncome += r.supplementalIncome;
    r.totalIncome = r.earnedIncome + r.unearnedIncome;
    // The benefits worksheet takes the income before the benefits, and the
    // bond phase-out the income after them.
    r.unearnedIncome += ComputeTaxableSocialSecurity(r.totalIncome);
    r.totalIncome = r.earnedIncome + r.unearnedIncome;
    // A 'B' in the benefits question returns before the bond exclusion, so eeBondExclusion is
    // neither recomputed nor subtracted on this pass.
    if (BackedUp()) return;
    ComputeEeBondExclusion();
    r.unearnedIncome -= r.eeBondExclusion;
    r.totalIncome = r.earnedIncome + r.unearnedIncome;
}

// Taxable interest is shown net of the bond exclusion, as unearnedIncome counts it, and tax-exempt
// interest appears only in the first column. Other income and gambling winnings share one line.
// The three totals are the stored fields, not sums formed here, so FormIncomeTotals must run
// first.
void FormatTotalIncomeSummary(const TaxReturn& r, double pensionTotal) {
    FormatSummary(
        "\r\n\n       TOTAL INCOME SUMMARY                            TAXABLE    TOTALS\r\n\n"
        "       W2 Wages                                       %8.0lf\r\n"
        "       Church Wages                                   %8.0lf\r\n"
        "       Tips not reported to employer                  %8.0lf\r\n"
        "       Taxable Employer-Provided Benefits             %8.0lf\r\n"
        "       Self Employment                                %8.0lf\r\n"
        "       Alimony received                               %8.0lf\r\n"
        "               Total of EARNED income                           %8.0lf\r\n\n"
        "       State & Local tax refund                       %8.0lf\r\n"
        "       Interest Income (Exempt/Taxable)   %8.0lf    %8.0lf\r\n"
        "       Taxable Dividend Income                        %8.0lf\r\n"
        "       Capital Gain or Loss                           %8.0lf\r\n"
        "       Other Gains or Losses (Form 4797)              %8.0lf\r\n"
        "       IRA Withdrawals (Total/Taxable)    %8.0lf    %8.0lf\r\n"
        "       Pension & Annuity (Total/Taxable)  %8.0lf    %8.0lf\r\n"
        "       Supplemental Income & Loss (Sched E)           %8.0lf\r\n"
        "       Social Security (Total/Taxable)    %8.0lf    %8.0lf\r\n"
        "       Other income (gambling, misc..)                %8.0lf\r\n"
        "               TOTAL of UNEARNED income                         %8.0lf\r\n\n"
        "               TOTAL INCOME (taxable gross)                     %8.0lf",
        r.wagesTotal[0] + r.wagesTotal[1], r.churchWages[0] + r.churchWages[1],
        r.unreportedTips[0] + r.unreportedTips[1], r.taxableDependentCareBenefits,
        r.selfEmploymentIncome[0] + r.selfEmploymentIncome[1], r.alimonyReceived[0] + r.alimonyReceived[1],
        r.earnedIncome, r.taxableStateRefund, r.taxExemptInterest, r.taxableInterest - r.eeBondExclusion,
        r.taxableDividends, r.capitalGainAllowed, r.form4797Gains, r.iraDistributions[0] + r.iraDistributions[1],
        r.taxableIraDistributions[0] + r.taxableIraDistributions[1], pensionTotal, r.taxablePensions,
        r.supplementalIncome, r.socialSecurityBenefits, r.taxableSocialSecurity, r.otherIncome + r.gamblingWinnings,
        r.unearnedIncome, r.totalIncome);
}

// Half the self-employment tax comes from HalfSelfEmploymentTax(r), the same call
// NontaxableEarnedIncomeNeeded uses. Every other figure, totalAdjustments and adjustedGrossIncome
// included, is printed as stored.
void FormatAdjustmentsSummary(const TaxReturn& r) {
    FormatSummary(
        "\r\n\n       ADJUSTMENTS SUMMARY                           DEDUCTION    TOTALS\r\n\n"
        "       TOTAL INCOME (taxable gross)                             %8.0lf\r\n\n"
        "       Taxpayer IRA Deduction                         %8.0lf\r\n"
        "       Spouse IRA Deduction                           %8.0lf\r\n"
        "       One-half of self-employment tax                %8.0lf\r\n"
        "       Keogh plan & self-employed SEP                 %8.0lf\r\n"
        "       Other: health ins, Penalty, Alimony paid       %8.0lf\r\n\n"
        "               TOTAL ADJUSTMENTS                                %8.0lf\r\n\n"
        "               ADJUSTED GROSS INCOME (AGI)                      %8.0lf",
        r.totalIncome, r.iraDeduction[0], r.iraDeduction[1], HalfSelfEmploymentTax(r),
        r.keoghSepDeduction, r.otherAdjustments, r.totalAdjustments, r.adjustedGrossIncome);
}

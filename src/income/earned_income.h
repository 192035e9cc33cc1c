// Earned income of one person: wages, tips, church employee income,
// self-employment with its SE tax, alimony. The interviews take the
// person's name ("TAXPAYER" or "SPOUSE") and that person's fields; each
// leaves NavKey 'B' when the user backs out of its first question.
#pragma once

#include "data/tax_return.h"

// Sum of the first `count` amounts.
double ListTotal(const double (&amounts)[5], int count);
// How many amounts a list holds: those before the first of 0 or less.
int ListedCount(const double (&amounts)[5]);

// The first `count` businesses: their net profit, and the part of it that
// is statutory employee income (answer 'Y'), which is earned income but
// not subject to SE tax.
struct BusinessTotals {
    double selfEmploymentIncome;
    double statutoryIncome;
};
BusinessTotals ComputeBusinessTotals(const double (&receipts)[5], const double (&expenses)[5],
                                     const char (&statutoryEmployee)[5], int count);

// Form 4137: social security and medicare tax on tips not reported to the
// employer. Tips under $20 a month for an employer are not subject to it;
// without unreported tips nothing is.
struct TipTax {
    double subjectToSocialSecurity;
    double tax;
};
TipTax ComputeTipTax(double wages, double unreportedTips, double tipsUnder20);
// The employee's social security and Medicare tax on `pay` when
// `payBefore` has filled the wage bases first.
double EmployeePayrollTax(double pay, double payBefore);
// Statutory employee pay: the statutory part of the business profit, which
// had social security withheld like wages (a loss there withholds nothing).
double StatutoryWages(const BusinessTotals& business);

// Schedule SE.
struct SeTaxInputs {
    double wages;                 // W-2 wages, already taxed for social security
    double tipWages;              // tips subject to social security
    double selfEmploymentIncome;  // net profit of all businesses
    double statutoryIncome;       // statutory employee part of that profit,
                                  // social security wages like `wages`
    double churchWages;           // church employee income
    bool exempt;                  // IRS-approved exemption (Form 4361 or 4029)
};
struct SeTax {
    double businessEarnings;
    double churchEarnings;
    double tax;
};
SeTax ComputeSeTax(const SeTaxInputs& in);

// wagesTotal + churchWages + unreportedTips + selfEmploymentIncome +
// alimonyReceived of person k.
double ComputePersonEarnedIncome(const TaxReturn& r, int k);

void AskWages(const char* personName, double (&wagesByJob)[5], double& wagesTotal);
void AskTipIncome(const char* personName, double wages, double& unreportedTips, double& tipsUnder20,
                  double& tipsSubjectToSocialSecurity, double& tipSocialSecurityTax);
void AskChurchAndSelfEmployment(const char* personName, double wages, double& selfEmploymentIncome,
                                double& churchWages, char& answerSeExemption, double tipWages,
                                double& selfEmploymentTax, double (&businessReceipts)[5],
                                double (&businessExpenses)[5], char (&answerStatutoryEmployee)[5],
                                double& tipTax);
void AskAlimonyReceived(const char* personName, double& alimonyReceived);

// The arithmetic of withholding: the return's wage-type income sources,
// the income tax withheld among its other payments, and the 1993 annual
// percentage method. Menu A's calculator and its W-4 proposal both stand
// on it.
#pragma once

#include <vector>

#include "data/tax_return.h"

// The payments that are not withholding from wages and pensions: what the
// withholding table and its W-4 proposal count beside the withholding they
// find anew (the part of the other payments said to be withholding is that
// withholding, counted once).
double PaymentsBesidesWithholding(const TaxReturn& r);

// The part of the other payments the user said is income tax withheld
// from wages and pensions (0 until told), within the other payments.
double WithheldInOtherPayments(const TaxReturn& r);

// The most income sources the calculator lists.
inline constexpr int kMaxWithholdingSources = 10;

// The wage-type income sources in the calculator's order, at most ten:
// the taxpayer's jobs, the spouse's jobs, church employee wages (taxpayer,
// spouse), statutory employee income (taxpayer's businesses, spouse's),
// pensions and annuities. Each list of jobs, businesses and pensions ends
// at its first amount of 0 or less. The spouse's income belongs to this
// return only when married filing jointly or a qualifying widow(er);
// figures kept from an earlier status are not listed.
std::vector<double> WageTypeIncomes(const TaxReturn& r, int filingStatus);

// Where the pensions begin in that list (its size when there are none):
// their certificate is Form W-4P.
int FirstPensionSource(const TaxReturn& r);

// Annual income tax withholding of one source by the 1993 annual
// percentage method: the income less the personal exemption for each
// allowance, through the single or the married table.
double AnnualWithholding(double annualIncome, int allowances, bool marriedRate);

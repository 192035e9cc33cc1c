// The tax summary screen and the interest rate equivalency screen.
#pragma once

#include <string>

#include "data/tax_return.h"
#include "estimator/regular_tax.h"
#include "estimator/next_dollar_figures.h"

// Pay periods a year of the per-period amounts that balance a return.
inline constexpr double kWeeksAYear = 52, kMonthsAYear = 12, kQuartersAYear = 4, kBiweeksAYear = 26,
                        kSemimonthsAYear = 24;

// Shows the summary of the return, then (when there is more than a
// dollar of tax) the interest rate equivalency at the top marginal rate;
// 'B' there shows the summary again. Asks nothing and changes no field.
// figureNextDollar, when given, figures what the next dollar costs for
// the rate screen (the planner, which runs the whole return again, this
// screen among it: so it is handed down, not called from here); without
// it the screen shows no next-dollar figures, as a quiet review wants.
using NextDollarFigurer = NextDollar (*)();
void TaxSummary(NextDollarFigurer figureNextDollar = nullptr);


// A summary screen's text and the number of lines it takes.
struct SummaryText {
    std::string text;
    int lineCount = 0;
};

// The tax summary: personal data, income, deductions, taxes, credits,
// total tax, the refund or tax due when there are payments, and the
// estimated payments or withholding per period that would balance a tax
// larger than the payments.
SummaryText TaxSummaryText(const TaxReturn& r);

// What the next $100 of wages, of interest and of long-term gain cost:
// three lines, each after a line end.
std::string NextDollarText(const NextDollar& next);

// The bracket's rate, what the next $100 of wages, interest and long-term
// gain costs and what $100 of a deduction or an adjustment saves, and the
// taxable interest rates equivalent to tax-exempt rates of 1 to 12% at the
// rate on the next $100 of interest.
SummaryText InterestRateEquivalencyText(double topMarginalRate, const NextDollar& next);

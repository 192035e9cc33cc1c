// A return's figures by name: the tax summary's lines and the marginal
// rates on the next $100, in the order --summary writes its columns and
// --compare and the what-if (menu W) show them side by side.
#pragma once

#include <array>
#include <string_view>

#include "data/tax_return.h"
#include "estimator/next_dollar.h"

// The filing status, then the amounts, then the rates (top_marginal_rate,
// the bracket's, first); the names are the columns'.
inline constexpr int kReturnFigures = 17;
inline constexpr int kFirstReturnRate = 13;
inline constexpr std::array<std::string_view, kReturnFigures> kReturnFigureNames = {
    "filing_status", "adjusted_gross_income", "standard_or_itemized_deduction", "exemptions", "taxable_income",
    "regular_tax", "self_employment_tax", "alternative_minimum_tax", "credits", "earned_income_credit",
    "total_tax", "payments", "balance", "top_marginal_rate", "marginal_rate_wages", "marginal_rate_interest",
    "marginal_rate_long_term_gain"};

struct ReturnFigure {
    std::string_view label;  // the screen's words: Adjusted gross income
    double value;            // a rate is a fraction; not a number when not figured
};

// In the order of the names; the rates from kFirstReturnRate on.
std::array<ReturnFigure, kReturnFigures> ReturnFigures(const TaxReturn& r, const NextDollar& next);

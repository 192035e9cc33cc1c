// NBER TAXSIM 35's comma-separated rows for tax year 1993, taxed by the
// whole interview: each row becomes the answers of a return, menu P's
// review runs over them, and the results go out in TAXSIM's columns.
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>

#include "cli/output_columns.h"
#include "data/tax_return.h"

// The input columns Fiscalio reads, in TAXSIM's names.
enum TaxsimColumn {
    kTaxsimId, kYear, kState, kMstat, kPage, kSage, kDepx, kAge1, kAge2, kAge3, kDep13, kDep17, kDep18,
    kPwages, kSwages, kPsemp, kSsemp, kDividends, kIntrec, kStcg, kLtcg, kOtherprop, kNonprop, kPensions,
    kGssi, kPui, kSui, kTransfers, kRentpaid, kProptax, kOtheritem, kChildcare, kMortgage, kIdtl,
    kTaxsimColumns
};

// One row's values (0 where the column is absent or the field empty).
using TaxsimRow = std::array<double, kTaxsimColumns>;

// A column's TAXSIM name.
const char* TaxsimColumnName(int column);

// The column a header name reads, or -1 for one Fiscalio does not read.
int TaxsimColumnOf(std::string_view name);

// The step by which the marginal rates on the primary earner's wages are
// taken: the tax on the wages + $100 less the tax on the wages, over $100.
// The tax is figured by the rate schedules, straight lines between the
// brackets' edges, so the step gives the bracket's rate with any phase-in
// or phase-out on top; $100 keeps cents of rounding out of the rate.
inline constexpr double kMarginalRateStep = 100;

// The row's fault: the column named, or none. Year 1993 only, state 0,
// mstat 1, 2, 6 or 8, no spouse's age or income but on a joint return,
// ages and counts not negative.
const char* TaxsimRowFault(const TaxsimRow& row);

// The answers of the interview the row stands for, on a new return.
void TaxsimReturn(const TaxsimRow& row, TaxReturn& r);

// The output of one row, in TAXSIM's columns.
struct TaxsimResult {
    double fiitax = 0, fica = 0, frate = 0, ficar = 0, tfica = 0;
    std::array<double, 20> details{};  // v10..v29
};

// An output column after taxsimid (written as it was given): its name,
// its format and its value in a result.
struct TaxsimOutput {
    OutputColumn column;
    double (*value)(const TaxsimResult&);
    bool detail;  // v10..v29: written when the input has an idtl column
};
std::span<const TaxsimOutput> TaxsimOutputs();

// Taxes the row through the review (twice, for the marginal rate). False
// when the review stopped at a question the row leaves open.
bool TaxRow(const TaxsimRow& row, TaxsimResult& result);

// The picture of tax over income: the total tax and the marginal rate on
// wages as the taxpayer's wages run over a range, each point the whole
// return run again on a copy (menu G draws it, fiscalio --sweep lists it).
#pragma once

#include <string>
#include <vector>

#include "data/tax_return.h"

struct SweepPoint {
    double wages = 0;
    bool figured = false;     // false: the changed return leaves a question open
    double totalTax = 0;
    double marginalRate = 0;  // on the next $100 of wages, a fraction
    double balance = 0;       // total tax less payments: due, or refund when negative
    std::string question;     // when not figured: the question left open, as its screen asks it
};

// The taxpayer's wages on the return: the jobs' as the list counts them.
double TodaysWages(const TaxReturn& r);

// The taxpayer's jobs set to total `wages`, each in its share of today's
// (one job when there are none): the return's other answers stay.
void SetWages(TaxReturn& r, double wages);

// The points from `from` to `to` by `step` (the last at `to` when the
// step does not reach it exactly), on copies of the return in memory.
inline constexpr int kPicturePoints = 80;
std::vector<SweepPoint> SweepWages(double from, double to, double step);

// The default range: 0 to twice today's wages (50000 when there are none),
// in kPicturePoints points.
double DefaultSweepTop(const TaxReturn& r);

// The picture as 80-column lines (no trailing blanks), "\r\n" between
// them: axes in dollars (left, the tax) and percent (right, the rate),
// '*' for the tax, '+' for the rate, '#' where they meet, today's wages
// marked on the axis and by ':' up its column, and a last line with
// today's figures.
std::string PictureText(const std::vector<SweepPoint>& points, const SweepPoint& today);

// Menu G: asks how far the wages run (Enter: twice today's), draws the
// picture and offers to print it. The return does not change.
void TaxPicture();

// A W-4 that finds its own allowances: for the pay periods left in the
// year, the allowances (and, for a married couple, the single or married
// rate) of each income source that bring the year's end closest to the
// refund wanted without leaving tax due; when even no allowances fall
// short, an additional amount per pay period on the certificate of the
// highest-paying source.
#pragma once

#include <vector>

// One wage-type source as the proposal sees it.
struct W4Source {
    double income = 0;           // a year's
    int periodsPerYear = 52;     // how often it is paid
    int periodsLeft = 52;        // after the new certificate takes effect
    double withheldSoFar = 0;    // income tax withheld from it so far this year
    bool pension = false;        // Form W-4P
};

// What one certificate says.
struct W4Entry {
    int allowances = 0;
    bool marriedRate = false;
    double additional = 0;  // per pay period
};

struct W4Proposal {
    std::vector<W4Entry> entries;
    double withheldSoFar = 0;  // every source's, so far
    double restWithheld = 0;   // for the periods left, at the proposed entries
    double otherPayments = 0;
    double tax = 0;
    double balance = 0;        // tax less all of them: due, or refund when negative
};

// The withholding of a source for its periods left at an entry.
double RestOfYearWithholding(const W4Source& source, const W4Entry& entry);

// The proposal for the sources, the year's tax, the payments other than
// this withholding and the refund wanted (0 or more). mayUseMarriedRate:
// a married couple filing jointly (or a qualifying widow(er)) may withhold
// at the married rate. Allowances run from 0 to 99.
W4Proposal ProposeW4(const std::vector<W4Source>& sources, double tax, double otherPayments, double refundWanted,
                     bool mayUseMarriedRate);

// Menu A, F after its table: finds the allowances of the listed sources
// (those from firstPension on are pensions); asks each one's pay periods
// and withholding so far and the refund wanted, shows the year as it would
// end and one instruction per certificate, and stores the allowances and
// statuses when accepted. False when the user left the questions (Esc, or
// 'B' at the first).
bool FindAllowances(const std::vector<double>& incomes, int firstPension);

/*
 * Computes how much of the regular tax a credit may still offset, after the credits on record that
 * come before it in the Credit order and after the tentative minimum tax that applies to it.
 */
#include "estimator/credit_room.h"

#include <algorithm>
#include <iterator>

#include "estimator/form_6251.h"

double CreditRoom(double regularTax, double creditsBefore, double tentativeMinimumTax) {
    return std::max(0.0, regularTax - creditsBefore - tentativeMinimumTax);
}

double TentativeMinimumTaxFor(const TaxReturn& r, Credit credit) {
    switch (credit) {
    case Credit::kChildCare:
    case Credit::kElderly:
    case Credit::kMortgage: return TentativeMinimumTaxBeforeForeignCredit(r);
    default: return r.tentativeMinimumTax;
    }
}

double CreditRoomFor(const TaxReturn& r, Credit credit) {
    const double taken[] = {r.childCareCredit, r.elderlyCredit, r.mortgageInterestCredit, r.foreignTaxCredit,
                            r.otherCredits};
    double before = 0;
    // Sums the credits whose enum value is below the given one: kMortgage counts the child care
    // and elderly credits, and the bound on the array lets kPriorYearMinimumTax count all five.
    for (int k = 0; k < static_cast<int>(credit) && k < static_cast<int>(std::size(taken)); ++k) before += taken[k];
    return CreditRoom(r.regularTax, before, TentativeMinimumTaxFor(r, credit));
}

#include "withholding/withholding_sources.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "income/income_totals.h"

namespace {

// Adds the amounts of a list up to its first of 0 or less, taking those
// that `counts` accepts, while room is left.
template <size_t N, class Counts>
void AddList(std::vector<double>& incomes, const double (&amounts)[N], Counts counts) {
    for (size_t j = 0; j < N && amounts[j] > 0; ++j) {
        if (incomes.size() >= static_cast<size_t>(kMaxWithholdingSources)) return;
        if (counts(j)) incomes.push_back(amounts[j]);
    }
}

}  // namespace

int FirstPensionSource(const TaxReturn& r) {
    // The list without the pensions ends where they begin.
    TaxReturn withoutPensions = r;
    withoutPensions.pensionAmount[0] = 0;
    return static_cast<int>(WageTypeIncomes(withoutPensions, r.filingStatus).size());
}

double PaymentsBesidesWithholding(const TaxReturn& r) { return r.payments - WithheldInOtherPayments(r); }

double WithheldInOtherPayments(const TaxReturn& r) {
    if (r.answerWithheldInPaymentsTold != 'Y') return 0;
    return std::clamp(r.withheldInOtherPayments, 0.0, std::max(r.otherPayments, 0.0));
}

std::vector<double> WageTypeIncomes(const TaxReturn& r, int filingStatus) {
    const bool spouse = HasSpouseSection(filingStatus);
    const auto all = [](size_t) { return true; };
    std::vector<double> incomes;
    AddList(incomes, r.wagesByJob[kTaxpayer], all);
    if (spouse) AddList(incomes, r.wagesByJob[kSpouse], all);
    const auto addChurch = [&](int k) {
        if (r.churchWages[k] > 0 && incomes.size() < static_cast<size_t>(kMaxWithholdingSources))
            incomes.push_back(r.churchWages[k]);
    };
    addChurch(kTaxpayer);
    if (spouse) addChurch(kSpouse);
    // Statutory employees' receipts are wages; other businesses are not.
    const auto statutory = [&](int k) { return [&r, k](size_t j) { return r.answerStatutoryEmployee[k][j] == 'Y'; }; };
    AddList(incomes, r.businessReceipts[kTaxpayer], statutory(kTaxpayer));
    if (spouse) AddList(incomes, r.businessReceipts[kSpouse], statutory(kSpouse));
    AddList(incomes, r.pensionAmount, all);
    return incomes;
}

double AnnualWithholding(double annualIncome, int allowances, bool marriedRate) {
    // An allowance is worth the year's personal exemption.
    const TaxLaw& law = Law();
    const double wages = annualIncome - allowances * law.PersonalExemption;
    const auto& over = marriedRate ? law.WithholdingMarriedOver : law.WithholdingSingleOver;
    const auto& base = marriedRate ? law.WithholdingMarriedBase : law.WithholdingSingleBase;
    // From the top row down, each starting strictly above its bound: wages
    // exactly at a bound belong to the row below; under the first row's
    // bound nothing is withheld. The rows take the schedule's first rates.
    for (size_t row = over.size(); row-- > 0;)
        if (wages > over[row]) return base[row] + law.TaxRate[row] * (wages - over[row]);
    return 0;
}

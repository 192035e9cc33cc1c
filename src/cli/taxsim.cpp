#include "cli/taxsim.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "cli/return_summary.h"
#include "cli/quiet_review.h"
#include "data/tax_year_constants.h"
#include "estimator/earned_income_credit.h"
#include "estimator/form_6251.h"
#include "estimator/tax_summary.h"
#include "income/earned_income.h"
#include "shell/program_state.h"

namespace {

constexpr std::string_view kColumnNames[kTaxsimColumns] = {
    "taxsimid", "year", "state", "mstat", "page", "sage", "depx", "age1", "age2", "age3", "dep13", "dep17",
    "dep18", "pwages", "swages", "psemp", "ssemp", "dividends", "intrec", "stcg", "ltcg", "otherprop",
    "nonprop", "pensions", "gssi", "pui", "sui", "transfers", "rentpaid", "proptax", "otheritem", "childcare",
    "mortgage", "idtl"};

// The employee's social security and Medicare tax on one person's wages.
double EmployeeFica(double wages) { return EmployeePayrollTax(std::max(wages, 0.0), 0); }

// Dependents' ages in the row: age1..age3 (0: none).
int DependentsAged(const TaxsimRow& row, int lo, int hi) {
    int count = 0;
    for (int c : {kAge1, kAge2, kAge3})
        if (row[c] >= lo && row[c] <= hi && row[c] > 0) ++count;
    return count;
}

// The figures of a reviewed return that the output reads.
struct Taxed {
    double fiitax = 0;
    double fica = 0;
    double tfica = 0;
};

Taxed TaxedFigures(const TaxReturn& r, const TaxsimRow& row, double primaryWages) {
    Taxed t;
    t.fiitax = std::max(r.regularTax - IncomeTaxCredits(r), 0.0) + r.alternativeMinimumTax - r.earnedIncomeCredit;
    const double selfEmployment = r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse];
    const double employee = EmployeeFica(primaryWages) + EmployeeFica(row[kSwages]);
    t.fica = 2 * employee + selfEmployment;
    t.tfica = employee + selfEmployment / 2;
    return t;
}

}  // namespace

const char* TaxsimColumnName(int column) { return kColumnNames[column].data(); }

int TaxsimColumnOf(std::string_view name) {
    for (int c = 0; c < kTaxsimColumns; ++c)
        if (kColumnNames[c] == name) return c;
    return -1;
}

const char* TaxsimRowFault(const TaxsimRow& row) {
    if (row[kYear] != kTaxYear) return "year";
    if (row[kState] != 0) return "state";
    const double m = row[kMstat];
    if (m != 1 && m != 2 && m != 6 && m != 8) return "mstat";
    // An unmarried return has no spouse. A separate return has one, whose
    // age may come with the row; the spouse's income is on the spouse's
    // own return, and taxing it on neither would go unsaid.
    if (m != 2) {
        for (int c : {kSage, kSwages, kSsemp, kSui})
            if (row[c] != 0 && !(m == 6 && c == kSage)) return kColumnNames[c].data();
    }
    for (int c : {kPage, kSage, kDepx, kAge1, kAge2, kAge3, kDep13, kDep17, kDep18})
        if (row[c] < 0 || row[c] > 150) return kColumnNames[c].data();
    // A child's age becomes a year of birth, which the interview takes
    // from 1900 on.
    for (int c : {kAge1, kAge2, kAge3})
        if (row[c] > kTaxYear - kEarliestBirthYear) return kColumnNames[c].data();
    return nullptr;
}

void TaxsimReturn(const TaxsimRow& row, TaxReturn& r) {
    InitializeReturn(r);
    const int mstat = static_cast<int>(row[kMstat]);
    const bool joint = mstat == 2;
    const int dependents = static_cast<int>(row[kDepx]);
    // TAXSIM's status 1 is head of household when there are dependents.
    r.filingStatus = joint                            ? kMarriedJoint
                     : mstat == 6                      ? kMarriedSeparate
                     : (mstat == 1 && dependents > 0) ? kHeadOfHousehold
                                                       : kSingle;
    r.dependentCount = static_cast<std::int16_t>(mstat == 8 ? 0 : dependents);
    // Status 8: the taxpayer is someone else's dependent.
    r.notDependent[kTaxpayer] = mstat == 8 ? 0 : 1;
    r.notDependent[kSpouse] = 1;
    for (int k : {kTaxpayer, kSpouse}) {
        r.age[k] = row[k == kTaxpayer ? kPage : kSage];
        r.age65[k] = AgedAtYearEnd(r.age[k]) ? 1 : 0;
        r.blind[k] = 0;
        r.disabled[k] = 0;
        const double wages = row[k == kTaxpayer ? kPwages : kSwages];
        r.wagesByJob[k][0] = r.wagesTotal[k] = wages;
        const double business = row[k == kTaxpayer ? kPsemp : kSsemp];
        r.businessReceipts[k][0] = std::max(business, 0.0);
        r.businessExpenses[k][0] = std::max(-business, 0.0);
    }
    r.taxableInterest = row[kIntrec];
    r.taxableDividends = row[kDividends];
    if (row[kStcg] != 0 || row[kLtcg] != 0) {
        r.answerCapitalGains = 'Y';
        r.shortTermOtherGain = row[kStcg];
        r.longTermOtherGain = row[kLtcg];
    } else {
        r.answerCapitalGains = 'N';
    }
    // Unemployment compensation was wholly taxable in 1993: other income.
    r.otherIncome = row[kOtherprop] + row[kNonprop] + row[kPui] + row[kSui];
    // Taxable pensions: an annuity with no cost to recover.
    r.pensionAmount[0] = r.pensionTaxableAmount[0] = row[kPensions];
    r.socialSecurityBenefits = row[kGssi];
    // A separate filer lived apart from the spouse all year; a couple filing
    // jointly lived together.
    r.answerLivedWithSpouse = 'N';
    r.answerLivingWithSpouse = joint ? 'Y' : 'N';
    // A separate filer's spouse has income of their own (TAXSIM's separate
    // returns claim no spouse's exemption).
    r.answerSpouseHadIncome = 'Y';
    r.answerSupplementalIncome = 'N';
    r.answerHasIra = 'N';
    // Self-employment tax is one of the special taxes that require a return.
    r.answerSpecialTaxes = row[kPsemp] + row[kSsemp] >= Law().SeEarningsFloor ? 'Y' : 'N';
    r.answerWithholdingPaid = 'N';
    r.realEstateTaxes = row[kProptax];
    r.stateLocalIncomeTaxes = row[kOtheritem];
    r.mortgageInterestPaid = row[kMortgage];
    r.answerItemize = row[kProptax] + row[kOtheritem] + row[kMortgage] > 0 ? 'Y' : 'N';
    // Children: dep13 and dep18 take the place of the ages when given.
    const bool ages = row[kAge1] > 0 || row[kAge2] > 0 || row[kAge3] > 0;
    const int under13 = row[kDep13] > 0 ? static_cast<int>(row[kDep13]) : DependentsAged(row, 1, 12);
    int eicChildren = row[kDep18] > 0 ? static_cast<int>(row[kDep18]) : ages ? DependentsAged(row, 0, 19) : dependents;
    if (mstat == 8 || mstat == 6) eicChildren = 0;
    r.childCareExpensesPaid = under13 > 0 ? row[kChildcare] : 0;
    r.qualifyingPersonCount = static_cast<std::int16_t>(under13);
    r.answerEicQualify = eicChildren > 0 ? 'Y' : 'N';
    if (eicChildren > 0) {
        int youngest = 99;
        for (int c : {kAge1, kAge2, kAge3})
            if (row[c] > 0 && row[c] < youngest) youngest = static_cast<int>(row[c]);
        // Ages unknown: a child past infancy (no extra credit).
        if (youngest == 99) youngest = 5;
        r.youngestChildBirthYear = static_cast<std::int16_t>(kTaxYear - youngest);
        r.secondChildBirthYear = static_cast<std::int16_t>(eicChildren > 1 ? kTaxYear - youngest : 0);
        r.answerCareClaimedForChild = 'N';
    }
}

namespace {

// Reviews the row's return as menu P reviews a loaded one.
bool Review(const TaxsimRow& row) {
    TaxsimReturn(row, Rec());
    return ReviewQuietly().complete;
}

}  // namespace

bool TaxRow(const TaxsimRow& row, TaxsimResult& result) {
    TaxReturn& r = Rec();
    if (!Review(row)) return false;
    const Taxed base = TaxedFigures(r, row, row[kPwages]);
    auto& v = result.details;
    v.fill(0);
    v[0] = r.adjustedGrossIncome;
    v[1] = row[kPui] + row[kSui];
    v[2] = r.taxableSocialSecurity;
    // TAXSIM gives the standard deduction only to a return that takes it.
    v[3] = ItemizedDeductionsUsed(r.itemizedDeductions, r.standardDeduction) ? 0 : r.standardDeduction;
    v[4] = r.exemptionAmount;
    v[5] = std::max(r.exemptionCount * Law().PersonalExemption - r.exemptionAmount, 0.0);
    v[6] = r.itemizedLimitation;
    v[7] = r.answerItemize == 'Y' ? r.itemizedDeductions : 0;
    v[8] = r.taxableIncome;
    v[9] = r.scheduleTax;
    v[14] = r.childCareCredit;
    v[15] = r.earnedIncomeCredit;
    v[16] = r.amtIncome;
    v[17] = r.alternativeMinimumTax;
    v[18] = r.regularTax + r.alternativeMinimumTax;
    v[19] = base.fica;
    result.fiitax = base.fiitax;
    result.fica = base.fica;
    result.tfica = base.tfica;
    // The marginal rates: the same return with the primary earner's wages
    // a step higher.
    TaxsimRow more = row;
    more[kPwages] += kMarginalRateStep;
    if (!Review(more)) return false;
    const Taxed stepped = TaxedFigures(r, more, more[kPwages]);
    result.frate = 100 * (stepped.fiitax - base.fiitax) / kMarginalRateStep;
    result.ficar = 100 * (stepped.fica - base.fica) / kMarginalRateStep;
    return true;
}

namespace {

template <int V>
double Detail(const TaxsimResult& t) {
    static_assert(V >= 10 && V <= 29, "TAXSIM's details are v10..v29");
    return t.details[V - 10];
}

// The year and the state are the only ones taxed; no state tax is figured.
constexpr TaxsimOutput kOutputs[] = {
    {{"year", ColumnFormat::kWhole}, [](const TaxsimResult&) { return double{kTaxYear}; }, false},
    {{"state", ColumnFormat::kWhole}, [](const TaxsimResult&) { return 0.0; }, false},
    {{"fiitax", ColumnFormat::kCents}, [](const TaxsimResult& t) { return t.fiitax; }, false},
    {{"siitax", ColumnFormat::kCents}, [](const TaxsimResult&) { return 0.0; }, false},
    {{"fica", ColumnFormat::kCents}, [](const TaxsimResult& t) { return t.fica; }, false},
    {{"frate", ColumnFormat::kPercent}, [](const TaxsimResult& t) { return t.frate; }, false},
    {{"srate", ColumnFormat::kPercent}, [](const TaxsimResult&) { return 0.0; }, false},
    {{"ficar", ColumnFormat::kPercent}, [](const TaxsimResult& t) { return t.ficar; }, false},
    {{"tfica", ColumnFormat::kCents}, [](const TaxsimResult& t) { return t.tfica; }, false},
    {{"v10", ColumnFormat::kCents}, Detail<10>, true},
    {{"v11", ColumnFormat::kCents}, Detail<11>, true},
    {{"v12", ColumnFormat::kCents}, Detail<12>, true},
    {{"v13", ColumnFormat::kCents}, Detail<13>, true},
    {{"v14", ColumnFormat::kCents}, Detail<14>, true},
    {{"v15", ColumnFormat::kCents}, Detail<15>, true},
    {{"v16", ColumnFormat::kCents}, Detail<16>, true},
    {{"v17", ColumnFormat::kCents}, Detail<17>, true},
    {{"v18", ColumnFormat::kCents}, Detail<18>, true},
    {{"v19", ColumnFormat::kCents}, Detail<19>, true},
    {{"v20", ColumnFormat::kCents}, Detail<20>, true},
    {{"v21", ColumnFormat::kCents}, Detail<21>, true},
    {{"v22", ColumnFormat::kCents}, Detail<22>, true},
    {{"v23", ColumnFormat::kCents}, Detail<23>, true},
    {{"v24", ColumnFormat::kCents}, Detail<24>, true},
    {{"v25", ColumnFormat::kCents}, Detail<25>, true},
    {{"v26", ColumnFormat::kCents}, Detail<26>, true},
    {{"v27", ColumnFormat::kCents}, Detail<27>, true},
    {{"v28", ColumnFormat::kCents}, Detail<28>, true},
    {{"v29", ColumnFormat::kCents}, Detail<29>, true},
};

}  // namespace

std::span<const TaxsimOutput> TaxsimOutputs() { return kOutputs; }

#include "estimator/form_8615.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "estimator/regular_tax.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

constexpr const char* kChildsTaxTitle = "\r\n TAX FOR CHILDREN UNDER 14 WITH INVESTMENT INCOME (Form 8615)";

// The two answers, on one screen. Returns false when the user backs out
// of the first (or leaves with Esc).
bool AskParentsFigures(TaxReturn& r) {
    for (;;) {
        ShowTitle(kChildsTaxTitle);
        Con().Printf(
            "\r\n\n You are under 14, someone can claim you and your investment income is\r\n"
            " over $%.0lf: the part above it is taxed at your parent's rate.\r\n"
            " Other children of the same parents are out of scope: their investment\r\n"
            " income is not counted (Form 8615, line 7 is taken as 0).",
            Law().KiddieTaxUnearnedBase);
        Con().Write(
            "\r\n\n Enter your PARENT'S filing status (1 Single, 2 Married filing jointly,\r\n"
            " 3 Married filing separately, 4 Head of household, 5 Qualifying widow(er)):");
        const std::int16_t status = AskNumber(r.parentsFilingStatus, 1, 5);
        if (Escaped() || BackedUp()) return false;
        // A status never given passed over in a review: missing data.
        if (!IsFilingStatus(status)) {
            ReportInsufficientData();
            continue;
        }
        r.parentsFilingStatus = status;
        Con().Write("\r\n\n Enter your PARENT'S taxable income (Form 1040, line 37):");
        r.parentsTaxableIncome = AskAmount(r.parentsTaxableIncome);
        if (Escaped()) return false;
        if (BackedUp()) {
            // The status again, on a screen of its own.
            State().NavKey = ' ';
            continue;
        }
        return true;
    }
}

void ShowForm8615(const TaxReturn& r, const Form8615& f) {
    FormatSummary(
        "\r\n\n       TAX FOR CHILDREN UNDER 14 (Form 8615) SUMMARY\r\n\n"
        "       Investment income                     (line 1)  %9.0lf\r\n"
        "       Amount not taxed at the parent's rate (line 2)  %9.0lf\r\n"
        "       Your taxable income                   (line 4)  %9.0lf\r\n"
        "       Net investment income                 (line 5)  %9.0lf\r\n"
        "       Parent's taxable income               (line 6)  %9.0lf\r\n"
        "       Tax on lines 5 and 6 at parent's rate (line 9)  %9.0lf\r\n"
        "       Parent's tax                         (line 10)  %9.0lf\r\n"
        "       Tax at the parent's rate             (line 13)  %9.0lf\r\n"
        "       Tax on the rest at your rate         (line 15)  %9.0lf\r\n"
        "       Tax at your own rates                (line 17)  %9.0lf\r\n"
        "               TAX, the larger             (line 18)  %9.0lf\r\n\n"
        "       Other children of the same parents are out of scope: their\r\n"
        "       net investment income (line 7) is taken as 0.",
        ChildsInvestmentIncome(r), f.line2, r.taxableIncome, f.netUnearnedIncome, r.parentsTaxableIncome, f.line9,
        f.line10, f.line13, f.line15, f.line17, f.tax);
    DisplaySummary(18);
}

}  // namespace

Form8615 ComputeForm8615(const Form8615Inputs& in) {
    Form8615 f;
    f.line17 = in.childOwnTax;
    f.tax = in.childOwnTax;
    if (!IsFilingStatus(in.parentFilingStatus) || !IsFilingStatus(in.childFilingStatus)) return f;
    f.line2 = Law().KiddieTaxUnearnedBase;
    f.line3 = in.investmentIncome - f.line2;
    if (!(f.line3 > 0)) return f;
    f.netUnearnedIncome = std::min(f.line3, in.childTaxableIncome);
    if (!(f.netUnearnedIncome > 0)) {
        f.netUnearnedIncome = 0;
        return f;
    }
    const double parents = std::max(0.0, in.parentTaxableIncome);
    // Line 7, the other children's net investment income, is 0: lines 12a
    // and 12b then give the whole of line 11 to this child.
    f.line8 = f.netUnearnedIncome + parents;
    const ScheduleTax onLine8 = TaxOnRateSchedule(in.parentFilingStatus, f.line8);
    f.line9 = onLine8.tax;
    f.line10 = TaxOnRateSchedule(in.parentFilingStatus, parents).tax;
    f.line13 = f.line9 - f.line10;
    f.line14 = in.childTaxableIncome - f.netUnearnedIncome;
    f.line15 = TaxOnRateSchedule(in.childFilingStatus, f.line14).tax;
    f.line16 = f.line13 + f.line15;
    f.atParentsRate = true;
    if (f.line16 > f.line17) {
        f.tax = f.line16;
        f.parentsRate = onLine8.topMarginalRate;
    }
    return f;
}

double ChildsInvestmentIncome(const TaxReturn& r) { return std::max(0.0, r.unearnedIncome); }

bool UnderKiddieTaxAge(const TaxReturn& r) { return r.age[kTaxpayer] >= 0 && r.age[kTaxpayer] < Law().KiddieTaxAge; }

bool ClaimedChildUnderKiddieTaxAge(const TaxReturn& r) { return UnderKiddieTaxAge(r) && r.notDependent[kTaxpayer] == 0; }

bool Form8615Applies(const TaxReturn& r) {
    return ClaimedChildUnderKiddieTaxAge(r) && ChildsInvestmentIncome(r) > Law().KiddieTaxUnearnedBase;
}

Form8615 Form8615OfReturn(const TaxReturn& r) {
    Form8615Inputs in;
    in.childFilingStatus = r.filingStatus;
    in.investmentIncome = ChildsInvestmentIncome(r);
    in.childTaxableIncome = r.taxableIncome;
    // The child's own tax, figured again from the record: the section
    // may already have put the form's tax in scheduleTax on an earlier pass.
    in.childOwnTax = OwnRatesTax(r).tax;
    in.parentFilingStatus = r.parentsFilingStatus;
    in.parentTaxableIncome = r.parentsTaxableIncome;
    return ComputeForm8615(in);
}

void ChildsTaxAtParentsRateSection() {
    TaxReturn& r = Rec();
    if (Escaped() || !Form8615Applies(r)) return;
    // A quiet review (the batch commands) of a return that never gave the
    // parent's figures, an older file's or a TAXSIM row's, which has no
    // column for them: the child's own rates, as the return was taxed
    // before; the interview and menu P ask.
    if (ReviewingQuietly() && !IsFilingStatus(r.parentsFilingStatus)) return;
    // Backed into from the additional taxes, the section runs from its
    // first question.
    if (BackedUp()) State().NavKey = ' ';
    // 'B' at the summary asks the parent's figures again.
    for (;;) {
        if (!AskParentsFigures(r)) return;
        const Form8615 f = Form8615OfReturn(r);
        r.scheduleTax = f.tax;
        // Both ways each pass: a parent's lower income after a 'B' at the
        // summary must not leave the parent's rate of the pass before.
        r.topMarginalRate = f.parentsRate > 0 ? f.parentsRate : OwnRatesTax(r).topMarginalRate;
        ShowForm8615(r, f);
        if (!BackedUp()) return;
        State().NavKey = ' ';
    }
}

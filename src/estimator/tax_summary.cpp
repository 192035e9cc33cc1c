#include "estimator/tax_summary.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

void Appendf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Appendf(std::string& text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatted(text, format, args);
    va_end(args);
}

// Blank for a status that has no code: nothing is read past the table.
const char* StatusAbbreviation(int filingStatus) {
    static const char* const kNames[5] = {"S", "MJ", "MS", "HH", "QW"};
    return TaxYearConstants::IsFilingStatus(filingStatus) ? kNames[filingStatus - 1] : "";
}

// A question never asked (-1) is shown as unknown, never as an answer.
const char* DependentText(std::int16_t notDependent) {
    return notDependent < 0 ? "?  " : notDependent != 0 ? "No " : "Yes";
}
const char* BlindText(std::int16_t blind) { return blind < 0 ? "?  " : blind != 0 ? "Yes" : "No "; }
std::string AgeText(double age) {
    char text[32];
    std::snprintf(text, sizeof text, "%2.0lf", age);
    return age < 0 ? " ?" : text;
}

// Shows the text as a summary screen with its print offer.
void Show(const SummaryText& s) {
    FormatSummary("%s", s.text.c_str());
    DisplaySummary(static_cast<std::int16_t>(s.lineCount));
}

}  // namespace

SummaryText TaxSummaryText(const TaxReturn& r) {
    SummaryText s;
    const char* const status = StatusAbbreviation(r.filingStatus);
    Appendf(s.text,
            "\r\n\n       TAX SUMMARY\r\n\n"
            "       Taxpyr Age: %s   Dependent: %s   Blind: %s   File Status: %s",
            AgeText(r.age[kTaxpayer]).c_str(), DependentText(r.notDependent[kTaxpayer]), BlindText(r.blind[kTaxpayer]),
            status);
    s.lineCount = 4;
    if (r.filingStatus == 2 || r.filingStatus == 3) {
        Appendf(s.text, "\r\n       Spouse Age: %s   Dependent: %s   Blind: %s", AgeText(r.age[kSpouse]).c_str(),
                DependentText(r.notDependent[kSpouse]), BlindText(r.blind[kSpouse]));
        s.lineCount = 5;
    }
    const double credits = r.childCareCredit + r.elderlyCredit + r.mortgageInterestCredit + r.foreignTaxCredit +
                           r.otherCredits + r.priorYearMinTaxCredit;
    Appendf(s.text,
            "\r\n       Dependents: %2d   Exemptions: %2d\r\n\n"
            "       W-2 Income %8.0lf   Unreport Tips%8.0lf   Self-emp In%8.0lf\r\n"
            "       Tx Exmt Int%8.0lf   Earned Inc   %8.0lf   Unearned In%8.0lf\r\n"
            "       Total Inc  %8.0lf   Total Adjust %8.0lf   AGI        %8.0lf\r\n\n"
            "       Std Deduct %8.0lf   Item Deduct  %8.0lf   Deduction  %8.0lf\r\n"
            "       Exemption  %8.0lf   Taxable Inc  %8.0lf   Regular Tax%8.0lf\r\n"
            "       Tip SSec Tx%8.0lf   Self-emp Tax %8.0lf   Credits    %8.0lf\r\n"
            "       AMT Income %8.0lf   Ten Min Tax  %8.0lf   AMT        %8.0lf\r\n\n"
            "       TOTAL TAX  %8.0lf",
            r.dependentCount, r.exemptionCount, r.wagesTotal[kTaxpayer] + r.wagesTotal[kSpouse],
            r.tipsSubjectToSocialSecurity[kTaxpayer] + r.tipsSubjectToSocialSecurity[kSpouse] +
                r.tipsUnder20[kTaxpayer] + r.tipsUnder20[kSpouse],
            r.selfEmploymentIncome[kTaxpayer] + r.selfEmploymentIncome[kSpouse], r.taxExemptInterest,
            r.earnedIncome, r.unearnedIncome, r.totalIncome, r.totalAdjustments, r.adjustedGrossIncome,
            r.standardDeduction, r.itemizedDeductions, r.deduction, r.exemptionAmount, r.taxableIncome,
            r.regularTax, r.tipSocialSecurityTax[kTaxpayer] + r.tipSocialSecurityTax[kSpouse],
            r.selfEmploymentTax[kTaxpayer] + r.selfEmploymentTax[kSpouse], credits, r.amtIncome,
            r.tentativeMinimumTax, r.alternativeMinimumTax, r.totalTax);
    s.lineCount += 12;
    const double balance = r.totalTax - r.payments;
    if (r.payments > 0) {
        Appendf(s.text, "   PAYMENTS     %8.0lf", r.payments);
        if (balance < 0)
            Appendf(s.text, "   REFUND     %8.0lf", -balance);
        else
            Appendf(s.text, "   TAX DUE    %8.0lf", balance);
    }
    if (r.totalTax > r.payments) {
        Appendf(s.text,
                "\r\n\n       ESTIMATED TAX PAYMENTS NEEDED TO BALANCE\r\n\n"
                "       Estimated Quarterly Payments (1/15, 4/15, 6/15, 9/15):   %8.2lf\r\n"
                "       Withholding Monthly:     %8.2lf   Withholding Weekly:  %8.2lf\r\n"
                "       Withholding Semi-monthly:%8.2lf   Withholding Biweekly:%8.2lf",
                balance / kQuartersAYear, balance / kMonthsAYear, balance / kWeeksAYear, balance / kSemimonthsAYear,
                balance / kBiweeksAYear);
        s.lineCount += 6;
    }
    return s;
}

SummaryText InterestRateEquivalencyText(double topMarginalRate) {
    SummaryText s;
    // A $100 deduction saves the marginal rate in dollars.
    Appendf(s.text,
            "\r\n\n       INTEREST RATE EQUIVALENCY\r\n\n"
            "       Your top marginal tax rate is: %4.1lf%% \r\n"
            "       A $100 deduction can save $%2.0lf in tax.\r\n\n"
            "       Non Taxable Interest Rates compared to Taxable Interest Rates\r\n\n"
            "       Municipal Bond Rate       Equivalent Taxable Interest Rate\r\n",
            topMarginalRate * 100, topMarginalRate * 100);
    s.lineCount = 10;
    for (double municipal = 1; municipal < 12.5; municipal += 1) {
        Appendf(s.text, "\r\n              %5.2lf                          %5.2lf", municipal,
                municipal / (1 - topMarginalRate));
        ++s.lineCount;
    }
    return s;
}

void TaxSummary() {
    if (Escaped()) return;
    for (;;) {
        Show(TaxSummaryText(Rec()));
        if (BackedUp() || Escaped()) return;
        if (!(Rec().totalTax > 1)) return;
        Show(InterestRateEquivalencyText(Rec().topMarginalRate));
        if (!BackedUp()) return;
    }
}

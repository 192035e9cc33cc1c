#include "income/earned_income.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// Clears the screen and shows a title naming the person.
void ShowPersonTitle(const char* format, const char* personName) {
    Con().Clear();
    Con().HighIntensity();
    Con().Printf(format, personName);
    Con().NormalIntensity();
}

// The part of `amount` that fits under a wage base already used by
// `used`, times the rate; nothing when the base is used up.
double TaxUnderBase(double amount, double base, double used, double rate) {
    const double room = base - used;
    if (room <= 0) return 0;
    return std::min(amount, room) * rate;
}

}  // namespace

double ListTotal(const double (&amounts)[5], int count) {
    double total = 0;
    for (int j = 0; j < count && j < 5; ++j) total += amounts[j];
    return total;
}

int ListedCount(const double (&amounts)[5]) {
    int count = 0;
    while (count < 5 && amounts[count] > 0) ++count;
    return count;
}

BusinessTotals ComputeBusinessTotals(const double (&receipts)[5], const double (&expenses)[5],
                                     const char (&statutoryEmployee)[5], int count) {
    BusinessTotals totals{0, 0};
    for (int j = 0; j < count && j < 5; ++j) {
        const double profit = receipts[j] - expenses[j];
        totals.selfEmploymentIncome += profit;
        if (statutoryEmployee[j] == 'Y') totals.statutoryIncome += profit;
    }
    return totals;
}

TipTax ComputeTipTax(double wages, double unreportedTips, double tipsUnder20) {
    TipTax result{0, 0};
    if (unreportedTips > 0) result.subjectToSocialSecurity = unreportedTips - tipsUnder20;
    // Wages (statutory employee pay included) fill the wage bases first;
    // the tips get what is left.
    result.tax = EmployeePayrollTax(result.subjectToSocialSecurity, wages);
    return result;
}

double EmployeePayrollTax(double pay, double payBefore) {
    const TaxLaw& law = Law();
    return TaxUnderBase(pay, law.SocialSecurityWageBase, payBefore, law.EmployeeSocialSecurityRate) +
           TaxUnderBase(pay, law.MedicareWageBase, payBefore, law.EmployeeMedicareRate);
}

double StatutoryWages(const BusinessTotals& business) { return std::max(0.0, business.statutoryIncome); }

SeTax ComputeSeTax(const SeTaxInputs& in) {
    const TaxLaw& law = Law();
    SeTax result{0, 0, 0};
    // Statutory employee income had social security withheld like wages.
    const double profit = in.selfEmploymentIncome - in.statutoryIncome;
    if (profit > 0) result.businessEarnings = profit * law.NetEarningsFactor;
    // With an approved exemption church wages stay out of SE tax altogether.
    if (!in.exempt) {
        // Small business earnings do not count when church wages are there:
        // the church earnings carry the tax on their own.
        if (result.businessEarnings < law.SeEarningsFloor && in.churchWages > 0) result.businessEarnings = 0;
        result.churchEarnings = in.churchWages * law.NetEarningsFactor;
        if (result.churchEarnings < law.ChurchEarningsFloor) result.churchEarnings = 0;
    }
    if (result.businessEarnings < law.SeEarningsFloor && result.churchEarnings < law.ChurchEarningsFloor) return result;
    const double netEarnings = result.businessEarnings + result.churchEarnings;
    // Statutory employee pay is social security wages on its Form W-2: with
    // the wages and tips it fills the base before the business earnings.
    const double used = in.wages + std::max(0.0, in.statutoryIncome) + in.tipWages;
    result.tax = TaxUnderBase(netEarnings, law.SocialSecurityWageBase, used, law.SeSocialSecurityRate) +
                 TaxUnderBase(netEarnings, law.MedicareWageBase, used, law.SeMedicareRate);
    return result;
}

double ComputePersonEarnedIncome(const TaxReturn& r, int k) {
    return r.wagesTotal[k] + r.churchWages[k] + r.unreportedTips[k] + r.selfEmploymentIncome[k] +
           r.alimonyReceived[k];
}

namespace {

// The list's last screen shown: the entry that ended it (the first of 0
// or less), or the fifth. Where 'B' from the next screen comes back to.
int LastListScreen(const double (&amounts)[5]) { return std::min(ListedCount(amounts), 4); }

}  // namespace

void AskWages(const char* personName, double (&wagesByJob)[5], double& wagesTotal) {
    // Come back to with 'B' from the next screen: the last job shown.
    int j = BackedUp() ? LastListScreen(wagesByJob) : 0;  // jobs counted so far
    while (j < 5 && !Escaped()) {
        ShowPersonTitle("\r\n %s'S EARNED INCOME - WAGES", personName);
        Con().Printf(
            "\r\n\n W-2 INCOME FROM WAGES?\r\n\n > Personal Services and other Employee Compensation "
            "subject to Social\r\n   Security withholding (not church employee income) - Statutory "
            "Employees\r\n   enter income under self-employment unless you have NO employment-related\r\n"
            "   expenses to deduct. If income was reported on a Form 1099-MISC from any\r\n   employer, "
            "enter this income and related expenses under self-employment.\r\n > Any taxable Scholarship "
            "or Fellowship Grants NOT reported on Form W-2.\r\n   Tuition, fees, books and course "
            "supplies and equipment are not subject\r\n   to tax IF you are a degree candidate. Amounts "
            "used for room, board and\r\n   travel or other non course-related expenses are taxable.\r\n"
            " > Enter long-term Disability Benefits received PRIOR to MINIMUM retirement\r\n   age here "
            "and under pension income AFTER minimum retirement age.\r\n\n \nEnter annual income from "
            "JOB NUMBER %d:",
            j + 1);
        wagesByJob[j] = AskAmount(wagesByJob[j]);
        if (BackedUp()) {
            if (j == 0) break;
            --j;  // the job before is asked again and taken off the total
            continue;
        }
        // The list ends at the first job of 0 or less; later jobs keep their
        // amounts but do not count.
        if (wagesByJob[j] <= 0) break;
        ++j;
    }
    wagesTotal = ListTotal(wagesByJob, j);
}

void AskTipIncome(const char* personName, double wages, double& unreportedTips, double& tipsUnder20,
                  double& tipsSubjectToSocialSecurity, double& tipSocialSecurityTax) {
    for (;;) {
        ShowPersonTitle("\r\n %s'S EARNED INCOME - TIPS:", personName);
        Con().Write(
            "\r\n\n TIP INCOME?\r\n\n If all tips were not reported to your employer (Form 4070-A), "
            "then\r\n enter total of tips NOT reported to your employer (file Form 4137):");
        unreportedTips = AskAmount(unreportedTips);
        if (BackedUp()) return;
        if (unreportedTips > 0) {
            Con().Write(
                "\r\n\n Enter unreported tips from above that were UNDER $20 in any month\r\n for each "
                "employer (this part not subject to Social Security tax):");
            tipsUnder20 = AskAmount(tipsUnder20);
            if (BackedUp()) continue;
        } else {
            // Without unreported tips there is no part of them under $20: an
            // old figure would still show as tips on the tax summary.
            tipsUnder20 = 0;
        }
        const TipTax tips = ComputeTipTax(wages, unreportedTips, tipsUnder20);
        tipsSubjectToSocialSecurity = tips.subjectToSocialSecurity;
        if (Escaped()) return;
        tipSocialSecurityTax = tips.tax;
        if (tipSocialSecurityTax > 0) {
            Con().Printf("\r\n\n %s Social Security Tax on Tips: %.2lf", personName, tipSocialSecurityTax);
            PauseScreen();
            if (BackedUp()) continue;
        }
        return;
    }
}

void AskChurchAndSelfEmployment(const char* personName, double wages, double& selfEmploymentIncome,
                                double& churchWages, char& answerSeExemption, double tipWages,
                                double& selfEmploymentTax, double (&businessReceipts)[5],
                                double (&businessExpenses)[5], char (&answerStatutoryEmployee)[5],
                                double& tipTax) {
    enum class BusinessQuestion { Receipts, Expenses, Statutory };
    // The section's screens: church pay, a screen a business, the summary.
    enum class Screen { Church, Businesses, Summary };
    Screen screen = Screen::Church;
    int j = 0;  // businesses counted so far
    BusinessQuestion question = BusinessQuestion::Receipts;
    if (BackedUp()) {
        // Come back to with 'B' from the next screen: the section's last
        // screen shown, the summary when it had a tax, else the business
        // that ended the list.
        j = ListedCount(businessReceipts);
        screen = selfEmploymentTax > 0 ? Screen::Summary : Screen::Businesses;
        if (screen == Screen::Businesses) j = LastListScreen(businessReceipts);
    }
    for (;;) {
        if (screen == Screen::Church) {
            ShowPersonTitle("\r\n %s'S EARNED INCOME - CHURCH EMPLOYEES:", personName);
            Con().Write(
                "\r\n\n CHURCH EMPLOYEE INCOME?\r\n\n > Personal Services and other Employee Compensation "
                "NOT subject\r\n   to Social Security withholding:");
            churchWages = AskAmount(churchWages);
            if (BackedUp()) return;
            if (churchWages > 0) {
                Con().Write(
                    "\r\n\n Generally you are subject to SE tax unless you are a minister, member of a\r\n "
                    "religious order who has not taken a vow of poverty, or a Christian Science\r\n "
                    "Practitioner AND have filed Form 4361, Application for Exemption from\r\n "
                    "Self-employment Tax for use by... AND the IRS APPROVED you as being exempt\r\n from SE "
                    "tax. Conscientious objectors to social security due to religious\r\n beliefs must get "
                    "IRS approval on Form 4029. See IRS Publication 517.\r\n\n Do you have IRS approval for "
                    "the exemption?");
                AskYesNo(kKeepScreen, answerSeExemption);
                if (BackedUp()) continue;
            }
            j = 0;
            question = BusinessQuestion::Receipts;
            screen = Screen::Businesses;
        }
        if (screen == Screen::Businesses) {
            bool backToChurch = false;
            while (j < 5) {
                if (question == BusinessQuestion::Receipts) {
                    if (Escaped()) break;
                    ShowPersonTitle("\r\n %s'S EARNED INCOME - SELF-EMPLOYMENT (Schedules C, C-EZ, F & SE):",
                                    personName);
                    Con().Printf(
                        "\r\n\n SELF-EMPLOYMENT INCOME?\r\n\n > Gross receipts from a Business or Farm\r\n > "
                        "Statutory Employee Income\r\n > Form 1099-MISC income for personal services or "
                        "contract work\r\n   on which SOCIAL SECURITY tax was NOT withheld\r\n\n Enter Gross "
                        "Receipts or Income from BUSINESS NUMBER %d:",
                        j + 1);
                    businessReceipts[j] = AskAmount(businessReceipts[j]);
                    if (BackedUp()) {
                        if (j == 0) {
                            backToChurch = true;
                            break;
                        }
                        --j;  // the business before is asked again and taken off
                        continue;
                    }
                    if (businessReceipts[j] <= 0) break;
                    question = BusinessQuestion::Expenses;
                } else if (question == BusinessQuestion::Expenses) {
                    Con().Printf(
                        "\r\n\n Enter total expenses from BUSINESS NUMBER %d - Include cost of goods\r\n "
                        "sold and returns or allowances:",
                        j + 1);
                    businessExpenses[j] = AskAmount(businessExpenses[j]);
                    question = BackedUp() ? BusinessQuestion::Receipts : BusinessQuestion::Statutory;
                } else {
                    Con().Write("\r\n\n Is this Statutory Employee Income?");
                    AskYesNo(kKeepScreen, answerStatutoryEmployee[j]);
                    if (BackedUp()) {
                        question = BusinessQuestion::Expenses;
                    } else {
                        ++j;
                        question = BusinessQuestion::Receipts;
                    }
                }
            }
            if (backToChurch) {
                screen = Screen::Church;
                continue;
            }
            screen = Screen::Summary;
        }

        const BusinessTotals business =
            ComputeBusinessTotals(businessReceipts, businessExpenses, answerStatutoryEmployee, j);
        selfEmploymentIncome = business.selfEmploymentIncome;
        if (Escaped()) return;
        // The tips were taxed before the businesses were asked: statutory pay
        // fills the wage base ahead of them as well.
        tipTax = EmployeePayrollTax(tipWages, wages + StatutoryWages(business));
        selfEmploymentTax = ComputeSeTax({wages, tipWages, business.selfEmploymentIncome, business.statutoryIncome,
                                          churchWages, answerSeExemption == 'Y'})
                                .tax;
        if (selfEmploymentTax <= 0) return;
        FormatSummary(
            "\r\n\n       SELF-EMPLOYMENT TAX SUMMARY - %-8s       INCOME       TAX\r\n\n       Unreported "
            "tip income:                    %9.0lf\r\n       SE Tax on unreported tips:                    "
            "      %9.0lf\r\n\n       Church employee income:                   %9.0lf\r\n       "
            "Business income:                          %9.0lf\r\n       SE tax on Business/Church "
            "income:                   %9.0lf\r\n\n       TOTAL SELF-EMPLOYMENT TAX:                   "
            "       %9.0lf",
            personName, tipWages, tipTax, churchWages, selfEmploymentIncome, selfEmploymentTax,
            selfEmploymentTax + tipTax);
        DisplaySummary(11);
        if (!BackedUp()) return;
        // 'B' at the summary: the last business screen shown.
        j = LastListScreen(businessReceipts);
        question = BusinessQuestion::Receipts;
        screen = Screen::Businesses;
    }
}

void AskAlimonyReceived(const char* personName, double& alimonyReceived) {
    ShowPersonTitle("\r\n %s'S EARNED INCOME - ALIMONY:", personName);
    Con().Write(
        "\r\n\n ALIMONY Received (normally considered earned income except for EIC)?\r\n\n > Enter total "
        "Alimony received:");
    alimonyReceived = AskAmount(alimonyReceived);
}

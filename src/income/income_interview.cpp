/*
 * Runs the income section of the return as a state machine over IncomeStep, one screen or
 * sub-interview per step, reading and writing the shared TaxReturn record and steering by the
 * NavKey that each screen leaves. The taxpayer's earned income is asked first, then the spouse's
 * when the filing status has a spouse section; otherwise the spouse's figures are cleared. The
 * unearned income, the state refund and the adjustments follow. The totals are then formed, the
 * IRA section runs and three summaries are shown. A 'B' at a summary forms the totals again or
 * restarts from the taxpayer's wages, and an escape caught at the pensions, the IRA section or the
 * end leaves incomeSectionState undetermined so that the next call runs the section again.
 */
#include "income/income_interview.h"

#include "data/tax_year_constants.h"
#include "income/adjustments.h"
#include "income/capital_gains.h"
#include "income/dependent_care.h"
#include "income/earned_income.h"
#include "income/income_totals.h"
#include "income/investment_income.h"
#include "income/ira.h"
#include "income/pensions.h"
#include "income/supplemental_income.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {


// The steps of the interview, in order. Each names the step it backs up to
// when it ends with 'B'.
enum class IncomeStep {
    // The taxpayer's four earned-income steps come first; the spouse's four repeat them for index
    // 1 of the record's per-person arrays.
    Wages,
    Tips,
    SelfEmployment,
    Alimony,
    Spouse,  // the spouse's section, or clearing the spouse's figures
    SpouseWages,
    SpouseTips,
    SpouseSelfEmployment,
    SpouseAlimony,
    // Backs up to Spouse, which with 'B' pending sends the user to the spouse's alimony or,
    // without a spouse section, to the taxpayer's alimony.
    DependentCare,
    NontaxableEarnedIncome,
    Interest,
    TaxExemptInterest,
    Dividends,
    // The four bond steps are reached only with taxable interest on a return other than married
    // filing separately, and each later one is passed over when the answer before it leaves
    // nothing to exclude.
    EeBondFaceValue,
    EeBondExpenses,
    EeBondBenefits,
    EeBondProceeds,
    // Backs up to Interest rather than to the last bond screen, so 'B' here always reopens the
    // interest question.
    CapitalGains,
    Form4797,
    Pensions,
    Supplemental,
    SocialSecurity,
    Gambling,
    OtherIncome,
    OperatingLoss,
    StateRefund,
    PriorItemized,
    TaxpayerAgeBlind,
    SpouseAgeBlind,
    // Shows the taxable state refund; reached only when a refund greater than 0 was entered.
    RefundResult,
    Adjustments,
    // Entered again from both the supplemental and the income summary, so the totals are rebuilt
    // from whatever the record holds at that moment.
    Totals,
    Ira,
    SupplementalSummary,
    IncomeSummary,
    AdjustmentsSummary,
    Done,
};

// Without a spouse section none of the spouse's income, IRA or status
// figures may stay from an earlier return or filing status. A separate
// return keeps the spouse's age, blindness, dependency and disability:
// its deduction, exemptions and credits still ask them, and clearing them
// on every run would ask them again on every run, so that a review
// (menu P) could never pass a separate return.
void ClearSpouseFigures(TaxReturn& r) {
    // Index 1 is the spouse throughout this file, index 0 the taxpayer.
    r.personEarnedIncome[1] = 0;
    r.wagesTotal[1] = 0;
    r.churchWages[1] = 0;
    r.unreportedTips[1] = 0;
    r.tipsUnder20[1] = 0;
    r.tipsSubjectToSocialSecurity[1] = 0;
    r.tipSocialSecurityTax[1] = 0;
    r.selfEmploymentIncome[1] = 0;
    r.selfEmploymentTax[1] = 0;
    r.alimonyReceived[1] = 0;
    r.iraContribution[1] = 0;
    r.iraDistributions[1] = 0;
    r.taxableIraDistributions[1] = 0;
    r.iraDeduction[1] = 0;
    r.iraWithholding[1] = 0;
    r.studentDisabledIncome[1] = 0;
    r.disabilityIncome[1] = 0;
    if (r.filingStatus != kMarriedSeparate) {
        r.blind[1] = kUndetermined;
        r.age65[1] = kUndetermined;
        r.notDependent[1] = kUndetermined;
        r.disabled[1] = kUndetermined;
    }
}

// The earned-income sections of person k, one call each.
void AskPersonWages(TaxReturn& r, int k, const char* name) { AskWages(name, r.wagesByJob[k], r.wagesTotal[k]); }

// Takes the person's wagesTotal, so that person's wages step must have run before it.
void AskPersonTips(TaxReturn& r, int k, const char* name) {
    AskTipIncome(name, r.wagesTotal[k], r.unreportedTips[k], r.tipsUnder20[k], r.tipsSubjectToSocialSecurity[k],
                 r.tipSocialSecurityTax[k]);
}

// Passes the person's wages, tips subject to social security and tip social security tax, so it
// depends on both earlier steps having filled them.
void AskPersonSelfEmployment(TaxReturn& r, int k, const char* name) {
    AskChurchAndSelfEmployment(name, r.wagesTotal[k], r.selfEmploymentIncome[k], r.churchWages[k],
                               r.answerSeExemption[k], r.tipsSubjectToSocialSecurity[k], r.selfEmploymentTax[k],
                               r.businessReceipts[k], r.businessExpenses[k], r.answerStatutoryEmployee[k],
                               r.tipSocialSecurityTax[k]);
}

void AskPersonAlimony(TaxReturn& r, int k, const char* name) {
    AskAlimonyReceived(name, r.alimonyReceived[k]);
    // The person's earned income is recomputed only here, after all four of that person's
    // sections, from the figures they left in the record.
    r.personEarnedIncome[k] = ComputePersonEarnedIncome(r, k);
}

// BackedOut comes only from the first pension; Escaped lets the caller return at once and mark the
// section unfinished.
enum class PensionsEnd { Finished, BackedOut, Escaped };

// Up to five pensions, ending at the first amount of 0 or less; sets
// taxablePensions and the total received.
PensionsEnd AskPensions(TaxReturn& r, double& pensionTotal) {
    // Also the count passed to ListTotal, so it never exceeds the five slots of each pension
    // array.
    std::int16_t i = 0;  // pensions counted so far
    PensionsEnd end = PensionsEnd::Finished;
    while (i < 5) {
        ShowTitle("\r\n PENSIONS & ANNUITIES - UNEARNED INCOME");
        Con().Printf("\r\n\n > Pension and Annuity Income?..\r\n\n   Enter total for Pension NUMBER %d:", i + 1);
        // The stored amount is offered as the default, so a review or a later pass shows the
        // earlier answer.
        r.pensionAmount[i] = AskAmount(r.pensionAmount[i]);
        if (Escaped()) {
            end = PensionsEnd::Escaped;
            break;
        }
        // With a 'B' pending, the amount ends nothing and no cost is asked; a 'B' left by
        // AskPensionCost is handled below in the same way.
        if (!BackedUp()) {
            if (r.pensionAmount[i] <= 0) break;
            AskPensionCost(i);
        }
        // A 'B' at the amount or at the cost of pension i (i above 0) reopens the amount of
        // pension i-1.
        if (BackedUp()) {
            if (i == 0) {
                end = PensionsEnd::BackedOut;
                break;
            }
            --i;  // the pension before is asked again and taken off
            continue;
        }
        // Reached only after a pension of more than 0 and its cost, so i counts the answered
        // pensions.
        ++i;
    }
    // The break on an amount of 0 or less comes before ++i, so that entry is not counted; for
    // example 1200, 800 then 0 gives i = 2 and a total of 2000, while the later slots keep their
    // old values but are left out.
    pensionTotal = ListTotal(r.pensionAmount, i);
    // The taxable parts are summed over the same i pensions, so stale slots past the list are
    // ignored here too.
    r.taxablePensions = ListTotal(r.pensionTaxableAmount, i);
    return end;
}

}  // namespace

// Every exit returns r.totalIncome; an early return gives the figure left by the last completed
// run.
double RunIncomeInterview(IncomeStart start) {
    ProgramState& s = State();
    TaxReturn& r = Rec();
    // With an escape already pending, nothing is asked and the section state is left as it is.
    if (Escaped()) return r.totalIncome;
    // A completed section is kept until the menu asks for it again; only a
    // review runs it every time.
    if (!s.reviewPrintMode && r.incomeSectionState != kUndetermined) return r.totalIncome;
    // Clears any key left from before, so the first step cannot read a stale 'B' and back up at
    // once.
    s.NavKey = ' ';

    // Not kept in the record: every path to the income summary passes the pensions step first, so
    // the total shown always comes from this run.
    double pensionTotal = 0;  // shown on the income summary only
    // The last screen stands on the figures of the pass just made.
    IncomeStep step = start == IncomeStart::kLastScreen ? IncomeStep::AdjustmentsSummary : IncomeStep::Wages;
    // Where the step just run leads: back when it ended with 'B'. A step
    // passed over with a 'B' pending thus backs up further, to the last
    // question that was shown.
    auto go = [&step](IncomeStep back, IncomeStep forward) { step = BackedUp() ? back : forward; };

    for (;;) {
        // Both flags are read from the record on every pass, so each step sees the filing status
        // as it stands now.
        const bool spouse = HasSpouseSection(r.filingStatus);
        const bool married = AsksAboutASpouse(r.filingStatus);
        switch (step) {
        case IncomeStep::Wages:
            AskPersonWages(r, 0, kTaxpayerName);
            // Nothing comes before the first question: it is asked again.
            // The pending 'B' is dropped, or a first job passed over in a
            // review would send it straight back here for ever.
            if (BackedUp()) s.NavKey = ' ';
            else step = IncomeStep::Tips;
            break;
        case IncomeStep::Tips:
            AskPersonTips(r, 0, kTaxpayerName);
            go(IncomeStep::Wages, IncomeStep::SelfEmployment);
            break;
        case IncomeStep::SelfEmployment:
            AskPersonSelfEmployment(r, 0, kTaxpayerName);
            go(IncomeStep::Tips, IncomeStep::Alimony);
            break;
        case IncomeStep::Alimony:
            AskPersonAlimony(r, 0, kTaxpayerName);
            // Goes forward to Spouse, which chooses between the spouse's section and clearing the
            // spouse's figures.
            go(IncomeStep::SelfEmployment, IncomeStep::Spouse);
            break;
        case IncomeStep::Spouse:
            if (spouse) {
                // Backing up from the care benefits: the spouse's last
                // screen, the alimony.
                step = BackedUp() ? IncomeStep::SpouseAlimony : IncomeStep::SpouseWages;
                break;
            }
            // Runs on every pass without a spouse section, including one made with a 'B' pending,
            // which then continues back to the taxpayer's alimony.
            ClearSpouseFigures(r);
            go(IncomeStep::Alimony, IncomeStep::DependentCare);
            break;
        case IncomeStep::SpouseWages:
            AskPersonWages(r, 1, kSpouseName);
            // Goes back to the taxpayer's alimony directly: Spouse with a 'B' pending would send
            // the user to the spouse's alimony instead.
            go(IncomeStep::Alimony, IncomeStep::SpouseTips);
            break;
        case IncomeStep::SpouseTips:
            AskPersonTips(r, 1, kSpouseName);
            go(IncomeStep::SpouseWages, IncomeStep::SpouseSelfEmployment);
            break;
        case IncomeStep::SpouseSelfEmployment:
            AskPersonSelfEmployment(r, 1, kSpouseName);
            go(IncomeStep::SpouseTips, IncomeStep::SpouseAlimony);
            break;
        case IncomeStep::SpouseAlimony:
            AskPersonAlimony(r, 1, kSpouseName);
            go(IncomeStep::SpouseSelfEmployment, IncomeStep::DependentCare);
            break;
        case IncomeStep::DependentCare:
            AskDependentCareBenefits();
            go(IncomeStep::Spouse, IncomeStep::NontaxableEarnedIncome);
            break;
        case IncomeStep::NontaxableEarnedIncome:
            // Computed on every pass, even when no question follows, because the test below and
            // later steps read it from the record.
            r.earnedIncome = ComputeEarnedIncome(r);
            if (NontaxableEarnedIncomeNeeded(r)) {
                ShowTitle("\r\n NONTAXABLE EARNED INCOME FOR EIC TEST:");
                Con().Write(
                    "\r\n\n Enter any nontaxable earned income such as:\r\n\n"
                    " > Military housing and subsistence and combat zone excluded pay\r\n"
                    " > Housing or rental of parsonage for the clergy\r\n"
                    " > Meals and lodging provided for your employer's convenience\r\n"
                    " > Voluntary salary deferrals such as pay contributed to 401(k) retirement\r\n"
                    "   plans - the deferred amount should be shown in box 17 of your W-2\r\n"
                    " > Voluntary salary reductions (cafeteria plan benefits) if not included in\r\n"
                    "   box 10 of your W-2:");
                r.nontaxableEarnedIncome = AskAmount(r.nontaxableEarnedIncome);
            }
            go(IncomeStep::DependentCare, IncomeStep::Interest);
            break;
        case IncomeStep::Interest:
            ShowTitle("\r\n INTEREST & DIVIDENDS - UNEARNED INCOME (Schedule B):");
            Con().Write("\r\n\n > Total TAXABLE interest income (including EE Savings Bonds)?");
            r.taxableInterest = AskAmount(r.taxableInterest);
            go(IncomeStep::NontaxableEarnedIncome, IncomeStep::TaxExemptInterest);
            break;
        case IncomeStep::TaxExemptInterest:
            Con().Write("\r\n\n > Tax EXEMPT interest income?");
            r.taxExemptInterest = AskAmount(r.taxExemptInterest);
            go(IncomeStep::Interest, IncomeStep::Dividends);
            break;
        case IncomeStep::Dividends:
            Con().Write("\r\n\n > TAXABLE dividend income?");
            r.taxableDividends = AskAmount(r.taxableDividends);
            go(IncomeStep::TaxExemptInterest, IncomeStep::EeBondFaceValue);
            break;
        case IncomeStep::EeBondFaceValue:
            // No interest, or married filing separately: no bond exclusion.
            if (r.taxableInterest <= 0 || r.filingStatus == kMarriedSeparate) {
                go(IncomeStep::Dividends, IncomeStep::CapitalGains);
                break;
            }
            ShowTitle("\r\n\n EXCLUSION OF INTEREST FROM SERIES EE U.S. SAVINGS BONDS ISSUED AFTER 1989");
            Con().Printf(
                "\r\n\n If your modified adjusted gross income is less than $%.0lf, you may qualify\r\n"
                " for the interest exclusion on Series EE U.S. Savings Bonds used to pay for\r\n"
                " qualified higher education for yourself, spouse or dependents..\r\n\n"
                " Did you cash any Series EE U.S. Savings Bonds that were issued after 1989\r\n"
                " and issued to you, your spouse or dependent AFTER you or they reached age\r\n"
                " 24 and did you pay for qualified higher education (college, university or\r\n"
                " vocational school) expenses for yourself, your spouse or dependents?\r\n"
                " You should keep written records of bond serial numbers, values, proceeds,\r\n"
                " dates, and education expense receipts. Use optional Form 8818 for records.\r\n\n"
                " Enter total FACE value of all qualifying bonds cashed in %d",
                Law().EeBondPhaseoutEnd[r.filingStatus == kMarriedJoint ? 1 : 0], kTaxYear);
            r.eeBondFaceValue = AskAmount(r.eeBondFaceValue);
            // A face value of 0 skips the expense, benefit and proceeds questions, though their
            // earlier answers stay in the record.
            go(IncomeStep::Dividends, r.eeBondFaceValue > 0 ? IncomeStep::EeBondExpenses : IncomeStep::CapitalGains);
            break;
        case IncomeStep::EeBondExpenses:
            Con().Write(
                "\r\n\n Enter total qualified expenses paid (only tuition and fees required for\r\n"
                " enrollment at the eligible institution qualify - expenses for room and\r\n"
                " board or for sports, games or hobbies that are not part of a degree or\r\n"
                " certificate granting program do NOT qualify)..");
            r.eeBondQualifiedExpenses = AskAmount(r.eeBondQualifiedExpenses);
            go(IncomeStep::EeBondFaceValue, IncomeStep::EeBondBenefits);
            break;
        case IncomeStep::EeBondBenefits:
            Con().Write(
                "\r\n\n Enter total of any nontaxable educational benefits (such as nontaxable\r\n"
                " scholarship or fellowship grants) received for the qualified persons...");
            r.eeBondEducationBenefits = AskAmount(r.eeBondEducationBenefits);
            // The proceeds are asked only when expenses exceed benefits: expenses 3000 and
            // benefits 1000 leave 2000 and ask them, while 3000 and 3000 leave 0 and go to capital
            // gains.
            go(IncomeStep::EeBondExpenses, r.eeBondQualifiedExpenses - r.eeBondEducationBenefits > 0
                                          ? IncomeStep::EeBondProceeds
                                          : IncomeStep::CapitalGains);
            break;
        case IncomeStep::EeBondProceeds:
            Con().Printf(
                "\r\n\n Enter total proceeds (principal and interest) from all post-1989 EE bonds\r\n"
                " cashed during %d",
                kTaxYear);
            r.eeBondProceeds = AskAmount(r.eeBondProceeds);
            go(IncomeStep::EeBondBenefits, IncomeStep::CapitalGains);
            break;
        case IncomeStep::CapitalGains:
            CapitalGainsInterview();
            go(IncomeStep::Interest, IncomeStep::Form4797);
            break;
        case IncomeStep::Form4797:
            ShowTitle("\r\n BUSINESS PROPERTY GAINS & LOSSES - UNEARNED INCOME");
            Con().Write(
                "\r\n\n Enter Other gains or losses from Form 4797 Sales of Business Property\r\n"
                " Part II line 20b(2):");
            r.form4797Gains = AskAmount(r.form4797Gains);
            go(IncomeStep::CapitalGains, IncomeStep::Pensions);
            break;
        case IncomeStep::Pensions:
            // The pensions handle their own backing up, so go() is not used here; BackedOut comes
            // only from the first pension.
            switch (AskPensions(r, pensionTotal)) {
            case PensionsEnd::Escaped:
                // Left undetermined, so the check at the start does not skip the section on the
                // next call.
                r.incomeSectionState = kUndetermined;
                return r.totalIncome;
            case PensionsEnd::BackedOut:
                step = IncomeStep::Form4797;
                break;
            case PensionsEnd::Finished:
                step = IncomeStep::Supplemental;
                break;
            }
            break;
        case IncomeStep::Supplemental:
            SupplementalIncomeInterview();
            // Its summary waits for the totals: the special allowance and
            // the carryovers depend on the adjustments asked later.
            go(IncomeStep::Pensions, IncomeStep::SocialSecurity);  // from pension 1 again
            break;
        case IncomeStep::SocialSecurity:
            ShowTitle("\r\n SOCIAL SECURITY & RR BENEFITS - UNEARNED INCOME");
            Con().Write("\r\n\n > Social Security & RR Benefits?");
            r.socialSecurityBenefits = AskAmount(r.socialSecurityBenefits);
            go(IncomeStep::Supplemental, IncomeStep::Gambling);
            break;
        case IncomeStep::Gambling:
            ShowTitle("\r\n OTHER UNEARNED INCOME:");
            Con().Write("\r\n\n GAMBLING WINNINGS?");
            r.gamblingWinnings = AskAmount(r.gamblingWinnings);
            go(IncomeStep::SocialSecurity, IncomeStep::OtherIncome);
            break;
        case IncomeStep::OtherIncome:
            Con().Write(
                "\r\n\n OTHER INCOME?\r\n\n"
                " > Unemployment compensation, Disability pay after minimum retirement age,\r\n"
                " > (NOT Welfare, Veterans' benefits or Workers' compensation: not taxable),\r\n"
                " > Prizes, Awards, Jury duty pay (unless returned to your employer),\r\n"
                " > Amounts recovered that were deducted in earlier years such as bad debts,\r\n"
                "   real estate taxes, medical expenses, etc.,\r\n"
                " > Miscellaneous Nonprofessional Fees,\r\n"
                " > Hobby income.");
            r.otherIncome = AskAmount(r.otherIncome);
            go(IncomeStep::Gambling, IncomeStep::OperatingLoss);
            break;
        case IncomeStep::OperatingLoss:
            Con().Write(
                "\r\n\n NET OPERATING LOSS?\r\n\n"
                " > Enter any prior year Net Operating Loss (NOL- see Pub 536):");
            r.netOperatingLoss = AskAmount(r.netOperatingLoss);
            go(IncomeStep::OtherIncome, IncomeStep::StateRefund);
            break;
        case IncomeStep::StateRefund:
            ShowTitle("\r\n TAXABLE REFUNDS & CREDITS - UNEARNED INCOME");
            Con().Printf(
                "\r\n\n STATE and LOCAL TAX REFUNDS OR CREDITS:\r\n\n"
                " Did you ITEMIZE deductions for the %d tax year AND receive\r\n"
                " a State or Local tax refund in the %d tax year?",
                kPriorYear, kTaxYear);
            Con().Write("\r\n\n If yes above, Enter State and Local tax refund:");
            r.stateTaxRefund = AskAmount(r.stateTaxRefund);
            // Chosen here instead of with go(): without a refund, the taxable refund is set to 0
            // and the prior deduction, age, blindness and refund-result steps are all passed over.
            if (BackedUp()) {
                step = IncomeStep::OperatingLoss;
            } else if (r.stateTaxRefund > 0) {
                step = IncomeStep::PriorItemized;
            } else {
                r.taxableStateRefund = 0;
                step = IncomeStep::Adjustments;
            }
            break;
        case IncomeStep::PriorItemized:
            Con().Printf("\r\n\n Enter your Itemized Deduction from your %d Schedule A (line 26):", kPriorYear);
            r.priorYearItemizedDeductions = AskAmount(r.priorYearItemizedDeductions);
            go(IncomeStep::StateRefund, IncomeStep::TaxpayerAgeBlind);
            break;
        case IncomeStep::TaxpayerAgeBlind:
            // Asked only while unknown.
            AskAgeAndBlind(kTaxpayerName, r.age[0], r.blind[0], r.age65[0]);
            // Blindness is asked again only when the age question was not backed out of.
            if (!BackedUp()) AskBlind(kTaxpayerName, r.blind[0]);
            // Only when AsksAboutASpouse holds are the spouse's age and blindness asked before the
            // refund result.
            go(IncomeStep::PriorItemized, married ? IncomeStep::SpouseAgeBlind : IncomeStep::RefundResult);
            break;
        case IncomeStep::SpouseAgeBlind:
            AskAgeAndBlind(kSpouseName, r.age[1], r.blind[1], r.age65[1]);
            if (!BackedUp()) AskBlind(kSpouseName, r.blind[1]);
            go(IncomeStep::TaxpayerAgeBlind, IncomeStep::RefundResult);
            break;
        case IncomeStep::RefundResult: {
            const PriorYearDeduction prior = PriorYearDeductionFor(r.filingStatus);
            // The prior year's standard and additional deduction for the filing status, and the
            // count of age and blindness items cast to int16_t, give the r.taxableStateRefund
            // printed below.
            ComputeTaxableStateRefund(prior.standard, prior.additional,
                                      static_cast<std::int16_t>(CountAgeBlindItems(r)));
            Con().Printf("\r\n\n Taxable Amount of State Tax Refund: %.2lf", r.taxableStateRefund);
            PauseScreen();
            // 'B' at the pause goes back to the questions before it.
            go(married ? IncomeStep::SpouseAgeBlind : IncomeStep::TaxpayerAgeBlind, IncomeStep::Adjustments);
            break;
        }
        case IncomeStep::Adjustments:
            AskAdjustments();
            // Backs up to the refund question itself even when a refund was entered, so the refund
            // steps run again in order.
            go(IncomeStep::StateRefund, IncomeStep::Totals);
            break;
        case IncomeStep::Totals:
            // From the adjustments without IRA deductions: a pass after 'B'
            // at the income summary finds the last pass's in the record.
            r.totalAdjustments = ComputeTotalAdjustments(r);
            FormIncomeTotals(ComputeBaseUnearnedIncome(r));
            go(IncomeStep::Adjustments, IncomeStep::Ira);
            break;
        case IncomeStep::Ira:
            RunIraSection();
            // 'B' in the IRA section skips Totals on the way back, and the totals are formed again
            // when the adjustments go forward.
            if (BackedUp()) {
                step = IncomeStep::Adjustments;
                break;
            }
            // Formed before the escape check, so an escaped IRA section still leaves the record
            // with a gross income figure from these totals.
            r.adjustedGrossIncome = r.totalIncome - r.totalAdjustments;
            if (Escaped()) {
                r.incomeSectionState = kUndetermined;
                return r.totalIncome;
            }
            step = IncomeStep::SupplementalSummary;
            break;
        case IncomeStep::SupplementalSummary:
            // The limitation's figures as the return uses them: after the
            // adjustments and the IRA section formed the totals.
            SupplementalIncomeSummary(r.rentalIncome, r.rentalLosses, r.priorYearRentalLoss, r.otherPassiveIncome,
                                      r.otherPassiveLosses, r.allowablePassiveLoss, r.nonpassiveIncome,
                                      r.supplementalIncome, r.rentalLossCarryover, r.passiveLossCarryover,
                                      r.operatingLossCarryover, r.casualtyLossCarryover,
                                      ComputeRentalTotals(r, 0).atRiskLossCarryover);
            if (BackedUp()) {
                // As from the income summary: the totals formed again.
                s.NavKey = ' ';
                step = IncomeStep::Totals;
            } else {
                step = IncomeStep::IncomeSummary;
            }
            break;
        case IncomeStep::IncomeSummary:
            // Needs the pension total from this run's pensions step.
            FormatTotalIncomeSummary(r, pensionTotal);
            DisplaySummary(24);
            if (BackedUp()) {
                // Forms the totals again; the 'B' is spent here, so that a
                // question of the totals passed over does not take it on.
                s.NavKey = ' ';
                step = IncomeStep::Totals;
            } else {
                step = IncomeStep::AdjustmentsSummary;
            }
            break;
        case IncomeStep::AdjustmentsSummary:
            // After an escape the summary is not shown, and unless a 'B' is pending the next step
            // is Done, which marks the section undetermined.
            if (!Escaped()) {
                FormatAdjustmentsSummary(r);
                DisplaySummary(14);
            }
            if (BackedUp()) {
                // The whole interview again, from the taxpayer's wages.
                s.NavKey = ' ';
                step = IncomeStep::Wages;
            } else {
                step = IncomeStep::Done;
            }
            break;
        case IncomeStep::Done:
            // Only a run that ends unescaped marks the section done, which the check at the start
            // then uses to skip it on later calls outside a review.
            r.incomeSectionState = Escaped() ? kUndetermined : kIncomeInterviewDone;
            return r.totalIncome;
        }
    }
}

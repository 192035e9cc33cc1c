/*
 * Works out the credit for the elderly or disabled (Schedule R). The section first checks the
 * status's income limits, then asks each person under 65 about disability, and ComputeElderlyCase
 * turns those answers into the case: whether the return qualifies, its initial amount, its income
 * base and any spouse addition. ComputeElderlyCredit runs the arithmetic twice. The first run,
 * without the other nontaxable benefits, decides whether those are asked at all; the second, with
 * them and the tax room, gives the credit. AskDisabled stores the flag and the disability income
 * on the return, so a settled person is not asked again.
 */
#include "estimator/elderly_credit.h"

#include <algorithm>
#include <string>

#include "data/tax_year_constants.h"
#include "estimator/credit_room.h"
#include "estimator/held_answer.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// The columns of the credit's limits: single, head of household and
// widow(er); married jointly, both qualifying; married separately; married
// jointly, one qualifying.
enum ElderlyColumn { kElderlyUnmarried, kElderlyJoint, kElderlySeparate, kElderlyJointOne };

// Indexes the law's four tables by the enum value, so the enum order must match the tables' column
// order; the result is always marked known.
ElderlyLimits ElderlyLimitsOf(ElderlyColumn column) {
    const TaxLaw& law = Law();
    return {true, law.ElderlyInitialAmount[column], law.ElderlyAgiLimit[column], law.ElderlyBenefitsLimit[column],
            law.ElderlyAgiBase[column]};
}

// Both limits are strict: an income exactly at either limit disqualifies.
bool IncomeWithin(const ElderlyLimits& limits, double agi, double socialSecurity) {
    return agi < limits.agiLimit && socialSecurity < limits.socialSecurityLimit;
}

}  // namespace

ElderlyLimits ElderlyLimitsFor(int filingStatus) {
    switch (filingStatus) {
    case kSingle:
    case kHeadOfHousehold:
    case kQualifyingWidow: return ElderlyLimitsOf(kElderlyUnmarried);
    case kMarriedJoint: return ElderlyLimitsOf(kElderlyJoint);
    case kMarriedSeparate: return ElderlyLimitsOf(kElderlySeparate);
    // Any other status yields known false, which every caller treats as no credit.
    default: return {};
    }
}

ElderlyCase ComputeElderlyCase(int filingStatus, ElderlyPerson taxpayer, ElderlyPerson spouse,
                               double adjustedGrossIncome, double nontaxableSocialSecurity) {
    const ElderlyLimits limits = ElderlyLimitsFor(filingStatus);
    ElderlyCase c;
    // A failed limit returns the default case: not qualifying, with every amount 0.
    if (!limits.known || !IncomeWithin(limits, adjustedGrossIncome, nontaxableSocialSecurity)) return c;
    c.initialAmount = limits.initialAmount;
    c.agiBase = limits.agiBase;
    // Only a joint return looks at the spouse; every other status qualifies on the taxpayer alone.
    if (filingStatus != kMarriedJoint) {
        c.qualifies = taxpayer.over65 || taxpayer.disabled;
        return c;
    }
    const bool taxpayerQualifies = taxpayer.over65 || taxpayer.disabled;
    const bool spouseQualifies = spouse.over65 || spouse.disabled;
    if (taxpayerQualifies && spouseQualifies) {
        c.qualifies = true;
        // One 65 or older and the other disabled: the older one's part is
        // added to the disability income.
        if (taxpayer.over65 != spouse.over65) c.spouseExtra = Law().ElderlySpouseExtra;
        return c;
    }
    // Neither spouse qualifies: the case keeps the joint initial amount but qualifies stays false.
    if (!taxpayerQualifies && !spouseQualifies) return c;
    // The one-person limits of a married couple of whom only one qualifies.
    const ElderlyLimits one = ElderlyLimitsOf(kElderlyJointOne);
    // agiBase stays the joint column's; only the initial amount and the income limits switch to
    // the one-person column, and the limits are tested again against it.
    c.initialAmount = one.initialAmount;
    c.qualifies = IncomeWithin(one, adjustedGrossIncome, nontaxableSocialSecurity);
    return c;
}

// Example: initial amount 5000, no disability income, AGI 12000 over a base of 10000, nontaxable
// social security 500. Reductions are 2000/2+500 = 1500, leaving 3500; at a rate of 15% the
// tentative credit is 525, then capped by the room.
ElderlyCredit ComputeElderlyCredit(const ElderlyCreditInputs& in) {
    ElderlyCredit out;
    const ElderlyCase& c = in.elderlyCase;
    if (!c.qualifies) return out;
    out.amount = c.initialAmount;
    const double disability = in.disabilityIncome + c.spouseExtra;
    // Disability income only lowers the amount, never raises it; with none, the full initial
    // amount stands.
    if (disability > 0) out.amount = std::min(disability, c.initialAmount);
    out.reductions = std::max(0.0, in.adjustedGrossIncome - c.agiBase) / 2 + in.nontaxableSocialSecurity;
    const double reductions = out.reductions + in.otherNontaxableBenefits;
    // On this early return, amount and reductions are filled but tentative and allowed stay 0, so
    // callers can repeat the same test.
    if (out.reductions > out.amount || reductions > out.amount) return out;
    out.tentative = (out.amount - reductions) * Law().ElderlyCreditRate;
    // A negative room is treated as 0, so the credit is never negative.
    out.allowed = std::min(std::max(0.0, in.room), out.tentative);
    return out;
}

std::int16_t AskDisabled(std::string_view name, std::int16_t& disabled, double& disabilityIncome) {
    const std::string who(name);
    // kUndetermined is the only state that asks; a flag already 0 or 1 returns at once.
    while (disabled == kUndetermined) {
        // Esc leaves the flag undetermined, so the question comes back on the next run.
        if (Escaped()) return disabled;
        Con().Clear();
        Con().HighIntensity();
        Con().Printf("\r\n\n %s DISABLED?", who.c_str());
        Con().NormalIntensity();
        Con().Printf(
            "\r\n\n %s qualifies if %s was a U.S. Citizen or Resident the entire year\r\n"
            " or was married to a U.S. Citizen at the end of the year AND:\r\n\n"
            " > Retired on permanent and total disability in %d and\r\n"
            " > Did NOT reach mandatory retirement age before %d and\r\n"
            " > Received taxable disability benefits in %d and\r\n"
            " > Was unable to engage in any gainful activity in %d after retiring and\r\n"
            " > The required Physician's statement (see Schedule R) was filed?",
            who.c_str(), who.c_str(), kTaxYear, kTaxYear, kTaxYear, kTaxYear);
        // A fresh answer: the determination is remembered, not the answer,
        // so the question is never passed over as answered; menu F asking
        // it again offers the one it had.
        char answer = FormerAnswer(disabled, 1);
        const int key = AskYesNo(kKeepScreen, answer);
        if (key == 'N') {
            disabled = 0;
        } else if (key == 'Y') {
            Con().Clear();
            Con().HighIntensity();
            Con().Printf("\r\n\n %s DISABLITY INCOME?", who.c_str());
            Con().NormalIntensity();
            Con().Printf(
                "\r\n\n Enter amount of taxable disability retirement benefits received in %d.\r\n"
                " This income must be paid under your employer's accident, health or pension\r\n"
                " plan. This income must be includible in your income as wages or payments\r\n"
                " in lieu of wages for time absent from work due to disability. These should\r\n"
                " be included with your W-2 earned income before minimum retirement age and\r\n"
                " then included as pension income after minimum retirement age:",
                kTaxYear);
            disabilityIncome = AskAmount(disabilityIncome);
            // A 'B' at the amount repeats the yes/no question, since the flag is still
            // undetermined.
            if (BackedUp()) continue;
            // A Yes with no disability income counts as not disabled.
            disabled = disabilityIncome > 0 ? 1 : 0;
        } else {
            if (Escaped()) return disabled;
            // Any other key turns hyperSpeed off and asks again.
            State().hyperSpeed = 0;
        }
    }
    return disabled;
}

void ElderlyCreditSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // 'B' at the benefits or at the summary starts the section again.
    for (;;) {
        // Cleared on every pass, so any early return below leaves no credit.
        r.elderlyCredit = 0;
        const ElderlyLimits limits = ElderlyLimitsFor(r.filingStatus);
        // Nontaxable social security is the benefits less their taxable part.
        const double socialSecurity = r.socialSecurityBenefits - r.taxableSocialSecurity;
        if (!limits.known || !IncomeWithin(limits, r.adjustedGrossIncome, socialSecurity)) return;
        if (r.filingStatus == kMarriedSeparate) {
            Con().Clear();
            Con().Printf("\r\n\n Did you live with your spouse at ANY time in %d?", kTaxYear);
            // A separate filer who lived with the spouse at any time gets no credit.
            if (HeldOnEsc(AskYesNo(kKeepScreen, r.answerLivedWithSpouse), r.answerLivedWithSpouse) == 'Y') return;
        }
        const bool married = r.filingStatus == kMarriedJoint;
        ElderlyPerson persons[2];
        // Disability income counts only for a person under 65 found
        // disabled now, never from an earlier answer or status.
        double disabilityIncome = 0;
        // Only the taxpayer is looked at unless the return is joint; the spouse's entry then keeps
        // its defaults.
        for (int k = 0; k < (married ? 2 : 1); ++k) {
            persons[k].over65 = AgedAtYearEnd(r.age[k]);
            // A person 65 or older is not asked: disabled stays false and no disability income
            // counts for them.
            if (persons[k].over65) continue;
            persons[k].disabled =
                AskDisabled(k == kTaxpayer ? kTaxpayerName : kSpouseName, r.disabled[k], r.disabilityIncome[k]) == 1;
            if (persons[k].disabled) disabilityIncome += r.disabilityIncome[k];
        }
        // A 'B' passed on from a disability question leaves the section rather than restarting it.
        if (BackedUp()) return;
        ElderlyCreditInputs in;
        in.elderlyCase = ComputeElderlyCase(r.filingStatus, persons[kTaxpayer], persons[kSpouse],
                                            r.adjustedGrossIncome, socialSecurity);
        in.disabilityIncome = disabilityIncome;
        in.adjustedGrossIncome = r.adjustedGrossIncome;
        in.nontaxableSocialSecurity = socialSecurity;
        const ElderlyCredit before = ComputeElderlyCredit(in);
        // The first run, without the other benefits, skips the benefits question when there is
        // already no credit.
        if (!in.elderlyCase.qualifies || before.reductions > before.amount) return;

        ShowTitle("\r\n CREDIT FOR THE ELDERLY OR DISABLED (Schedule R)");
        Con().Printf(
            "\r\n\n Enter total amount of nontaxable veterans benefits or any other pension,\r\n"
            " annuity or disability benefit received in %d that is excluded from income\r\n"
            " under any other provision of law. Do not include any part that is a return\r\n"
            " of your cost basis or previously entered Social Security benefits:",
            kTaxYear);
        r.otherNontaxableBenefits = AskAmount(r.otherNontaxableBenefits);
        // Restarts from the top: the limits are rechecked, and disability is asked again only
        // where it is still undetermined.
        if (BackedUp()) continue;
        in.otherNontaxableBenefits = r.otherNontaxableBenefits;
        in.room = CreditRoomFor(r, Credit::kElderly);
        const ElderlyCredit credit = ComputeElderlyCredit(in);
        // Same test as ComputeElderlyCredit's early return, so elderlyCredit stays 0 and no
        // summary is shown.
        if (credit.reductions + r.otherNontaxableBenefits > credit.amount) return;
        r.elderlyCredit = credit.allowed;
        FormatSummary(
            "\r\n\n       CREDIT FOR THE ELDERLY OR DISABLED SUMMARY\r\n\n"
            "       This credit is limited to the amount of your regular tax..\r\n\n"
            "       Credit before limitation      %8.0lf\r\n"
            "       Credit allowed                %8.0lf",
            credit.tentative, r.elderlyCredit);
        DisplaySummary(7);
        // A 'B' at the summary runs the section again; any other key keeps the credit.
        if (!BackedUp()) return;
    }
}

// The credit for the elderly or disabled (Schedule R).
#pragma once

#include <cstdint>
#include <string_view>

// Decides from the filing status, the ages and the disability questions
// whether the return qualifies, asks the other nontaxable benefits and
// sets elderlyCredit.
void ElderlyCreditSection();

// Asks whether the person retired on permanent and total disability, and
// the taxable disability income, while the flag is -1; returns the flag
// (1 disabled with disability income, 0 not).
std::int16_t AskDisabled(std::string_view name, std::int16_t& disabled, double& disabilityIncome);

// --- The arithmetic, as plain functions ---

// The limits of a filing status: the initial amount, the adjusted gross
// income and the nontaxable social security it must stay below, and the
// income above which half is a reduction. A status outside 1..5 has none.
struct ElderlyLimits {
    bool known = false;
    double initialAmount = 0;
    double agiLimit = 0;
    double socialSecurityLimit = 0;
    double agiBase = 0;
};
ElderlyLimits ElderlyLimitsFor(int filingStatus);

// Who of the two qualifies: 65 or older, or (under 65) disabled.
struct ElderlyPerson {
    bool over65 = false;
    bool disabled = false;
};

// The case of the return once the persons are known: whether it
// qualifies, its initial amount and the 5000 added to the disability
// income when one spouse is 65 or older and the other disabled. A married
// couple with only one qualifying spouse has the one-person limits.
struct ElderlyCase {
    bool qualifies = false;
    double initialAmount = 0;
    double agiBase = 0;
    double spouseExtra = 0;
};
ElderlyCase ComputeElderlyCase(int filingStatus, ElderlyPerson taxpayer, ElderlyPerson spouse,
                               double adjustedGrossIncome, double nontaxableSocialSecurity);

// Schedule R: the initial amount (or the disability income counted, plus
// the spouse's addition, when that is smaller), less half the income
// above the base and the nontaxable benefits; 15% of what is left,
// limited to the tax room. Nothing when the reductions pass the amount.
struct ElderlyCreditInputs {
    ElderlyCase elderlyCase;
    double disabilityIncome = 0;  // of the persons under 65 found disabled
    double adjustedGrossIncome = 0;
    double nontaxableSocialSecurity = 0;
    double otherNontaxableBenefits = 0;
    double room = 0;  // regular tax less the care credit and the tentative minimum tax
};
struct ElderlyCredit {
    double amount = 0;
    double reductions = 0;  // before the other nontaxable benefits
    double tentative = 0;
    double allowed = 0;
};
ElderlyCredit ComputeElderlyCredit(const ElderlyCreditInputs& in);

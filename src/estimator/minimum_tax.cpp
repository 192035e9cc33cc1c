#include "estimator/minimum_tax.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/tax_year_constants.h"
#include "estimator/form_6251.h"
#include "estimator/form_8615.h"
#include "income/passive_loss.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"
#include "status/dependency.h"
#include "status/filing_status.h"

namespace {

constexpr const char* kMinimumTaxTitle = "\r\n ALTERNATIVE MINIMUM TAX INFORMATION:";

// The questions in their order, each naming where 'B' takes it. The
// rental and other passive questions are asked only where that activity
// exists; one passed over hands a pending 'B' on to the step it names.
enum MinimumTaxStep {
    kAdjustmentsScreen,
    kRentalAdjustments,      // 'B': leaves the section
    kPassiveAdjustments,     // 'B': the adjustments screen
    kNonpassiveAdjustments,  // 'B': passive adjustments
    kPreferencesScreen,
    kRentalPreferences,      // 'B': nonpassive adjustments, on the current screen
    kPassivePreferences,     // 'B': the preferences screen
    kNonpassivePreferences,  // 'B': passive preferences
    kEnergy,                 // 'B': nonpassive preferences
    kParentsExemption,       // 'B': energy
    kDone,
};

// The passive activities under the minimum tax rules. The adjustments and
// preferences of an activity the return no longer has were not asked this
// run: whatever an earlier run stored for it counts as 0.
PassiveLossResult MinimumTaxPassiveActivities(const TaxReturn& r, bool rentals, bool otherPassive) {
    PassiveAdjustments adjustments;
    if (rentals) {
        adjustments.rentalAdjustments = r.amtRentalAdjustments;
        adjustments.rentalPreferences = r.amtRentalPreferences;
    }
    if (otherPassive) {
        adjustments.passiveAdjustments = r.amtPassiveAdjustments;
        adjustments.passivePreferences = r.amtPassivePreferences;
    }
    return ComputeMinimumTaxPassiveActivities(r, adjustments);
}

// Writes the text and asks one amount into its field.
void AskAmountInto(double& field, const char* text) {
    Con().Write(text);
    field = AskAmount(field);
}

// Two kinds to a line, so that the three questions fit under them.
void ShowAdjustmentsScreen() {
    ShowTitle(kMinimumTaxTitle);
    Con().Write(
        "\r\n\n ADDITIONAL adjustments OTHER than Schedule A itemized deductions?\r\n"
        " See Form 6251 Adjustment items. Schedule A itemized or standard deduction,\r\n"
        " refunded taxes and passive activties are automatically carried here.\r\n"
        " Include:\r\n"
        " > Home mortgage interest not used to buy, build or improve the home\r\n"
        " > Post-1986 depreciation               > Research & experimental costs\r\n"
        " > Mining exploration & development     > Long-term contracts\r\n"
        " > Pollution control facilities         > Installment sales\r\n"
        " > Incentive stock options              > Loss limitations\r\n"
        " > Tax shelter farm loss                > Beneficiaries of estates and trusts");
}

void ShowPreferencesScreen() {
    ShowTitle(kMinimumTaxTitle);
    Con().Write(
        "\r\n\n Tax Preference Items - see Form 6251?\r\n\n"
        " > Tax-exempt interest of private activity bonds issued after 8/7/86\r\n"
        " > Depletion\r\n"
        " > Accelerated depreciation of real property placed in service before 1987\r\n"
        " > Accelerated deprc of leased personal property in service before 1987\r\n"
        " > Amortization of certain pollution control facilities in service bfr 1987\r\n"
        " > Intangible drilling costs");
}

// The taxpayer is a child under 14 whom someone can claim: the exemption
// is limited. Whether someone can claim a child is asked when still open.
bool ChildOfParents(TaxReturn& r) {
    if (!UnderKiddieTaxAge(r)) return false;
    CanBeClaimedAsDependent(kTaxpayerName, r.notDependent[kTaxpayer]);
    return ClaimedChildUnderKiddieTaxAge(r);
}

// The passive activities the return has now: an amount stored for an
// activity since given up counts as 0 (and waits for its return).
struct ActivitiesNow {
    bool rentals = false;
    bool otherPassive = false;
};
ActivitiesNow ActivitiesOf(const TaxReturn& r) {
    return {r.rentalIncome > 0 || r.rentalLosses > 0, r.otherPassiveIncome > 0 || r.otherPassiveLosses > 0};
}

// Adds a line to the summary formatted so far (truncated to fit).
__attribute__((format(printf, 1, 2))) void AppendSummary(const char* format, ...) {
    if (!SummaryHasReader()) return;
    char* text = Summary().text;
    const size_t used = std::strlen(text);
    va_list args;
    va_start(args, format);
    FormatShown(text + used, kSummaryBufferSize - used, format, args);
    va_end(args);
}

MinimumTaxFacts FactsOf(const TaxReturn& r, double passiveActivities) {
    MinimumTaxFacts f;
    f.filingStatus = r.filingStatus;
    f.adjustedGrossIncome = r.adjustedGrossIncome;
    f.deduction = r.deduction;
    f.netOperatingLoss = r.netOperatingLoss;
    f.itemizedLimitation = r.itemizedLimitation;
    f.itemizedDeductionsUsed = ItemizedDeductionsUsed(r.itemizedDeductions, r.standardDeduction);
    f.deductionAddBack = r.amtItemizedAdjustment;
    f.taxableStateRefund = r.taxableStateRefund;
    f.passiveActivities = passiveActivities;
    f.nonpassiveAdjustments = r.amtNonpassiveAdjustments;
    f.nonpassivePreferences = r.amtNonpassivePreferences;
    f.earnedIncome = r.earnedIncome;
    f.parentsExcessAmtExemption = r.parentsExcessAmtExemption;
    f.foreignTaxCredit = r.foreignTaxCredit;
    // Form 6251 compares the tentative minimum tax less its foreign tax
    // credit with the regular tax less the credit: the credit then comes
    // off the total tax once, with the other credits.
    f.regularTax = RegularTaxLessForeignCredit(r.scheduleTax + r.form4970Tax, r.foreignTaxCredit);
    return f;
}

// The four adjustment lines add up to TOTAL ADJUSTMENTS: the rental and
// passive adjustments are inside the passive activities line, so Other
// Adjustments holds the nonpassive ones alone. The carryovers are those of
// the minimum tax rules.
void MinimumTaxSummary(const TaxReturn& r, const MinimumTaxResult& m, double passiveActivities,
                       const PassiveLossResult& passive) {
    FormatSummary(
        "\r\n\n       ALTERNATIVE MINIMUM TAX SUMMARY\r\n\n"
        "       Standard deduct/Itemized items:   %9.0lf\r\n"
        "       Refund of taxes:                  %9.0lf\r\n"
        "       Passive activities:               %9.0lf\r\n"
        "       Other Adjustments:                %9.0lf\r\n"
        "               TOTAL ADJUSTMENTS:                    %9.0lf\r\n"
        "               TOTAL PREFERENCE ITEMS:               %9.0lf\r\n\n"
        "       AMT Income:                       %9.0lf\r\n"
        "       Exemption:                        %9.0lf\r\n"
        "       AMT foreign tax credit:           %9.0lf\r\n"
        "       Tentative Minimum Tax:            %9.0lf\r\n"
        "       Regular tax:                      %9.0lf\r\n"
        "               ALTERNATIVE MINIMUM TAX:              %9.0lf",
        r.amtItemizedAdjustment, r.taxableStateRefund > 0 ? -r.taxableStateRefund : r.taxableStateRefund,
        passiveActivities, r.amtNonpassiveAdjustments, r.amtTotalAdjustments,
        r.amtTotalPreferences, r.amtIncome, m.exemption, m.foreignTaxCredit, r.tentativeMinimumTax,
        RegularTaxLessForeignCredit(r.scheduleTax + r.form4970Tax, r.foreignTaxCredit), r.alternativeMinimumTax);
    int lines = 16;
    // The minimum-tax carryovers matter only when the minimum tax is paid.
    if (r.alternativeMinimumTax > 0 && passive.rentalCarryover + passive.passiveCarryover > 0.5) {
        AppendSummary("\r\n");
        ++lines;
        if (passive.rentalCarryover > 0.5) {
            AppendSummary("\r\n       Rental loss Carryover to %d     %9.0lf", kTaxYear + 1, passive.rentalCarryover);
            ++lines;
        }
        if (passive.passiveCarryover > 0.5) {
            AppendSummary("\r\n       Passive loss carryover to %d    %9.0lf", kTaxYear + 1,
                          passive.passiveCarryover);
            ++lines;
        }
    }
    DisplaySummary(static_cast<std::int16_t>(lines));
}

// The form from the answers on record, into the return, and its summary.
void FigureAndShowMinimumTax(TaxReturn& r, bool rentals, bool otherPassive, bool child) {
    const PassiveLossResult passive = MinimumTaxPassiveActivities(r, rentals, otherPassive);
    const double passiveActivities = PassiveActivitiesAdjustment(passive.supplementalTotal, r.supplementalIncome);
    MinimumTaxFacts facts = FactsOf(r, passiveActivities);
    facts.childOfParents = child;
    const MinimumTaxResult m = ComputeAlternativeMinimumTax(facts);
    r.amtTotalAdjustments = m.totalAdjustments;
    r.amtTotalPreferences = m.totalPreferences;
    r.amtIncome = m.amtIncome;
    r.tentativeMinimumTax = m.tentativeMinimumTax;
    r.alternativeMinimumTax = m.alternativeMinimumTax;
    MinimumTaxSummary(r, m, passiveActivities, passive);
}

}  // namespace

void AlternativeMinimumTaxSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // Backed into from the credit after it, the section runs from its
    // start: the pending 'B' must not pass over its first questions when
    // they are not asked and leave it unseen.
    if (BackedUp()) State().NavKey = ' ';
    r.amtItemizedAdjustment = DeductionAddBack(r.amtItemizedAdjustment, r.itemizedDeductions, r.standardDeduction);
    // Asked only where the activity exists now.
    const auto [rentals, otherPassive] = ActivitiesOf(r);
    bool child = false;
    MinimumTaxStep step = kAdjustmentsScreen;
    while (step != kDone) {
        switch (step) {
        case kAdjustmentsScreen:
            ShowAdjustmentsScreen();
            step = kRentalAdjustments;
            break;
        case kRentalAdjustments:
            if (rentals)
                AskAmountInto(r.amtRentalAdjustments,
                        "\r\n\n Enter TOTAL of above ADJUSTMENTS that apply to RENTAL REAL ESTATE:");
            if (BackedUp()) return;
            step = kPassiveAdjustments;
            break;
        case kPassiveAdjustments:
            if (otherPassive)
                AskAmountInto(r.amtPassiveAdjustments,
                        "\r\n\n Enter TOTAL of above ADJUSTMENTS that apply to OTHER PASSIVE ACTIVITY:");
            step = BackedUp() ? kAdjustmentsScreen : kNonpassiveAdjustments;
            break;
        case kNonpassiveAdjustments:
            AskAmountInto(r.amtNonpassiveAdjustments,
                    "\r\n\n Enter TOTAL of above ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:");
            step = BackedUp() ? kPassiveAdjustments : kPreferencesScreen;
            break;
        case kPreferencesScreen:
            ShowPreferencesScreen();
            step = kRentalPreferences;
            break;
        case kRentalPreferences:
            if (rentals)
                AskAmountInto(r.amtRentalPreferences,
                        "\r\n\n Enter TOTAL of above PREFERENCE ITEMS that apply to RENTAL REAL ESTATE:");
            step = BackedUp() ? kNonpassiveAdjustments : kPassivePreferences;
            break;
        case kPassivePreferences:
            if (otherPassive)
                AskAmountInto(r.amtPassivePreferences,
                        "\r\n\n Enter TOTAL of above PREFERENCE ITEMS that apply to OTHER PASSIVE ACTIVITY:");
            step = BackedUp() ? kPreferencesScreen : kNonpassivePreferences;
            break;
        case kNonpassivePreferences:
            AskAmountInto(r.amtNonpassivePreferences,
                    "\r\n\n Enter TOTAL of above PREFERENCE ITEMS that apply to NONPASSIVE ACTIVITY:");
            step = BackedUp() ? kPassivePreferences : kEnergy;
            break;
        case kEnergy:
            // Repealed after 1992 (Energy Policy Act of 1992): the amount is
            // kept with the return, and said to change nothing.
            AskAmountInto(r.energyPreference,
                    "\r\n\n Enter energy preference adjustment for certain taxpayers (see Pub 909):\r\n"
                    " (repealed for years after 1992: kept with the return, it no longer\r\n"
                    " reduces AMT income)");
            step = BackedUp() ? kNonpassivePreferences : kParentsExemption;
            break;
        case kParentsExemption: {
            child = false;
            step = kDone;
            const PassiveLossResult passive = MinimumTaxPassiveActivities(r, rentals, otherPassive);
            const MinimumTaxResult before = ComputeAlternativeMinimumTax(
                FactsOf(r, PassiveActivitiesAdjustment(passive.supplementalTotal, r.supplementalIncome)));
            if (!(before.amtIncome > 0)) break;
            FilingStatusInterview();
            child = ChildOfParents(r);
            if (child) {
                AskAmountInto(r.parentsExcessAmtExemption,
                        "\r\n\n Enter unused excess AMT exemption of PARENTS, if any:");
            }
            if (BackedUp()) step = kEnergy;
            break;
        }
        case kDone: break;
        }
    }
    FigureAndShowMinimumTax(r, rentals, otherPassive, child);
}

void RefigureMinimumTaxForForeignCredit() {
    TaxReturn& r = Rec();
    if (Escaped()) return;
    // The activities and the child's exemption as the section settled
    // them: nothing is asked again.
    const auto [rentals, otherPassive] = ActivitiesOf(r);
    const bool child = ClaimedChildUnderKiddieTaxAge(r);
    FigureAndShowMinimumTax(r, rentals, otherPassive, child);
}

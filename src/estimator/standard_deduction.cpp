#include "estimator/standard_deduction.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/dependency.h"
#include "status/filing_status.h"

namespace {


// Married filing jointly or separately: the spouse's age and blindness
// count as well.
bool CountsSpouse(int filingStatus) { return filingStatus == kMarriedJoint || filingStatus == kMarriedSeparate; }

}  // namespace

std::optional<double> StandardDeductionAmount(const StandardDeductionFacts& facts) {
    const int status = facts.filingStatus;
    if (!IsFilingStatus(status)) return std::nullopt;
    // StandardDeduction runs by status codes 1..4; a widow(er) takes the
    // married-jointly amount.
    const double full = Law().StandardDeduction[status == kQualifyingWidow ? 1 : status - 1];
    // Married filing jointly and qualifying widow(er) take half of both
    // self-employment taxes; the others half of the taxpayer's.
    const bool joint = status == kMarriedJoint || status == kQualifyingWidow;
    const double halfSeTax =
        (facts.selfEmploymentTax[0] + (joint ? facts.selfEmploymentTax[1] : 0)) / 2;
    const double perItem = (status == kSingle || status == kHeadOfHousehold) ? Law().AgedBlindAddUnmarried : Law().AgedBlindAddMarried;
    double amount = full;
    if (facts.canBeClaimedAsDependent)
        amount = std::min(full, std::max(Law().DependentStdDeductionMin, facts.earnedIncome - halfSeTax));
    return amount + facts.agedBlindItems * perItem;
}

int CountAgedBlindItems(int filingStatus, const std::int16_t (&age65)[2], const std::int16_t (&blind)[2],
                        bool separateSpouseExemption) {
    // A separate filer adds the spouse's amounts only with the spouse's
    // exemption: a spouse with income of his own takes them on his return.
    const bool spouse = filingStatus == kMarriedJoint || (filingStatus == kMarriedSeparate && separateSpouseExemption);
    const int persons = spouse ? 2 : 1;
    int items = 0;
    for (int k = 0; k < persons; ++k) items += (age65[k] == 1) + (blind[k] == 1);
    return items;
}

double DeductionUsed(double itemizedDeductions, double standardDeduction) {
    return itemizedDeductions > standardDeduction ? itemizedDeductions : standardDeduction;
}

StandardDeductionFacts StandardDeductionFactsOf(const TaxReturn& r) {
    StandardDeductionFacts facts;
    facts.filingStatus = r.filingStatus;
    facts.canBeClaimedAsDependent = r.notDependent[kTaxpayer] == 0;
    facts.earnedIncome = r.earnedIncome - r.alimonyReceived[kTaxpayer] - r.alimonyReceived[kSpouse];
    facts.selfEmploymentTax[0] = r.selfEmploymentTax[kTaxpayer];
    facts.selfEmploymentTax[1] = r.selfEmploymentTax[kSpouse];
    facts.agedBlindItems =
        CountAgedBlindItems(r.filingStatus, r.age65, r.blind, SeparateSpouseExemptionClaimed(r));
    return facts;
}

bool RetakeStandardDeduction(TaxReturn& r) {
    const double before = r.deduction;
    r.standardDeduction = StandardDeductionAmount(StandardDeductionFactsOf(r)).value_or(r.standardDeduction);
    r.deduction = DeductionUsed(r.itemizedDeductions, r.standardDeduction);
    return r.deduction != before;
}

void ComputeStandardDeduction() {
    TaxReturn& r = Rec();
    Con().Clear();
    FilingStatusInterview();
    if (IsFilingStatus(r.filingStatus)) {
        // Only the taxpayer's own dependency matters, for every status.
        // A 'B' at any of these questions backs out of the section at once:
        // the age and blindness prompts would take the pending key for no
        // answer and ask on, so the user would go forward, and the question
        // left would come again in the exemptions.
        CanBeClaimedAsDependent(kTaxpayerName, r.notDependent[kTaxpayer]);
        if (BackedUp()) return;
        const char* const names[2] = {kTaxpayerName, kSpouseName};
        const int persons = CountsSpouse(r.filingStatus) ? 2 : 1;
        for (int k = 0; k < persons; ++k) {
            AskAgeAndBlind(names[k], r.age[k], r.blind[k], r.age65[k]);
            if (BackedUp()) return;
            AskBlind(names[k], r.blind[k]);
            if (BackedUp()) return;
        }
        r.standardDeduction = StandardDeductionAmount(StandardDeductionFactsOf(r)).value_or(r.standardDeduction);
    }
    r.deduction = DeductionUsed(r.itemizedDeductions, r.standardDeduction);
}

#include "income/passive_loss.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "income/adjustments.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/filing_status.h"

namespace {

double NetRental(const PassiveLossInputs& in) {
    return in.activeRentalIncome - in.activeRentalLosses - in.priorRentalLoss;
}

double NetPassive(const PassiveLossInputs& in) {
    return NetRental(in) + in.passiveIncome - in.passiveLosses;
}

}  // namespace

AllowanceLimits SpecialAllowanceLimits(int filingStatus, char livedWithSpouse) {
    switch (filingStatus) {
    case kSingle:
    case kMarriedJoint:
    case kHeadOfHousehold:
    case kQualifyingWidow:
        return {Law().RentalAllowanceThreshold[0], Law().RentalAllowance[0]};
    case kMarriedSeparate:
        if (livedWithSpouse == 'N') return {Law().RentalAllowanceThreshold[1], Law().RentalAllowance[1]};
        return {};
    default:
        return {};
    }
}

bool SpecialAllowanceMatters(const PassiveLossInputs& in) {
    return in.hasSupplementalIncome && NetRental(in) < 0 && NetPassive(in) < 0;
}

double ComputeSpecialAllowance(const PassiveLossInputs& in) {
    if (!SpecialAllowanceMatters(in)) return 0;
    // Rental income of other kinds offsets first: only the smaller of the
    // two losses can use the allowance.
    const double lossToOffset = -std::max(NetRental(in), NetPassive(in));
    const double income = std::max(0.0, in.modifiedIncome);
    if (income >= in.limits.threshold) return 0;
    return std::min({lossToOffset, in.limits.maximum, (in.limits.threshold - income) * Law().RentalAllowancePhaseoutRate});
}

PassiveLossResult ComputePassiveActivityLoss(const PassiveLossInputs& in) {
    PassiveLossResult out;
    if (!in.hasSupplementalIncome) return out;
    const double total = NetPassive(in);
    if (total >= 0) {
        out.supplementalTotal = in.nonpassiveIncome + total;
        return out;
    }
    const double allowance = ComputeSpecialAllowance(in);
    out.allowableLoss = allowance + in.activeRentalIncome + in.passiveIncome;
    out.supplementalTotal = in.nonpassiveIncome + in.activeRentalIncome + in.passiveIncome - out.allowableLoss;
    // All the passive loss not allowed goes forward; of it, the part that
    // is rental net loss the allowance did not take. Rental income already
    // offset the rental losses, so it is the net loss that carries over,
    // and never more than the passive loss carried.
    out.passiveCarryover = -total - allowance;
    out.rentalCarryover = std::clamp(-NetRental(in) - allowance, 0.0, out.passiveCarryover);
    return out;
}

double ModifiedIncomeForAllowance(const TaxReturn& r) {
    // Adjusted gross income without the passive items (their net is a
    // loss whenever the allowance matters), the taxable benefits, the IRA
    // deduction and the bond exclusion: the nonpassive income of Schedule
    // E counts, and so do the other adjustments, half the SE tax and the
    // Keogh/SEP deduction among them.
    return std::max(0.0, r.earnedIncome + r.unearnedIncome + r.nonpassiveIncome - HalfSelfEmploymentTax(r) -
                             r.keoghSepDeduction - r.otherAdjustments);
}

void PassiveActivityLossLimit(double activeRentalIncome, double activeRentalLosses, double priorRentalLoss,
                              double passiveIncome, double passiveLosses, double& allowableLoss,
                              double& rentalCarryover, double& passiveCarryover, double& supplementalTotal) {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    PassiveLossInputs in;
    in.hasSupplementalIncome = r.answerSupplementalIncome == 'Y';
    in.activeRentalIncome = activeRentalIncome;
    in.activeRentalLosses = activeRentalLosses;
    in.priorRentalLoss = priorRentalLoss;
    in.passiveIncome = passiveIncome;
    in.passiveLosses = passiveLosses;
    in.nonpassiveIncome = r.nonpassiveIncome;
    in.modifiedIncome = ModifiedIncomeForAllowance(r);
    in.limits = SpecialAllowanceLimits(r.filingStatus, r.answerLivedWithSpouse);
    if (r.filingStatus == kMarriedSeparate && SpecialAllowanceMatters(in)) {
        ShowTitle("\r\n PASSIVE ACTIVITY LOSS LIMITATIONS");
        const int answer = AskLivedWithSpouse(1);
        // Left without an answer: no allowance for this pass.
        in.limits = answer == 'Y' || answer == 'N' ? SpecialAllowanceLimits(3, static_cast<char>(answer))
                                                   : AllowanceLimits{};
    }
    const PassiveLossResult out = ComputePassiveActivityLoss(in);
    allowableLoss = out.allowableLoss;
    rentalCarryover = out.rentalCarryover;
    passiveCarryover = out.passiveCarryover;
    supplementalTotal = out.supplementalTotal;
}

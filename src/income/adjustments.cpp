#include "income/adjustments.h"

#include "shell/program_state.h"
#include "shell/prompts.h"

double HalfSelfEmploymentTax(const TaxReturn& r) { return (r.selfEmploymentTax[0] + r.selfEmploymentTax[1]) / 2; }

double ComputeTotalAdjustments(const TaxReturn& r) {
    return HalfSelfEmploymentTax(r) + r.keoghSepDeduction + r.otherAdjustments;
}

void AskAdjustments() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    // Come back to with 'B' from the IRAs: the screen's last question, the
    // Keogh amount standing above it as entered.
    bool atOtherAdjustments = BackedUp();
    for (;;) {
        ShowTitle("\r\n ADJUSTMENTS TO INCOME:");
        Con().Write("\r\n\n Qualified retirement plans?\r\n\n   > Keogh retirement plan and self-employed SEP deduction..");
        if (atOtherAdjustments) {
            Con().Printf("\r\n\n Amount? > %.2lf", r.keoghSepDeduction);
            atOtherAdjustments = false;
        } else {
            r.keoghSepDeduction = AskAmount(r.keoghSepDeduction);
            if (BackedUp()) return;
        }
        Con().Write(
            "\r\n\n Other adjustments to income?\r\n\n   > 25% of self-employed health insurance premium if "
            "smaller\r\n     than 50% of net business profits - see IRS worksheet\r\n   > Penalty on early "
            "withdrawal of savings");
        r.otherAdjustments = AskAmount(r.otherAdjustments);
        if (!BackedUp()) break;
    }
    r.totalAdjustments = ComputeTotalAdjustments(r);
}

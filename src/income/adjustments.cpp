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
        // The health insurance share is limited by the net profit less half
        // the SE tax and the Keogh/SEP deduction (IRC 162(l), the 1993 line
        // 26 worksheet); alimony paid counts here too.
        Con().Write(
            "\r\n\n Other adjustments to income?\r\n\n"
            "   > 25% of self-employed health insurance premium, up to the net business\r\n"
            "     profit less one-half of the self-employment tax and the Keogh/SEP\r\n"
            "     deduction - see IRS worksheet\r\n"
            "   > Penalty on early withdrawal of savings\r\n"
            "   > Alimony paid");
        r.otherAdjustments = AskAmount(r.otherAdjustments);
        if (!BackedUp()) break;
    }
    r.totalAdjustments = ComputeTotalAdjustments(r);
}

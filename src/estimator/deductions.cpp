#include "estimator/deductions.h"

#include "estimator/standard_deduction.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

// Not built yet: the itemized deductions are not asked, so the section is
// its last step alone, the standard deduction against the itemized
// deductions on record.
double DeductionsSection() {
    if (Escaped()) return Rec().deduction;
    ComputeStandardDeduction();
    return Rec().deduction;
}

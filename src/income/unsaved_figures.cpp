#include "income/unsaved_figures.h"

#include "income/capital_gains.h"
#include "income/dependent_care.h"
#include "shell/program_state.h"

void RefreshDerivedFigures() {
    ProgramState& s = State();
    // The net capital gain or loss of each term, as the capital gains
    // section forms it (0 unless the return has capital gains).
    const CapitalGainResults gains = ComputeCapitalGains(Rec());
    s.netShortTermGain = gains.netShortTermGain;
    s.netLongTermGain = gains.netLongTermGain;
    s.excludedCareBenefits = ExcludedCareBenefitsOnRecord(Rec());
}

void RestoreUnsavedFigures() {
    RefreshDerivedFigures();
    // Whether the number of qualifying persons was asked with the
    // employer's care benefits.
    RestoreCareFigures();
}

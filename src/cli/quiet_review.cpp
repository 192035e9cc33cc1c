#include "cli/quiet_review.h"

#include "shell/program_state.h"

void StartQuietProgram(bool drawing) {
    ResetProgram(QuietKeys(), QuietClock(), QuietPrinter());
    Con().SetDrawing(drawing);
}

ReviewOutcome ReviewWholeReturn() { return ReviewQuietly(); }

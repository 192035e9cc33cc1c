/*
 * Runs the review on quiet ends: StartQuietProgram installs them, and QuestionOfStop reruns a
 * review with drawing on to get a question's words.
 */
#include "cli/quiet_review.h"

#include "shell/program_state.h"

void StartQuietProgram(bool drawing) {
    ResetProgram(QuietKeys(), QuietClock(), QuietPrinter());
    Con().SetDrawing(drawing);
}

std::string QuestionOfStop(const TaxReturn& answers) {
    Rec() = answers;
    const bool drawing = Con().Drawing();
    Con().SetDrawing(true);
    const ReviewOutcome outcome = ReviewQuietly();
    Con().SetDrawing(drawing);
    return outcome.complete ? std::string() : outcome.question;
}

// The whole return without the keyboard: menu P's Review/Print run over
// the stored answers, on a console that reads no key and a printer that
// keeps nothing. The interview's own code computes every figure.
#pragma once

#include "estimator/whole_return.h"

// Installs the quiet console, clock and printer as the program's ends:
// nothing is kept for the printer. Unless drawing, nothing is drawn or
// formatted for the screen either, and a stop names no question.
void StartQuietProgram(bool drawing = false);

// A review of the return in Rec() is ReviewQuietly() (whole_return.h); on
// these ends its outcome names no question: see below.

// The question a review of these answers stops at, as its screen shows
// it: the review once more, on a console that draws, for the one return
// that needs the words. Rec() is left as that review leaves it.
std::string QuestionOfStop(const TaxReturn& answers);

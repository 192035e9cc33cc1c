// The whole return without the keyboard: menu P's Review/Print run over
// the stored answers, on a console that reads no key and a printer that
// keeps nothing. The interview's own code computes every figure.
#pragma once

#include "estimator/whole_return.h"

// Installs the quiet console, clock and printer as the program's ends.
// drawing false: nothing is drawn or formatted for the screen, and a
// stop names no question.
void StartQuietProgram(bool drawing);

// Runs every section over the return now in Rec() as menu P does after
// a load: figures kept outside the file are formed from its entries, then
// filing status, income, filing requirement, estimator and tax summary
// run in Review/Print and HyperSpeed modes. The run stops at the first
// question the answers leave open.
ReviewOutcome ReviewWholeReturn();

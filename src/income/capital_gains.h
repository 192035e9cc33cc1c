// Capital gains and losses (Schedule D).
#pragma once

// Asks the gains and losses and sets capitalGainAllowed. Leaves NavKey 'B'
// when the user backs out of its first question.
void CapitalGainsInterview();

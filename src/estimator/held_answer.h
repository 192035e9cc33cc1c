// The yes/no answers of the credit sections under Esc.
#pragma once

#include "shell/prompts.h"

// The answer of a yes/no prompt, or the one on record when the user
// pressed Esc there: Esc leaves with the answers already given, it
// answers nothing itself. (A prompt reached with Esc pending returns the
// answer on record anyway; one left with Esc returns the key.)
inline int HeldOnEsc(int answer, char cell) { return Escaped() ? cell : answer; }

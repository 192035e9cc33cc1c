// The whole return run again over its stored answers, quietly: the chain
// of menus Q, P and T in Review/Print mode, on a console that reads no
// key, a clock that does not wait and a printer that keeps nothing. The
// batch commands review a loaded return this way; the planner runs it on
// a copy with one answer changed, and gives everything back afterwards.
// Every figure comes from the sections themselves, never from a second
// set of rules.
#pragma once

#include <string>
#include <type_traits>

#include "data/tax_return.h"
#include "estimator/tax_summary.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/printer.h"

// Filing status, income, filing requirement, estimator, tax summary; a
// 'B' at the end of a step stops the chain there. afterStatus, when
// given, runs once the filing status is found (the menu's bookkeeping);
// figureNextDollar, when given, figures the tax summary's next dollar.
void WholeReturnChain(void (*afterStatus)() = nullptr, NextDollarFigurer figureNextDollar = nullptr);

struct ReviewOutcome {
    // Every section ran to the tax summary on the stored answers.
    bool complete = false;
    // When not: the question the interview would have asked, as its
    // screen shows it (empty when the console draws nothing).
    std::string question;
};

// The quiet ends: Enter at every stop of Review/Print mode, Esc at any
// other question (one the answers leave open); no pauses; no printing.
KeySource& QuietKeys();
Clock& QuietClock();
Printer& QuietPrinter();

// Reviews the return now in Rec() on the quiet ends, which must be
// installed: the figures kept outside the file are formed from its
// entries, then the chain runs in Review/Print and HyperSpeed modes and
// stops at the first question the answers leave open. The modes are off
// again afterwards.
ReviewOutcome ReviewQuietly();

// Runs the whole return on a copy of the return in memory: change(copy)
// alters its answers, the chain runs quietly, and read(copy) takes the
// figures when the run reached the tax summary. Then the return, the
// program state (the unsaved flag among it), the summary buffer, the
// screen, the key source, the clock and the printer are put back exactly
// as they were, whatever happened in between. nameQuestion draws the
// run on the screen model (restored afterwards) so that a stop can name
// its question; else nothing is drawn or formatted. Not to be called
// from inside a quiet review: the outcome is then incomplete.
template <class Change, class Read>
ReviewOutcome RunOnACopy(Change&& change, Read&& read, bool nameQuestion = false);

// Says on the screen that the return `whose` (a file's name, "in memory")
// leaves a question open, with the question when known, and pauses.
void SayQuestionOpen(const std::string& whose, const std::string& question);

// ---- The room itself, for the template above ----

using CopyChange = void (*)(void* context, TaxReturn& copy);
using CopyRead = void (*)(void* context, const TaxReturn& copy);
ReviewOutcome RunOnACopyWith(CopyChange change, void* changeContext, CopyRead read, void* readContext,
                             bool nameQuestion);

template <class Change, class Read>
ReviewOutcome RunOnACopy(Change&& change, Read&& read, bool nameQuestion) {
    return RunOnACopyWith([](void* c, TaxReturn& copy) { (*static_cast<std::remove_reference_t<Change>*>(c))(copy); },
                          &change,
                          [](void* c, const TaxReturn& copy) { (*static_cast<std::remove_reference_t<Read>*>(c))(copy); },
                          &read, nameQuestion);
}

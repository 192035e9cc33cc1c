// How signals end the program, with the terminal given back first.
//
// A signal that asks the program to end (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP)
// is only noted by its handler. It is acted on where the program can act
// as ordinary code: at the next key read or pause, where the program
// spends nearly all its life and its data are whole. There the last wish
// (the emergency copy of an unsaved return) runs, the terminal is
// restored and the program ends by the same signal, so the shell sees the
// usual status. A program that does not get there within a few seconds,
// or a second such signal, ends it at once with the terminal restored by
// async-signal-safe means only.
//
// Every other signal whose default is to end the program (SIGUSR1,
// SIGPWR, SIGTRAP, the real-time signals, ...) is the same request when
// another program sends it. Raised by the program itself (a fault of an
// instruction, abort()), it restores the terminal the same safe way and
// then takes its previous course (the default action, or a sanitizer's
// report): the program's memory is not to be trusted with a copy then.
// SIGXFSZ is ignored: a write past a file size limit
// then fails with an error the save reports, instead of killing the
// program half way through it.
#pragma once

#include <termios.h>

#include <string_view>

// Installs the handlers. False, with errno set, when one cannot be.
bool InstallSignalHandlers();

// The signal that asked the program to end; 0 when none did.
int PendingEndSignal();

// Where the program can act: when a signal asked it to end, restores the
// terminal, runs the last wish and ends the program by that signal; does
// not return then. Returns at once otherwise.
void ActOnEndSignal();

// The terminal is gone (its input ended or failed): restores what can be
// restored, runs the last wish and ends with status 1.
[[noreturn]] void EndOnLostTerminal();

// What to do before a signal or a lost terminal ends the program. Runs as
// ordinary code, after the terminal is restored.
void SetLastWish(void (*wish)());

// The ordinary restore of the terminal, run before the last wish.
void SetTerminalRestore(void (*restore)());

// What the async-signal-safe restore sends to the terminal (the escape
// sequences that leave the program's screen, show the cursor and reset
// attributes) and the terminal modes to put back. An empty text and no
// modes disarm it, once the terminal is restored the ordinary way.
void ArmSignalRestore(std::string_view escapes, const termios& modes);
void DisarmSignalRestore();

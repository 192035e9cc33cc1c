/*
 * Owns the one Program and the pointer the header's accessors read; ResetProgram replaces both
 * together.
 */
#include "shell/program_state.h"

#include <memory>

namespace {
std::unique_ptr<Program> program = std::make_unique<Program>();
}

// Defined after program in this file, so program is constructed first.
Program* program_detail::current = program.get();

void ResetProgram(KeySource& keys, Clock& clock, Printer& printer) {
    program = std::make_unique<Program>();
    program_detail::current = program.get();
    program->console.SetKeySource(&keys);
    program->clock = &clock;
    program->printer = &printer;
}

#include "shell/program_state.h"

#include <memory>

namespace {
std::unique_ptr<Program> program = std::make_unique<Program>();
}

Program& TheProgram() { return *program; }

void ResetProgram(KeySource& keys, Clock& clock, Printer& printer) {
    program = std::make_unique<Program>();
    program->console.SetKeySource(&keys);
    program->clock = &clock;
    program->printer = &printer;
}

#include "cli/batch_commands.h"

int TaxsimCommand(const std::string&, std::FILE*, std::FILE*) { return 1; }

#include "platform/printer.h"

#include "platform/files.h"

bool SpoolPrinter::Send(std::string_view bytes) { return AppendToFile(Destination(), bytes); }

std::string SpoolPrinter::Destination() const { return JoinPath(WorkingDirectory(), "FISCALIO.PRN"); }

#include "platform/printer.h"

#include "platform/files.h"

bool SpoolPrinter::Send(std::string_view bytes) {
    return AppendToFile(JoinPath(WorkingDirectory(), "FISCALIO.PRN"), bytes);
}

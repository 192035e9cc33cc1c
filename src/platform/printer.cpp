/*
 * Rewrites each bare LF in printed bytes as CR LF and appends the result to the spool file,
 * remembering across sends whether the last byte was a CR.
 */
#include "platform/printer.h"

#include "platform/files.h"

std::string WithPrinterLineEnds(std::string_view bytes, bool& afterCarriageReturn) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        if (ch == '\n' && !afterCarriageReturn) out += '\r';
        out += ch;
        afterCarriageReturn = ch == '\r';
    }
    return out;
}

bool SpoolPrinter::Send(std::string_view bytes) {
    bool after = afterCarriageReturn_;
    const std::string printed = WithPrinterLineEnds(bytes, after);
    if (!AppendToFile(Destination(), printed)) return false;
    // Kept only once the append succeeds, so a failed send leaves the state as it was.
    afterCarriageReturn_ = after;
    return true;
}

std::string SpoolPrinter::Destination() const { return JoinPath(WorkingDirectory(), "FISCALIO.PRN"); }

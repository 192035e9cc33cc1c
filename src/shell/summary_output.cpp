#include "shell/summary_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

const char* const kRule =
    "\r\n       _________________________________________________________________\r\n\n";
const int kRuleLines = 3;
const int kTaxYear = 1993;

// An identification line slot as text; a slot is never read past its end.
std::string_view SlotText(const char (&slot)[68]) { return {slot, strnlen(slot, sizeof slot)}; }

std::string PageHeader(bool formFeed) {
    char header[128];
    std::snprintf(header, sizeof header, "%s\r       Fiscalio (tm) %d %46s", formFeed ? "\f" : "", kTaxYear,
                  State().dataFileName.c_str());
    return header;
}

void PrintSummary(const char* text, std::int16_t lineCount) {
    ProgramState& s = State();
    const OutputConfig& out = Output();
    Con().Write("\r\n\n Sending output to printer.. Wait");
    if (s.printLineCount + lineCount + kRuleLines > out.linesPerPage || s.printLineCount == 0) {
        bool formFeed = true;
        if (s.printLineCount == 0 && out.initialFormfeed == 0)
            formFeed = false;
        else if (s.printLineCount > 0)
            PrintPageFooter();
        SendToPrinter(PageHeader(formFeed));
        s.printLineCount = static_cast<std::int16_t>(lineCount + 1);
        SendToPrinter(kRule);
        s.printLineCount += kRuleLines;
    } else {
        s.printLineCount += lineCount;
    }
    SendToPrinter(text);
    SendToPrinter(kRule);
    s.printLineCount += kRuleLines;
    Con().Write("\r\n\n Finished sending..");
}

}  // namespace

void FormatSummary(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(Summary().text, sizeof Summary().text, format, args);
    va_end(args);
}

int DisplaySummary(std::int16_t lineCount) {
    Con().Clear();
    WriteHigh(Summary().text);
    return ShowSummary(Summary().text, lineCount);
}

int ShowSummary(const char* text, std::int16_t lineCount) {
    ProgramState& s = State();
    if (Escaped()) return s.NavKey;
    for (;;) {
        Con().HighIntensity();
        Con().Write(" Print Summary (Y/N=Enter)?..>  ");
        Con().SetCursor(Con().CursorColumn() - 1, Con().CursorRow());
        int key = Con().ReadKeyEcho();
        s.NavKey = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
        Con().NormalIntensity();
        if (s.NavKey == 'Y') {
            PrintSummary(text, lineCount);
            return 'Y';
        }
        if (s.NavKey != 'M') return s.NavKey;
        if (s.reviewPrintMode) {
            Con().Write("\r\n\n Illegal input.. Try again.");
            Con().SetCursor(1, Con().CursorRow() - 2);
        } else {
            ToggleHyperSpeed("\r\n\n HyperSpeed Review Mode: %s", 1);
        }
    }
}

void PrintPageFooter() {
    ProgramState& s = State();
    const OutputConfig& out = Output();
    const int room = out.linesPerPage - s.printLineCount;
    const int lineEnds = room - out.idLineCount + 1;
    for (int i = 0; i < lineEnds; ++i) SendToPrinter("\r\n");
    SendToPrinter(SlotText(out.idLines[0]));
    const int first = room >= out.idLineCount ? 1 : out.idLineCount - room;
    for (int i = first; i < out.idLineCount; ++i) {
        SendToPrinter("\r\n");
        SendToPrinter(SlotText(out.idLines[i]));
    }
    s.printLineCount = -1;
}

// Not built yet: the defaults stand.
void ConfigureOutput() {}

void ReadConfigFile() {}

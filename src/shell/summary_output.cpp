#include "shell/summary_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/tax_year_constants.h"
#include "platform/files.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

const char* const kRule =
    "\r\n       _________________________________________________________________\r\n\n";
const int kRuleLines = 3;
const char* const kLineEnd = "\r\n";

const int kIdLineSlots = 5;
const int kIdLineSlotSize = 68;
const int kIdLineMaxLength = 65;

// A printed page holds a header, a rule and a summary line at the least;
// an int16 page length beyond a sheet's is a damaged one.
const std::int16_t kMinLinesPerPage = 10;
const std::int16_t kMaxLinesPerPage = 255;

// An identification line slot as text; a slot is never read past its end.
std::string_view SlotText(const char (&slot)[kIdLineSlotSize]) {
    return {slot, strnlen(slot, sizeof slot)};
}

std::string PageHeader(bool formFeed) {
    char header[128];
    std::snprintf(header, sizeof header, "%s\r       Fiscalio (tm) %d %46s", formFeed ? "\f" : "", kTaxYear,
                  State().dataFileName.c_str());
    return header;
}

// The pieces of one print, sent in order. After the printer refuses one,
// the rest are not sent, so that no summary goes out without the header
// or the footer that should come before it.
class PrintJob {
public:
    void Send(std::string_view bytes) {
        if (ok_) ok_ = SendToPrinter(bytes);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = true;
};

void SendFooter(PrintJob& job) {
    ProgramState& s = State();
    const OutputConfig& out = Output();
    const FooterPlan plan = PlanFooter(out.linesPerPage - s.printLineCount, out.idLineCount);
    std::string bytes;
    for (int i = 0; i < plan.lineEnds; ++i) bytes += kLineEnd;
    for (size_t k = 0; k < plan.lines.size(); ++k) {
        if (k > 0) bytes += kLineEnd;
        bytes += SlotText(out.idLines[plan.lines[k]]);
    }
    job.Send(bytes);
    s.printLineCount = -1;
}

void PrintSummary(const char* text, std::int16_t lineCount) {
    ProgramState& s = State();
    const OutputConfig& out = Output();
    Con().Write("\r\n\n Sending output to printer.. Wait");
    const SummaryPlacement place = PlaceSummary(s.printLineCount, lineCount, out.linesPerPage, out.initialFormfeed);
    PrintJob job;
    if (place.newPage) {
        if (place.closePage) SendFooter(job);
        job.Send(PageHeader(place.formFeedHeader));
        job.Send(kRule);
    }
    job.Send(text);
    job.Send(kRule);
    s.printLineCount = static_cast<std::int16_t>(place.lineCountAfter);
    if (job.ok()) {
        Con().Write("\r\n\n Finished sending..");
    } else {
        // Said plainly and left on the screen long enough to be read: the
        // next section clears it.
        Con().Printf("\r\n\n Printer error.. Output not sent to: %s",
                     TheProgram().printer->Destination().c_str());
        Wait(2);
    }
}

void PutInt16(std::string& bytes, size_t offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<char>(bits & 0xFF);
    bytes[offset + 1] = static_cast<char>(bits >> 8);
}

std::int16_t GetInt16(std::string_view bytes, size_t offset) {
    const auto low = static_cast<std::uint8_t>(bytes[offset]);
    const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

const size_t kLengthsOffset = kIdLineSlots * kIdLineSlotSize;  // 340
const size_t kCountOffset = kLengthsOffset + 2 * kIdLineSlots;   // 350
const size_t kLinesPerPageOffset = kCountOffset + 2;               // 352
const size_t kFormfeedOffset = kLinesPerPageOffset + 2;            // 354

// Asks the identification lines, keeping each that the user accepts with
// Enter. Esc is how the user ends the list ("Press Esc after Entering last
// line"), not a way out of the dialog: the recap, the rerun question and
// the write still follow.
void AskIdentificationLines() {
    OutputConfig& out = Output();
    Con().Write("\r\n\n Enter up to 5 lines for identification. Press Esc after Entering last line..");
    out.idLineCount = 0;
    for (int i = 0; i < kIdLineSlots; ++i) {
        out.idLineLength[i] = AskLine(out.idLines[i], out.idLineLength[i], kIdLineMaxLength);
        if (Escaped() || out.idLineLength[i] == 0) break;
        ++out.idLineCount;
    }
    if (Escaped()) State().NavKey = ' ';
}

}  // namespace

bool SummaryHasReader() {
    const Printer* printer = TheProgram().printer;
    return Con().Drawing() || printer == nullptr || printer->Keeps();
}

void SetSummaryText(std::string_view text) {
    char* buffer = Summary().text;
    const size_t length = std::min(text.size(), sizeof Summary().text - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void FormatSummary(const char* format, ...) {
    if (!SummaryHasReader()) {
        Summary().text[0] = '\0';
        return;
    }
    va_list args;
    va_start(args, format);
    FormatShown(Summary().text, sizeof Summary().text, format, args);
    va_end(args);
}

void AppendFormatted(std::string& text, const char* format, std::va_list args) {
    // Formatted once on the stack; a longer text is formatted again.
    char buffer[512];
    std::va_list again;
    va_copy(again, args);
    const int length = FormatShown(buffer, sizeof buffer, format, args);
    if (length > 0 && static_cast<size_t>(length) < sizeof buffer) {
        text.append(buffer, static_cast<size_t>(length));
    } else if (length > 0) {
        const size_t start = text.size();
        text.resize(start + static_cast<size_t>(length) + 1);
        FormatShown(text.data() + start, static_cast<size_t>(length) + 1, format, again);
        text.resize(start + static_cast<size_t>(length));
    }
    va_end(again);
}

int DisplaySummary(std::int16_t lineCount) {
    Con().Clear();
    WriteHigh(Summary().text);
    return ShowSummary(Summary().text, lineCount);
}

int ShowSummary(const char* text, std::int16_t lineCount) {
    ProgramState& s = State();
    if (Escaped()) return s.NavKey;
    static constexpr std::string_view kPrompt = " Print Summary (Y/N=Enter)?..>  ";
    for (;;) {
        Con().HighIntensity();
        // The prompt starts on a line of its own, never after the last
        // figure of the summary.
        if (Con().CursorColumn() > 1) Con().Write("\r\n");
        Con().Write(kPrompt);
        Con().SetCursor(Con().CursorColumn() - 1, Con().CursorRow());
        ReadNavKey(true);
        Con().NormalIntensity();
        if (s.NavKey == 'Y') {
            PrintSummary(text, lineCount);
            return 'Y';
        }
        if (s.NavKey != 'M') return s.NavKey;
        // The summaries are the stops of Review/Print mode: HyperSpeed
        // stays as that mode set it.
        if (s.reviewPrintMode) {
            Con().Write("\r\n\n Illegal input.. Try again.");
            Con().SetCursor(1, Con().CursorRow() - 2);
        } else {
            ToggleHyperSpeed("\r\n\n HyperSpeed Review Mode: %s", 1);
        }
    }
}

void PrintPageFooter() {
    PrintJob job;
    SendFooter(job);
}

SummaryPlacement PlaceSummary(int printLineCount, int lineCount, int linesPerPage, int initialFormfeed) {
    SummaryPlacement place;
    // Strictly greater: a summary that exactly fills the page stays on it.
    place.newPage = printLineCount + lineCount + kRuleLines > linesPerPage || printLineCount == 0;
    if (place.newPage) {
        place.closePage = printLineCount > 0;
        place.formFeedHeader = !(printLineCount == 0 && initialFormfeed == 0);
        place.lineCountAfter = 1 + lineCount + kRuleLines + kRuleLines;
    } else {
        place.lineCountAfter = printLineCount + lineCount + kRuleLines;
    }
    return place;
}

FooterPlan PlanFooter(int room, int idLineCount) {
    FooterPlan plan;
    const int count = std::clamp(idLineCount, 0, kIdLineSlots);
    if (count == 0) {
        // Nothing to print at the foot: fill the page, send no slot.
        plan.lineEnds = std::max(room, 0);
        return plan;
    }
    // room line ends in all, so the last line lands on the page's last
    // line; short of room, the first line and the last ones are kept.
    plan.lineEnds = std::max(room - count + 1, 0);
    plan.lines.push_back(0);
    const int first = room >= count ? 1 : count - room;
    for (int i = first; i < count; ++i) plan.lines.push_back(i);
    return plan;
}

std::string ConfigToBytes(const OutputConfig& config) {
    std::string bytes(kConfigFileSize, '\0');
    for (int i = 0; i < kIdLineSlots; ++i) {
        std::memcpy(bytes.data() + i * kIdLineSlotSize, config.idLines[i], kIdLineSlotSize);
        PutInt16(bytes, kLengthsOffset + 2 * i, config.idLineLength[i]);
    }
    PutInt16(bytes, kCountOffset, config.idLineCount);
    PutInt16(bytes, kLinesPerPageOffset, config.linesPerPage);
    PutInt16(bytes, kFormfeedOffset, config.initialFormfeed);
    return bytes;
}

bool ConfigFromBytes(std::string_view bytes, OutputConfig& config) {
    if (bytes.size() != static_cast<size_t>(kConfigFileSize)) return false;
    OutputConfig read;
    for (int i = 0; i < kIdLineSlots; ++i) {
        const char* slot = bytes.data() + i * kIdLineSlotSize;
        if (std::memchr(slot, '\0', kIdLineSlotSize) == nullptr) return false;
        std::memcpy(read.idLines[i], slot, kIdLineSlotSize);
        read.idLineLength[i] = GetInt16(bytes, kLengthsOffset + 2 * i);
        if (read.idLineLength[i] < 0 || read.idLineLength[i] > kIdLineMaxLength) return false;
    }
    read.idLineCount = GetInt16(bytes, kCountOffset);
    read.linesPerPage = GetInt16(bytes, kLinesPerPageOffset);
    read.initialFormfeed = GetInt16(bytes, kFormfeedOffset);
    if (read.idLineCount < 0 || read.idLineCount > kIdLineSlots) return false;
    if (read.linesPerPage < kMinLinesPerPage || read.linesPerPage > kMaxLinesPerPage) return false;
    if (read.initialFormfeed != 0 && read.initialFormfeed != 1) return false;
    config = read;
    return true;
}

std::string ConfigFilePath() {
    // A relative or empty XDG_CONFIG_HOME is ignored, as the XDG rules say.
    auto base = GetEnvironment("XDG_CONFIG_HOME");
    std::string folder = (base && !base->empty() && (*base)[0] == '/') ? *base : JoinPath(HomeDirectory(), ".config");
    return JoinPath(JoinPath(folder, "fiscalio"), "FISCALIO.CFG");
}

void ConfigureOutput() {
    ProgramState& s = State();
    OutputConfig& out = Output();
    if (Escaped()) return;
    if (s.configFilePath.empty()) s.configFilePath = ConfigFilePath();
    ShowTitle("\n CONFIGURATION FILE INFORMATION");
    Con().Printf(
        "\r\n\n %s:\r\n\n This file is read each time you launch Fiscalio. It is used to set printer\r\n"
        " parameters and store up to 5 lines of information to be printed at the foot\r\n"
        " of each tax summary page such as tax preparer identification.\r\n\n Create this file?..",
        s.configFilePath.c_str());
    char create = ' ';
    if (AskYesNo(kKeepScreen, create) != 'Y') return;
    for (;;) {
        Con().Write("\r\n\n Enter the maximum allowable number of lines to print per page..");
        out.linesPerPage = AskNumber(out.linesPerPage, kMinLinesPerPage, kMaxLinesPerPage);
        if (Escaped()) return;
        Con().Write(
            "\r\n\n If you have a continuous form feed printer rather than a sheet feeder, you\r\n"
            " may want to turn on the initial formfeed to begin printing on a new page.\r\n"
            " Turn the initial formfeed?..");
        const int answer = AskYesNo(kKeepScreen, Rec().answerInitialFormfeed);
        // Leaving or backing up is no answer: the setting stays as it was.
        if (Escaped()) return;
        if (BackedUp()) {
            // Cleared so that a page length passed over in HyperSpeed
            // cannot send the user back here for ever.
            s.NavKey = ' ';
            continue;
        }
        out.initialFormfeed = answer == 'Y' ? 1 : 0;
        AskIdentificationLines();
        Con().Clear();
        for (int i = 0; i < out.idLineCount; ++i) {
            Con().Write(kLineEnd);
            Con().Write(SlotText(out.idLines[i]));
        }
        if (AskRerun("configuration") != 'Y') break;
    }
    // The settings apply to this run even when the file cannot be written.
    const std::string& path = s.configFilePath;
    if (!MakeDirectories(ParentDirectory(path)) || !WriteFileAtomically(path, ConfigToBytes(out)))
        Con().Printf("\r\n\n Check directory path & filename: Error opening: %s", path.c_str());
}

std::string ReadConfigFile() {
    const std::string& path = State().configFilePath = ConfigFilePath();
    if (!PathExists(path)) return {};
    auto bytes = ReadRegularFile(path, kConfigFileSize + 1);
    const char* why = !bytes ? "cannot be read" : !ConfigFromBytes(*bytes, Output()) ? "damaged" : nullptr;
    if (why == nullptr) return {};
    char notice[300];
    std::snprintf(notice, sizeof notice, " Configuration file ignored (%s): %s", why, path.c_str());
    return notice;
}

/*
 * Tests how summaries reach the printer: the page arithmetic that decides whether a summary fits
 * on the open page, the footer that fills out a closed page with identification lines, and the
 * prompt DisplaySummary shows before sending. PlaceSummary and PlanFooter are pure and are checked
 * from tables. The Printing fixture runs on a Session with a fresh return instead: it composes
 * text with FormatSummary, types the prompt's answer, and inspects the memory printer's bytes, the
 * screen and State().printLineCount. That count carries the line position on the page from one
 * summary to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "session.h"
#include "shell/summary_output.h"

namespace summary_output_test {
namespace {

// Expected printer bytes are built from this rule and the header. Each summary goes out between
// two rules.
const std::string kRule = "\r\n       " + std::string(65, '_') + "\r\n\n";
// The header starts with a bare carriage return and has no line end of its own; the rule that
// follows supplies it.
const std::string kHeader = "\r       Fiscalio (tm) 1993 " + std::string(34, ' ') + "FISCALIO.DAT";

// The footer pads the rest of a page with n of these CR LF pairs.
std::string LineEnds(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\r\n";
    return text;
}

// Slot i is zeroed before the copy, so no bytes of an earlier, longer line remain after the
// terminator. The stored length is what the footer uses.
void SetIdLine(int i, const char* text) {
    std::memset(Output().idLines[i], 0, sizeof Output().idLines[i]);
    std::strcpy(Output().idLines[i], text);
    Output().idLineLength[i] = static_cast<std::int16_t>(std::strlen(text));
}

TEST(PageArithmetic, ASummaryGoesOnTheOpenPageOnlyWhenItFitsWithItsRule) {
    struct Case {
        const char* name;
        int printLineCount, lineCount, linesPerPage, initialFormfeed;
        bool newPage, closePage, formFeedHeader;
        int after;
    };
    // From these rows: a summary stays on the open page when count + lines + 3 ≤ page length and
    // adds lines + 3 (53 + 10 + 3 = 66). Otherwise it starts a page and leaves lines + 7 (40 + 7 =
    // 47). A count of 0 starts a page without closing one. The header gets a form feed when a page
    // is closed, or before the first page when initialFormfeed is set.
    const Case cases[] = {
        {"first summary after the menu: header, rule, text, rule", 0, 20, 66, 0, true, false, false, 27},
        {"first summary with the initial form feed", 0, 20, 66, 1, true, false, true, 27},
        {"27 + 40 + 3 = 70 passes 66: footer, later-page header", 27, 40, 66, 0, true, true, true, 47},
        {"53 + 10 + 3 = 66 exactly fills the page and stays", 53, 10, 66, 0, false, false, false, 66},
        {"one line more passes the page", 54, 10, 66, 0, true, true, true, 17},
        {"a page shorter than the summary: every print a new page", 10, 5, 4, 0, true, true, true, 12},
        {"a page length of 0 is taken as it is", 0, 5, 0, 0, true, false, false, 12},
    };
    for (const Case& c : cases) {
        SummaryPlacement p = PlaceSummary(c.printLineCount, c.lineCount, c.linesPerPage, c.initialFormfeed);
        EXPECT_EQ(p.newPage, c.newPage) << c.name;
        EXPECT_EQ(p.closePage, c.closePage) << c.name;
        EXPECT_EQ(p.formFeedHeader, c.formFeedHeader) << c.name;
        EXPECT_EQ(p.lineCountAfter, c.after) << c.name;
    }
}

TEST(PageArithmetic, TheFooterFillsThePageAndPutsTheLastIdLineOnItsLastLine) {
    struct Case {
        const char* name;
        int room, idLineCount;
        int lineEnds;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"two lines, 39 left: 38 line ends, line 0, line 1", 39, 2, 38, {0, 1}},
        {"three lines, 10 left", 10, 3, 8, {0, 1, 2}},
        {"three lines, 1 left: the first and the last", 1, 3, 0, {0, 2}},
        {"five lines, 3 left: the first and the last three", 3, 5, 0, {0, 2, 3, 4}},
        {"room equal to the lines", 3, 3, 1, {0, 1, 2}},
        {"no identification line: room line ends and no slot", 12, 0, 12, {}},
        {"no identification line and no room", -4, 0, 0, {}},
        {"a page already past its length keeps the first line only", -2, 2, 0, {0}},
        {"a count beyond the five slots never reads past them", 9, 7, 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        FooterPlan plan = PlanFooter(c.room, c.idLineCount);
        EXPECT_EQ(plan.lineEnds, c.lineEnds) << c.name;
        EXPECT_EQ(plan.lines, c.lines) << c.name;
    }
}

// Every test here starts from a new return, as the menu would leave it, so page counts and printer
// output begin empty.
class Printing : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }
    // Composes and shows a summary of n lines as a section does, and
    // answers the print prompt with the given key.
    int ShowLines(int n, const char* answer = "Y") {
        std::string text;
        for (int i = 0; i < n; ++i) text += "line " + std::to_string(i + 1) + "\r\n";
        // FormatSummary fills the summary buffer that DisplaySummary shows. The line count passed
        // on is what the page arithmetic adds to printLineCount.
        FormatSummary("%s", text.c_str());
        Type(answer);
        // The value returned is the key that ended the prompt, in upper case.
        return DisplaySummary(static_cast<std::int16_t>(n));
    }
    // Builds the same text ShowLines formats, for building the expected printer bytes.
    static std::string Lines(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "line " + std::to_string(i + 1) + "\r\n";
        return text;
    }
};

TEST_F(Printing, TwoSummariesThatDoNotShareAPageGoOutWithHeaderRulesAndFooter) {
    SetIdLine(0, "          Ann Preparer, EA");
    SetIdLine(1, "          1 Main Street");
    Output().idLineCount = 2;

    // Twenty lines on an empty page: 20 + 7 = 27 lines used.
    EXPECT_EQ(ShowLines(20), 'Y');
    EXPECT_EQ(State().printLineCount, 27);
    EXPECT_EQ(printer.output, kHeader + kRule + Lines(20) + kRule) << "no form feed before the first page";
    EXPECT_TRUE(OnScreen(" Sending output to printer.. Wait"));
    EXPECT_TRUE(OnScreen(" Finished sending.."));

    printer.output.clear();
    // Here 27 + 40 + 3 = 70 passes 66, so the footer closes the page first. The room is 66 − 27 =
    // 39, which gives 38 line ends and the two identification lines, then a form feed and the new
    // page's header.
    EXPECT_EQ(ShowLines(40), 'Y');
    EXPECT_EQ(printer.output, LineEnds(38) + "          Ann Preparer, EA" + "\r\n" + "          1 Main Street" +
                                  "\f" + kHeader + kRule + Lines(40) + kRule);
    EXPECT_EQ(State().printLineCount, 47);
}

TEST_F(Printing, TheInitialFormfeedPrecedesTheFirstPage) {
    // With this set, even the first page's header is preceded by a form feed.
    Output().initialFormfeed = 1;
    ShowLines(3);
    EXPECT_EQ(printer.output.substr(0, 1 + kHeader.size()), "\f" + kHeader);
}

TEST_F(Printing, AFooterWithoutIdentificationLinesSendsOnlyTheLineEnds) {
    // A line left in its slot after the list was shortened is not in use.
    SetIdLine(0, "removed line");
    // A count of 0 makes the footer ignore slot 0, so only the padding for the room of 6 goes out.
    Output().idLineCount = 0;
    State().printLineCount = 60;
    PrintPageFooter();
    EXPECT_EQ(printer.output, LineEnds(6));
    EXPECT_EQ(State().printLineCount, -1);
}

TEST_F(Printing, APrinterErrorIsReportedAndNotCalledSuccess) {
    // The failing printer rejects what it is sent. The prompt answer is still returned as Y, and
    // the error text stays up for one wait of 2 on the recording clock.
    printer.failing = true;
    EXPECT_EQ(ShowLines(5), 'Y');
    EXPECT_TRUE(OnScreen(" Printer error.. Output not sent to: memory printer"));
    EXPECT_FALSE(OnScreen("Finished sending"));
    EXPECT_EQ(clock.waits, std::vector<int>{2}) << "the message stays up long enough to read";
}

TEST_F(Printing, ThePromptAnswersAndTheHyperSpeedKey) {
    // Any key but Y returns it without printing; lower case counts.
    EXPECT_EQ(ShowLines(2, "\r"), '\r');
    // Lower-case answers come back upper-cased, and no key but Y prints.
    EXPECT_EQ(ShowLines(2, "n"), 'N');
    EXPECT_EQ(ShowLines(2, "b"), 'B');
    EXPECT_EQ(printer.output, "");
    EXPECT_EQ(ShowLines(2, "y"), 'Y');
    EXPECT_NE(printer.output, "");

    // M toggles HyperSpeed and asks again.
    EXPECT_EQ(ShowLines(2, "M\r"), '\r');
    EXPECT_EQ(State().hyperSpeed, 1);
    EXPECT_TRUE(OnScreen(" HyperSpeed Review Mode: ON"));
    EXPECT_EQ(Row(3).rfind(" Print Summary (Y/N=Enter)?..>", 0), 0u) << Row(3);
}

TEST_F(Printing, ThePromptStartsOnALineOfItsOwn) {
    // Never after the summary's last figure, however short its line; a
    // summary ending with a line break has the prompt on the new line.
    struct Case {
        int lastLineLength;
        int promptRow;
        int promptColumn;
    };
    // Each case formats a blank first row and then lastLineLength x's on row 2. An empty second
    // row lets the prompt use row 2 itself; any x's push it to column 1 of row 3.
    for (const Case c : {Case{0, 2, 1}, Case{20, 3, 1}, Case{47, 3, 1}, Case{48, 3, 1}, Case{79, 3, 1}}) {
        // SetUp and TearDown are called by hand so that each case gets its own folder and a new
        // return.
        SetUp();
        FormatSummary("\r\n%s", std::string(static_cast<size_t>(c.lastLineLength), 'x').c_str());
        Type("\r");
        DisplaySummary(2);
        EXPECT_EQ(Row(c.promptRow).find(" Print Summary (Y/N=Enter)?..>"), static_cast<size_t>(c.promptColumn - 1))
            << c.lastLineLength << ":\n" << ScreenText();
        EXPECT_EQ(Row(2).substr(0, static_cast<size_t>(c.lastLineLength)), std::string(static_cast<size_t>(c.lastLineLength), 'x'));
        TearDown();
    }
}

TEST_F(Printing, MInReviewPrintModeIsRefusedAndThePromptAsksAgain) {
    // In review print mode, M is refused with a message, HyperSpeed keeps its value, and the N
    // typed next answers the prompt.
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    EXPECT_EQ(ShowLines(2, "MN"), 'N');
    EXPECT_TRUE(OnScreen(" Illegal input.. Try again."));
    EXPECT_EQ(State().hyperSpeed, 1);
}

TEST_F(Printing, AfterEscNothingIsAskedOrPrinted) {
    State().NavKey = kKeyEsc;
    EXPECT_EQ(ShowSummary("text", 1), kKeyEsc);  // the script is empty: no key read
    EXPECT_FALSE(OnScreen("Print Summary"));
    EXPECT_EQ(printer.output, "");
}

// A printer that drops what it is sent, as the batch commands' review has.
class DroppingPrinter : public Printer {
public:
    bool Send(std::string_view) override { return true; }
    std::string Destination() const override { return "nowhere"; }
    // This printer reports that it keeps nothing. In the table below it is paired with a console
    // that does not draw, and then no summary text is formatted at all.
    bool Keeps() const override { return false; }
};

TEST_F(Printing, ASummaryIsFormattedForAConsoleThatDrawsItOrAPrinterThatKeepsItAlone) {
    struct Case {
        const char* name;
        bool drawing, printerKeeps, formatted;
    };
    // Formatting happens when the console draws or the printer keeps the output. Only in the last
    // row is neither true.
    const Case cases[] = {
        {"drawn and kept", true, true, true},
        {"drawn, printer drops", true, false, true},
        {"not drawn, but printed: the printer gets the whole text", false, true, true},
        {"neither: nothing formatted", false, false, false},
    };
    DroppingPrinter dropping;
    for (const Case& c : cases) {
        SetUp();
        printer.output.clear();
        // Program-wide state is reset with the dropping printer, so the memory printer stays empty
        // in these rows.
        if (!c.printerKeeps) ResetProgram(keys, clock, dropping);
        NewReturn();
        Con().SetDrawing(c.drawing);
        EXPECT_EQ(ShowLines(3), 'Y') << c.name;
        // The summary buffer holds the formatted text, or stays empty when no one needs it.
        EXPECT_EQ(std::string(Summary().text), c.formatted ? Lines(3) : "") << c.name;
        EXPECT_EQ(printer.output, c.printerKeeps ? kHeader + kRule + Lines(3) + kRule : "") << c.name;
        EXPECT_EQ(OnScreen("line 1"), c.drawing) << c.name;
        TearDown();
    }
}

TEST_F(Printing, TheSpoolPrinterAppendsBytesUnchangedToItsFileInTheWorkingDirectory) {
    SpoolPrinter spool;
    // The spool file's path comes from the FSCOWD working directory.
    EXPECT_EQ(spool.Destination(), Folder() + "/FISCALIO.PRN");
    // Each send appends the bytes as they are, with no line-end conversion.
    EXPECT_TRUE(spool.Send("\r       page one\r\n"));
    EXPECT_TRUE(spool.Send("\f\r\n"));
    std::ifstream in(Folder() + "/FISCALIO.PRN", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "\r       page one\r\n\f\r\n");

    ::setenv("FSCOWD", (Folder() + "/missing").c_str(), 1);
    // Send reads FSCOWD again, so pointing it at a folder that does not exist makes the send fail.
    // TearDown unsets it afterwards.
    EXPECT_FALSE(spool.Send("lost"));
}

}  // namespace
}  // namespace summary_output_test

/*
 * Answers the interactive program's command line and writes the help texts of both programs. Each
 * help is built from shared pieces: a usage head, the list of batch commands, the keys, files and
 * environment section, and the pointer to the manual. fiscalio-batch's help puts its own head
 * before the same command list, so the two programs list the commands alike. All output goes
 * through WriteTexts, whose status is 1 when any write or the flush fails. No arguments gives no
 * status, so the interview starts; a lone --help, -h or --version is answered; anything else is
 * refused with status 2.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace {

// Ends in a blank line, as each head does, so that the command list after it stands apart.
constexpr std::string_view kUsageHead =
    "Usage: fiscalio [--help | --version]\n"
    "       fiscalio --summary [--format text|csv|json] [--law LAW] FILE...\n"
    "       fiscalio --compare OLD NEW [--format text|csv|json] [--law LAW |\n"
    "                [--old-law LAW] [--new-law LAW]]\n"
    "       fiscalio --sweep FILE [--from A] [--to B] [--step S] [--format FORMAT]\n"
    "                [--law LAW]\n"
    "       fiscalio --taxsim [FILE] [--law LAW]\n"
    "\n"
    "Fiscalio 1.06 estimates and plans the 1993 United States federal individual\n"
    "income tax in an interview at an 80x25 text terminal (80x24 works too).\n"
    "Without arguments everything is asked from the keyboard.\n"
    "\n";

// The batch commands, in both programs' help.
constexpr std::string_view kBatchCommands =
    "Commands without the keyboard (no file is written):\n"
    "  --summary FILE...   each saved return's tax summary and the marginal rates\n"
    "                      on the next $100 (exit 1 if any fails)\n"
    "  --compare OLD NEW   two saved returns' summaries side by side, NEW - OLD;\n"
    "                      two files of TAXSIM rows: each row's columns, NEW - OLD\n"
    "  --sweep FILE        the return's total tax, marginal rate and balance as the\n"
    "                      taxpayer's wages run from A (0) to B (twice today's) by S\n"
    "                      (80 points): columns wages,total_tax,marginal_rate,balance\n"
    "  --format FORMAT     text (default), csv, or json (one object a line)\n"
    "  --taxsim [FILE]     NBER TAXSIM 35 comma-separated rows for 1993 from FILE\n"
    "                      or standard input, TAXSIM's output columns out\n"
    "  --law LAW           under the law table with LAW's entries instead of 1993's\n"
    "                      (a JSON object of entry names to values); --old-law and\n"
    "                      --new-law put the two sides of --compare under two laws\n";

// The batch program's usage lines, followed in its help by the same kBatchCommands that fiscalio's
// help shows.
constexpr std::string_view kBatchHead =
    "Usage: fiscalio-batch --summary [--format text|csv|json] [--law LAW] FILE...\n"
    "       fiscalio-batch --compare OLD NEW [--format text|csv|json] [--law LAW |\n"
    "                      [--old-law LAW] [--new-law LAW]]\n"
    "       fiscalio-batch --sweep FILE [--from A] [--to B] [--step S]\n"
    "                      [--format FORMAT] [--law LAW]\n"
    "       fiscalio-batch --taxsim [FILE] [--law LAW]\n"
    "\n"
    "The commands of Fiscalio 1.06 (the 1993 federal individual income tax) that\n"
    "need no keyboard; fiscalio hands them over to this program.\n"
    "\n";

constexpr std::string_view kSeeManual = "See fiscalio(1) for more.\n";

// Starts with a blank line because kBatchCommands, which comes just before it, ends without one.
constexpr std::string_view kUsageRest =
    "\n"
    "Keys:\n"
    "  A letter     starts an item of the main menu (lower case works too);\n"
    "               W compares the return with a saved what-if, line by line;\n"
    "               G draws the tax and marginal rate over the taxpayer's wages;\n"
    "               F after menu A's table finds the W-4 allowances for you\n"
    "  Enter        accepts the value shown\n"
    "  B            backs up to the previous entry\n"
    "  M            turns HyperSpeed review mode on or off\n"
    "  Esc          returns to the main menu at once\n"
    "  Ctrl-C       ends the program at once without saving\n"
    "\n"
    "Files, in the working directory:\n"
    "  FISCALIO.DAT  the default data file, one 3262-byte return\n"
    "  FISCALIO.PRN  printed summaries, plain text with form feeds\n"
    "  FISCALIO.SAV  an unsaved return kept when the program was ended by a signal\n"
    "and FISCALIO.CFG, the printer configuration, in $XDG_CONFIG_HOME/fiscalio/.\n"
    "\n"
    "Environment:\n"
    "  FSCOWD           the working directory (default: the current directory)\n"
    "  XDG_CONFIG_HOME  where the configuration folder lives (default: ~/.config)\n"
    "  NO_COLOR         when set, no colours are used\n"
    "  TERM             the terminal type; it must address the cursor\n"
    "\n";

constexpr std::string_view kVersionText = "Fiscalio 1.06\nTax year 1993\n";

// Writes the texts one after the other and flushes: 0, or 1 when the
// output failed.
int WriteTexts(std::FILE* out, std::initializer_list<std::string_view> texts) {
    bool written = true;
    // The fwrite comes before "&& written", so a failed text does not skip the texts after it.
    // Once written is false it stays false.
    for (std::string_view text : texts) written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && written;
    // The flush is checked too: on a buffered stream a write error may only show up at the flush.
    return std::fflush(out) == 0 && written ? 0 : 1;
}

}  // namespace

// The lone "\n" stands where kUsageRest's leading blank line stands in fiscalio's help.
int WriteBatchHelp(std::FILE* out) { return WriteTexts(out, {kBatchHead, kBatchCommands, "\n", kSeeManual}); }

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    if (argc <= 1) return std::nullopt;
    const std::string_view first = argv[1];
    const bool help = first == "--help" || first == "-h";
    const bool version = first == "--version";
    // Help or version with anything after it is refused. For example, "fiscalio --help x" names
    // 'x', the word after the flag.
    if ((help || version) && argc == 2) {
        if (help) return WriteTexts(out, {kUsageHead, kBatchCommands, kUsageRest, kSeeManual});
        return WriteTexts(out, {kVersionText});
    }
    // The first word that is not understood is the one named.
    const std::string_view wrong = help || version ? std::string_view(argv[2]) : first;
    // A word of two or more characters that starts with '-' counts as an option. "-q" gives
    // "unknown option '-q'", while a lone "-" gives "unexpected argument '-'".
    const bool option = wrong.size() > 1 && wrong[0] == '-';
    // %.*s prints the view by its length and does not rely on a terminating NUL.
    std::fprintf(err, "fiscalio: %s'%.*s'\nTry 'fiscalio --help' for more information.\n",
                 option ? "unknown option " : "unexpected argument ", static_cast<int>(wrong.size()), wrong.data());
    // Usage errors get status 2, which differs from WriteTexts' 1 for failed output.
    return kExitUsage;
}

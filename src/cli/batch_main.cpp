// fiscalio-batch: the commands of fiscalio that need no keyboard. The
// interactive program hands them over (it links no standard streams, so
// that the interview starts small); the options are parsed here.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/batch_commands.h"
#include "cli/law_file.h"
#include "shell/command_line.h"

// Parses the options with CLI11, checks what the parser cannot express and loads any law files,
// then runs one command and returns its status; a usage fault returns kExitUsage before any
// command runs.
int main(int argc, char** argv) {
    CLI::App app{"fiscalio batch commands", "fiscalio"};
    // Called with no name, this removes CLI11's own help flag, so --help and -h reach the loop
    // below instead of the parser.
    app.set_help_flag();
    bool summary = false;
    bool compare = false;
    std::vector<std::string> taxsim;
    std::string format = "text";
    std::vector<std::string> files;
    std::string lawFile, oldLawFile, newLawFile;
    auto* summaryFlag = app.add_flag("--summary", summary);
    // A flag whose two files are the command's operands: --compare OLD NEW
    // and --compare --format json OLD NEW read alike.
    auto* compareOption = app.add_flag("--compare", compare);
    // --taxsim takes an optional file: the vector holds no name or one, and no name or an empty
    // one later means standard input.
    auto* taxsimOption = app.add_option("--taxsim", taxsim)->expected(0, 1)->type_name("[FILE]");
    // --sweep FILE: the saved return's tax as its wages run over a range.
    bool sweep = false;
    SweepRange range;
    auto* sweepFlag = app.add_flag("--sweep", sweep);
    auto* fromOption = app.add_option("--from", range.from, "wages to start at (0)")->type_name("A");
    auto* toOption = app.add_option("--to", range.to, "wages to end at (twice today's)")->type_name("B");
    auto* stepOption = app.add_option("--step", range.step, "wages between points (80 points)")->type_name("S");
    // --from, --to and --step are refused without --sweep.
    for (auto* option : {fromOption, toOption, stepOption}) option->needs(sweepFlag);
    auto* formatOption =
        app.add_option("--format", format)->check(CLI::IsMember({"text", "csv", "json"}))->type_name("FORMAT");
    auto* lawOption = app.add_option("--law", lawFile)->type_name("FILE");
    auto* oldLawOption = app.add_option("--old-law", oldLawFile)->type_name("FILE");
    auto* newLawOption = app.add_option("--new-law", newLawFile)->type_name("FILE");
    app.add_option("FILE", files);
    // Every pair of the four commands is excluded, so at most one runs; the checks after parsing
    // make sure one is given.
    summaryFlag->excludes(compareOption)->excludes(taxsimOption)->excludes(sweepFlag);
    compareOption->excludes(taxsimOption)->excludes(sweepFlag);
    taxsimOption->excludes(sweepFlag);
    // TaxsimCommand takes no format, so --format is refused with --taxsim.
    taxsimOption->excludes(formatOption);
    // The per-side law files may go only with --compare (or with no command, which is refused
    // later) and never with --law, so copying --law into both sides overwrites nothing read.
    oldLawOption->excludes(lawOption)->excludes(summaryFlag)->excludes(taxsimOption)->excludes(sweepFlag);
    newLawOption->excludes(lawOption)->excludes(summaryFlag)->excludes(taxsimOption)->excludes(sweepFlag);
    // The help is the batch commands' own, written as fiscalio writes its.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") return WriteBatchHelp(stdout);
    try {
        app.parse(argc, argv);
        // File counts per command are checked here, because CLI11 gathers every operand into one
        // list whichever command takes it.
        if (summary && files.empty()) throw CLI::ValidationError("--summary", "needs at least one data file");
        if (compare && files.size() != 2) throw CLI::ValidationError("--compare", "needs two data files, OLD NEW");
        if (sweep && files.size() != 1) throw CLI::ValidationError("--sweep", "needs one data file");
        // Files given with no command are reported as an unexpected extra argument, naming the
        // first.
        if (!summary && !compare && !sweep && !files.empty()) throw CLI::ExtrasError({files.front()});
        // --taxsim given without a file still counts once, so only a run with no command at all
        // reaches this.
        if (!summary && !compare && !sweep && taxsimOption->count() == 0)
            throw CLI::ValidationError("command", "one of --summary, --compare, --sweep or --taxsim is needed");
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fiscalio: %s\nTry 'fiscalio --help' for more information.\n", e.what());
        return kExitUsage;
    }
    // The reform files: 1993's law where none is named.
    TaxLaw law = kLaw1993, oldLaw = kLaw1993, newLaw = kLaw1993;
    // Each law file name is paired with the table it fills; an empty name leaves that table at
    // 1993's law.
    const std::pair<const std::string*, TaxLaw*> laws[] = {
        {&lawFile, &law}, {&oldLawFile, &oldLaw}, {&newLawFile, &newLaw}};
    for (const auto& [file, table] : laws) {
        std::string reason;
        if (!file->empty() && !ReadLawFile(*file, *table, reason)) {
            std::fprintf(stderr, "fiscalio: %s\n", reason.c_str());
            return kExitUsage;
        }
    }
    // --law sets both sides of a comparison; it excludes --old-law and --new-law, so neither side
    // read from a file is lost.
    if (!lawFile.empty()) oldLaw = newLaw = law;
    // Held to the end of main, so every command below runs within its scope; the compare commands
    // are also passed their two laws.
    const ScopedTaxLaw reform(law);
    // --format was already checked against text, csv and json, so anything that is not csv or json
    // is text.
    const SummaryFormat chosen = format == "csv" ? SummaryFormat::kCsv
                                 : format == "json" ? SummaryFormat::kJson
                                                    : SummaryFormat::kText;
    try {
        if (summary) return SummaryCommand(files, chosen, stdout, stderr);
        // Two files that both begin with "taxsimid" are compared as TAXSIM rows, whose output is
        // csv whatever --format says; otherwise both are read as saved returns.
        if (compare && IsTaxsimRowsFile(files[0]) && IsTaxsimRowsFile(files[1]))
            return CompareRowsCommand(files[0], files[1], stdout, stderr, oldLaw, newLaw);
        if (compare) return CompareCommand(files[0], files[1], chosen, stdout, stderr, oldLaw, newLaw);
        if (sweep) return SweepCommand(files[0], range, chosen, stdout, stderr);
        // No file after --taxsim, or an empty one, means standard input, named "-".
        return TaxsimCommand(taxsim.empty() || taxsim.front().empty() ? std::string("-") : taxsim.front(), stdout,
                             stderr);
    } catch (const std::bad_alloc&) {
        // Running out of memory in any command ends the run with one line and status 1 instead of
        // an uncaught exception.
        std::fprintf(stderr, "fiscalio: out of memory\n");
        return 1;
    }
}

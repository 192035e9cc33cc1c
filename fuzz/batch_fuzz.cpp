/*
 * Fuzzes the program's batch commands with randomly mutated input files. A seeded Mutator builds
 * one of three inputs: CSV rows changed field by field, a return's binary image with bytes or
 * eight-byte amounts overwritten, or a JSON reform file built from the 1993 law's entries. RunOne
 * writes the input to a scratch folder and runs the matching command (--taxsim, --summary in CSV,
 * or the reform followed by --taxsim over the seed rows) in a forked child under an alarm. The
 * parent then judges the child's signal, exit status, time and output. FuzzBatch repeats this
 * until its deadline, keeps one finding per signature and saves each new finding with a command
 * line that replays it.
 */
#include "batch_fuzz.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_commands.h"
#include "cli/law_file.h"
#include "cli/return_summary.h"
#include "data/tax_return.h"
#include "data/tax_year_constants.h"
#include "output_fault.h"

namespace fs = std::filesystem;

namespace {

using Timer = std::chrono::steady_clock;

// Rows that the program taxes, to start the mutations from: every filing
// status, dependents, each kind of income, the details.
const char* const kRowsHeader =
    "taxsimid,year,state,mstat,page,sage,depx,age1,age2,age3,pwages,swages,psemp,ssemp,dividends,intrec,stcg,ltcg,"
    "otherprop,nonprop,pensions,gssi,pui,sui,transfers,rentpaid,proptax,otheritem,childcare,mortgage,idtl";
// The seed rows follow the header's column order, so unmutated they are rows the program taxes.
const char* const kRows[] = {
    "1,1993,0,1,30,0,0,0,0,0,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
    "2,1993,0,2,40,38,0,0,0,0,50000,20000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
    "3,1993,0,6,40,38,0,0,0,0,40000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
    "4,1993,0,8,17,0,0,0,0,0,5000,0,0,0,0,1000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
    "5,1993,0,1,30,0,2,4,7,0,15000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2000,0,2",
    "6,1993,0,2,70,68,0,0,0,0,0,0,0,0,0,5000,0,0,0,0,20000,18000,0,0,0,0,0,0,0,0,2",
    "7,1993,0,1,45,0,0,0,0,0,60000,0,0,0,0,0,-2000,10000,0,0,0,0,0,0,0,0,0,0,0,0,2",
    "8,1993,0,2,45,44,0,0,0,0,90000,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4000,6000,0,12000,2",
    "10,1993,0,1,35,0,0,0,0,0,0,0,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
};

// Texts a field may become: edges of the numbers and of the CSV format.
const char* const kFieldTexts[] = {
    "",         "0",         "-0",     "+5",     "1e62",      "3e89",      "-1e308", "1e400",  "nan",
    "inf",      "0x10",      "1,000",  "\"1,000\"", "\"\"",     "\"",        "\"3\"\"0\"", "999999999.99",
    "1000000000", "-999999999.99", "2.7", "94",   "93",        "150",       "151",    "-1",     "1993",
    "1992",     "100000",    "1000000", "12.5",   " 7 ",       "\t",        "\xEF\xBB\xBF", "\r", "1e-320",
    "18446744073709551616", "00000000000000000000000000000000000001"};

// All randomness comes from one mt19937_64 seeded once, so the same seed and the same order of
// calls give the same inputs.
class Mutator {
public:
    explicit Mutator(unsigned long seed) : rng_(seed) {}

    // Both ends are included, and lo must not exceed hi, so callers such as Pick(0, size - 1) need
    // a non-empty container.
    size_t Pick(size_t lo, size_t hi) { return std::uniform_int_distribution<size_t>(lo, hi)(rng_); }
    // Pick(0, 99) gives 100 equally likely values; Chance(10) is true for 0 to 9, which is ten in
    // a hundred.
    bool Chance(int percent) { return static_cast<int>(Pick(0, 99)) < percent; }

    // A file of rows: a few of the rows above, their fields and lines
    // mutated, now and then the header too.
    std::string Rows() {
        std::vector<std::string> lines{kRowsHeader};
        for (size_t i = Pick(1, 6); i > 0; --i) lines.push_back(kRows[Pick(0, std::size(kRows) - 1)]);
        for (size_t i = Pick(1, 8); i > 0; --i) {
            // One mutation in ten goes to the header; the others pick any line, the header
            // included.
            std::string& line = lines[Chance(10) ? 0 : Pick(0, lines.size() - 1)];
            MutateLine(line);
        }
        if (Chance(10)) lines.push_back(lines[Pick(0, lines.size() - 1)]);
        // Indexes start at 1, so a swap never moves the header out of first place.
        if (Chance(5)) std::swap(lines[Pick(1, lines.size() - 1)], lines[Pick(1, lines.size() - 1)]);
        std::string text;
        for (const std::string& line : lines) (text += line) += Chance(3) ? "\r\n" : "\n";
        // Removing the last character drops a final "\n", but after "\r\n" it leaves a lone "\r"
        // at the end.
        if (Chance(10)) text.pop_back();
        return text;
    }

    // A data file: a return's image with bytes and amounts changed.
    std::string DataFile() {
        // A valid single filer with $30000 of wages is the starting point, so mutations start from
        // an image the program accepts.
        TaxReturn r{};
        InitializeReturn(r);
        r.filingStatus = 1;
        r.wagesByJob[0][0] = r.wagesTotal[0] = 30000;
        TaxReturnImage image = ToImage(r);
        std::string bytes(reinterpret_cast<const char*>(image.data()), image.size());
        for (size_t i = Pick(1, 12); i > 0; --i) {
            const size_t at = Pick(0, bytes.size() - 1);
            if (Chance(50)) {
                bytes[at] = static_cast<char>(Pick(0, 255));
            } else {
                // A double written over eight bytes: an edge of the amounts.
                const double edges[] = {0, -1, 1e9, 999999999.99, 1e300, -1e300, NAN, INFINITY, 1e-300, 65};
                const double value = edges[Pick(0, std::size(edges) - 1)];
                // The write starts at a multiple of eight and is held inside the image: at 13 it
                // starts at 8; in a 20-byte image, at 19 gives min(16, 12) = 12.
                const size_t start = std::min(at / 8 * 8, bytes.size() - 8);
                std::memcpy(bytes.data() + start, &value, sizeof value);
            }
        }
        // Resizing either truncates the image or pads it with zero bytes, up to ten beyond its
        // length.
        if (Chance(5)) bytes.resize(Pick(0, bytes.size() + 10), '\0');
        return bytes;
    }

    // A reform file: a few of the law's entries, of their shape or
    // another, with 1993's values, scaled ones or edges of the numbers,
    // now and then its text mutated too.
    std::string LawFile() {
        const auto entries = TaxLawEntries();
        std::string text = "{";
        for (size_t i = Pick(1, 4); i > 0; --i) {
            const TaxLawEntry& entry = entries[Pick(0, entries.size() - 1)];
            // The text is only "{" before the first entry, so every later entry is preceded by a
            // comma.
            if (text.size() > 1) text += ", ";
            (text += '"') += entry.name;
            text += "\": ";
            const auto values = entry.read(kLaw1993);
            // Nine times in ten the entry keeps its number of values; otherwise any count from
            // none to one more than it has.
            const size_t count = Chance(90) ? values.size() : Pick(0, values.size() + 1);
            const bool rows = entry.rows > 1 && Chance(50);
            // A single value at its proper count is written bare; anything else is written inside
            // brackets.
            if (values.size() > 1 || count != values.size()) text += '[';
            for (size_t k = 0; k < count; ++k) {
                if (k > 0) text += ", ";
                // Each group of columns values gets its own inner brackets: with two columns and
                // five values this gives [[a, b], [c, d], [e.
                if (rows && k % static_cast<size_t>(entry.columns) == 0) text += '[';
                // Indexes past the end repeat the entry's last value.
                text += LawNumber(values[std::min(k, values.size() - 1)]);
                if (rows && (k + 1) % static_cast<size_t>(entry.columns) == 0) text += ']';
            }
            if (values.size() > 1 || count != values.size()) text += ']';
        }
        text += '}';
        static constexpr char kJsonBytes[] = "{}[]\",:0123456789-+.eE \\u\xff\xc3";
        for (size_t i = Chance(30) ? Pick(1, 4) : 0; i > 0 && !text.empty(); --i) {
            const size_t at = Pick(0, text.size() - 1);
            // The "- 2" keeps the array's terminating nul out of the pick, while a nul byte is
            // still chosen on its own five times in a hundred.
            const char byte = Chance(5) ? '\0' : kJsonBytes[Pick(0, sizeof kJsonBytes - 2)];
            // Each edit removes, inserts or overwrites one byte, chosen with equal odds.
            switch (Pick(0, 2)) {
            case 0: text.erase(at, 1); break;
            case 1: text.insert(at, 1, byte); break;
            default: text[at] = byte;
            }
        }
        return text;
    }

private:
    // A value of a reform: 1993's, scaled, or an edge of the numbers.
    std::string LawNumber(double value) {
        static constexpr double kFactors[] = {0, 0.5, 0.99, 1.01, 2, 10, 1e6, -1};
        static constexpr double kEdges[] = {0, -0.0, 1, 0.5, 100, 1e9, 1e15, 2147483648.0, 9.3e18, 1e308, 1e-308};
        static constexpr const char* kTexts[] = {"1e400", "-1e400", "\"1\"", "true", "null", "[]", "{}", "-0"};
        char number[32];
        // Of ten picks, three scale the value, two replace it with an edge, one returns a
        // non-numeric text and four keep 1993's value.
        switch (Pick(0, 9)) {
        case 0:
        case 1:
        case 2: value *= kFactors[Pick(0, std::size(kFactors) - 1)]; break;
        case 3:
        case 4: value = kEdges[Pick(0, std::size(kEdges) - 1)]; break;
        case 5: return kTexts[Pick(0, std::size(kTexts) - 1)];
        default: break;
        }
        // %.17g prints enough digits for any double to read back to the same value.
        std::snprintf(number, sizeof number, "%.17g", value);
        return number;
    }

    void MutateLine(std::string& line) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        // Splitting is on raw commas, ignoring quotes, so a quoted "1,000" becomes two fields.
        for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
        // An empty line still yields one empty field, so the picks below always have a field to
        // work on.
        if (fields.empty()) fields.emplace_back();
        switch (Pick(0, 6)) {
        case 0:
        case 1:
        case 2: fields[Pick(0, fields.size() - 1)] = kFieldTexts[Pick(0, std::size(kFieldTexts) - 1)]; break;
        // Pick(0, 2000000) minus a million gives an integer from -1000000 to 1000000.
        case 3: fields[Pick(0, fields.size() - 1)] = std::to_string(static_cast<long>(Pick(0, 2000000)) - 1000000); break;
        case 4: fields.erase(fields.begin() + static_cast<long>(Pick(0, fields.size() - 1))); break;
        case 5: fields.insert(fields.begin() + static_cast<long>(Pick(0, fields.size())), "1"); break;
        default: {
            std::string joined;
            for (size_t i = 0; i < fields.size(); ++i) (joined += i ? "," : "") += fields[i];
            // The byte ranges from 1 to 255 and can fall inside a field or on a comma, which
            // changes the line's field count.
            joined.insert(Pick(0, joined.size()), 1, static_cast<char>(Pick(1, 255)));
            line = joined;
            return;
        }
        }
        line.clear();
        for (size_t i = 0; i < fields.size(); ++i) (line += i ? "," : "") += fields[i];
    }

    std::mt19937_64 rng_;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    bool failed = false;
    std::string detail;
};

// What one run feeds the batch: mutated rows through --taxsim, a mutated
// data file through --summary, or a mutated reform file that --taxsim
// then taxes every seed row under.
enum class InputKind { kRows, kDataFile, kLawFile };

// The return after the switch covers values outside the three named kinds.
const char* FileNameOf(InputKind kind) {
    switch (kind) {
    case InputKind::kRows: return "rows.csv";
    case InputKind::kDataFile: return "return.dat";
    case InputKind::kLawFile: return "law.json";
    }
    return "input";
}

// The seed rows as one file: what a reform file is tried on.
std::string SeedRows() {
    std::string text = std::string(kRowsHeader) + "\n";
    for (const char* row : kRows) (text += row) += "\n";
    return text;
}

// The reform file taken (a refused one is a run that passed), then every
// seed row taxed under it.
int TaxSeedRowsUnderLaw(const std::string& lawFile, const std::string& rowsFile, std::FILE* out, std::FILE* err) {
    // Parsing begins from the 1993 law, and ReadLawFile changes this copy.
    TaxLaw law = kLaw1993;
    std::string reason;
    // A file refused with a reason returns 0, a passing run; a refusal without one returns 3,
    // which RunOne treats as a failure because it exceeds 1.
    if (!ReadLawFile(lawFile, law, reason)) return reason.empty() ? 3 : 0;
    const ScopedTaxLaw scoped(law);
    return TaxsimCommand(rowsFile, out, err);
}

// Runs one command on the input in a child; the watchdog allows a second
// a row (and a second more).
Outcome RunOne(const std::string& folder, const std::string& input, InputKind kind) {
    // Reform files are judged like rows files, since both end in --taxsim.
    const bool rows = kind != InputKind::kDataFile;
    const std::string in = folder + "/" + FileNameOf(kind);
    const std::string seedRows = folder + "/seed-rows.csv";
    const std::string out = folder + "/out", err = folder + "/err";
    std::ofstream(in, std::ios::binary) << input;
    // The reference extends the life of the SeedRows() temporary to the end of the function.
    const std::string& taxed = kind == InputKind::kLawFile ? SeedRows() : input;
    if (kind == InputKind::kLawFile) std::ofstream(seedRows, std::ios::binary) << taxed;
    // Newlines plus one: the nine seed rows with their header make ten newlines, so eleven, and
    // the alarm allows twelve seconds.
    const unsigned rowCount = rows ? static_cast<unsigned>(std::count(taxed.begin(), taxed.end(), '\n')) + 1 : 1;
    // Flushing before fork stops buffered output from being written once by the parent and again
    // by the child.
    std::fflush(nullptr);
    const auto started = Timer::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(rowCount + 1);
        std::FILE* o = std::fopen(out.c_str(), "w");
        std::FILE* e = std::fopen(err.c_str(), "w");
        const int fd = ::open(err.c_str(), O_WRONLY | O_APPEND);
        ::dup2(fd, 2);
        const int status = kind == InputKind::kRows       ? TaxsimCommand(in, o, e)
                           : kind == InputKind::kDataFile ? SummaryCommand({in}, SummaryFormat::kCsv, o, e)
                                                          : TaxSeedRowsUnderLaw(in, seedRows, o, e);
        std::fclose(o);
        std::fclose(e);
        ::_exit(status);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it, so the child's status is always collected.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const double seconds = std::chrono::duration<double>(Timer::now() - started).count();
    Outcome outcome;
    // Checks run in order: timeout, then a crash or an exit status above 1, then elapsed time,
    // then the output; statuses 0 and 1 both count as a clean finish.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome = {true, "more than a second a row"};
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::string report = ReadAll(err);
        const size_t mark = report.find("runtime error:");
        const size_t summary = report.find("SUMMARY:");
        const size_t at = mark != std::string::npos ? mark : summary;
        // Only the report's first line from the sanitizer mark onward is kept, or "no report" when
        // neither mark appears.
        report = at != std::string::npos ? report.substr(at, report.find('\n', at) - at) : "no report";
        outcome = {true, (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "exit status " + std::to_string(WEXITSTATUS(status))) +
                             ": " + report};
    } else if (seconds > rowCount) {
        outcome = {true, "more than a second a row"};
    } else if (const std::string fault = rows ? OutputFault(ReadAll(out), 0)
                                              : OutputFault(ReadAll(out), 1, kSummaryColumns);
               !fault.empty()) {
        outcome = {true, fault};
    }
    return outcome;
}

}  // namespace

// Returns 2 when the scratch folder cannot be made, 1 when anything was found and 0 otherwise.
int FuzzBatch(double seconds, unsigned long seed, const std::string& findings) {
    char pattern[] = "/tmp/fiscalio-batch-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string folder = pattern;
    Mutator mutator(seed);
    std::set<std::string> seen;
    size_t runs = 0;
    const auto deadline = Timer::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    std::printf("fiscalio_fuzz --batch: seed %lu, %.0f seconds\n", seed, seconds);
    std::fflush(stdout);
    while (Timer::now() < deadline) {
        const size_t pick = mutator.Pick(0, 99);
        // Seventy picks in a hundred make rows, fifteen a data file and fifteen a reform file.
        const InputKind kind = pick < 70 ? InputKind::kRows : pick < 85 ? InputKind::kDataFile : InputKind::kLawFile;
        const std::string input = kind == InputKind::kRows       ? mutator.Rows()
                                  : kind == InputKind::kDataFile ? mutator.DataFile()
                                                                 : mutator.LawFile();
        const Outcome outcome = RunOne(folder, input, kind);
        ++runs;
        // One finding a fault, whatever line or field it showed on.
        std::string signature = outcome.detail;
        for (char& ch : signature)
            if (ch >= '0' && ch <= '9') ch = '#';
        // Digits become '#', so "exit status 3" and a fault on another row share one signature;
        // passing runs have an empty detail and are skipped.
        if (!outcome.failed || !seen.insert(signature).second) continue;
        std::error_code ignored;
        fs::create_directories(findings, ignored);
        char name[64];
        // The file name joins the signature's hash, in sixteen hex digits, with the kind's file
        // name, so a finding of the same kind with the same signature reuses the same name.
        std::snprintf(name, sizeof name, "batch-%016zx-%s", std::hash<std::string>{}(signature), FileNameOf(kind));
        const std::string path = (fs::path(findings) / name).string();
        std::ofstream(path, std::ios::binary) << input;
        std::string replay;
        switch (kind) {
        case InputKind::kRows: replay = "--taxsim " + path; break;
        case InputKind::kDataFile: replay = "--summary --format csv " + path; break;
        case InputKind::kLawFile: {
            // A reform finding replays against the seed rows, so they are written next to it.
            const std::string rowsPath = (fs::path(findings) / "batch-seed-rows.csv").string();
            std::ofstream(rowsPath, std::ios::binary) << SeedRows();
            replay = "--law " + path + " --taxsim " + rowsPath;
            break;
        }
        }
        std::printf("found: %s\n  input: %s (replay: fiscalio %s)\n", outcome.detail.c_str(), path.c_str(),
                    replay.c_str());
        std::fflush(stdout);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf("fiscalio_fuzz --batch: %zu inputs; %zu finding%s\n", runs, seen.size(), seen.size() == 1 ? "" : "s");
    return seen.empty() ? 0 : 1;
}

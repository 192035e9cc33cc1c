#include "shell/data_dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "platform/file_facts.h"
#include "platform/files.h"
#include "platform/format.h"
#include "shell/emergency_copy.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

const char* const kWorkingDirectoryNote =
    "\r\n NOTE: Use the environment variable, FSCOWD, to specify a single working\r\n"
    "       directory, such as ~/fiscalio/data, for saving your tax data files\r\n"
    "       by adding the following line to your shell's profile (~/.profile):\r\n"
    "                        export FSCOWD=\"$HOME/fiscalio/data\"\r\n";
const char* const kNotFound = "\r\n\n Path or filename not found";
// What a failed save says before the file's name.
const char* const kWriteError = "Error opening";
const char* const kReadOnly = "Read-only file not replaced";
const char* const kKeptName = "Name kept for unsaved returns";

// A DOS 8.3 name: the longest name the entry takes.
const int kDataFileNameLength = 12;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return UpperCaseKey(static_cast<unsigned char>(x)) == UpperCaseKey(static_cast<unsigned char>(y));
           });
}

// "  %-12s  ": names stand in columns of 16, five to a line. A longer
// name (which the entry, of 12 characters, cannot take anyway) is cut to
// 11 with a '~' for the rest, so that every column holds.
std::string ListingEntry(const std::string& name) {
    std::string shown = Printable(name);
    if (shown.size() > static_cast<size_t>(kDataFileNameLength))
        shown = shown.substr(0, kDataFileNameLength - 1) + '~';
    shown.resize(kDataFileNameLength, ' ');
    return "  " + shown + "  ";
}

// The directory of data files: "FSCOWD" as read at the last
// initialization, else the current directory.
std::string DataDirectory() {
    const auto& working = State().workingDirectory;
    return working ? *working : CurrentDirectory();
}

// The file the name stands for. Names on Linux are case sensitive but the
// entry upper-cases the first letter: when no file has exactly the name
// and exactly one file matches it ignoring case, that file is meant.
std::string ResolveName(const std::string& directory, const std::string& name) {
    if (PathExists(JoinPath(directory, name))) return name;
    auto names = ListFiles(directory);
    if (!names) return name;
    std::vector<std::string> matches;
    for (const std::string& candidate : *names)
        if (SameIgnoringCase(candidate, name)) matches.push_back(candidate);
    return matches.size() == 1 ? matches.front() : name;
}

// After a failed open, read or write: says what failed (`failure`), names
// the file and the reason when there is one, shows the working directory note and offers another name.
// True for 'Y'. The answer is about the file, not a change to the return,
// so dataChanged is kept.
bool OfferNewName(const char* failure, const std::string& path, const char* reason = nullptr) {
    Con().Printf("\r\n\n Check directory path & filename: %s: %s", failure, Printable(path).c_str());
    if (reason != nullptr) Con().Printf("\r\n %s", reason);
    Con().Write("\r\n\n");
    Con().Write(kWorkingDirectoryNote + 2);
    Con().Write("\r\n\n Try a new filename?..");
    const KeepDataChanged unchanged;
    char cell = ' ';
    return AskYesNo(kKeepScreen, cell) == 'Y';
}

// Before anything is written or read through the name: a link the user
// does not own or that leads to no ordinary file, or a named pipe, device
// or socket (in a shared folder, planted by someone else), is said and
// asked about. True to go on; the answer defaults to no. (A folder takes
// no file: the save or load fails and says so.)
bool GoThrough(const std::string& path, const char* verb) {
    const PathFacts facts = LookAt(path);
    if (facts.kind == PathFacts::kNothing || facts.kind == PathFacts::kFile || facts.kind == PathFacts::kFolder)
        return true;
    if (facts.kind == PathFacts::kLink && facts.mine && facts.leadsToFile) return true;
    const std::string name = Printable(path);
    if (facts.kind == PathFacts::kLink)
        Con().Printf("\r\n\n %s is a link to %s,\r\n %s", name.c_str(), Printable(facts.linkText).c_str(),
                     facts.mine ? "which leads to no ordinary file." : "a link that is not yours.");
    else
        Con().Printf("\r\n\n %s is not an ordinary file.", name.c_str());
    Con().Printf("\r\n\n %s through it anyway?..", verb);
    const KeepDataChanged unchanged;
    char cell = ' ';
    return AskYesNo(kKeepScreen, cell) == 'Y';
}

// The file screen: the working directory's listing, the name shown as
// the current one, and an entry that may change it; the name and its path
// are set in `name` and `path`. Esc leaves NavKey at Esc and both as they
// were.
void ChooseName(std::string& name, std::string& path) {
    ProgramState& s = State();
    if (Escaped()) return;
    Con().Clear();
    const std::string directory = DataDirectory();
    if (!s.workingDirectory) Con().Write(kWorkingDirectoryNote);
    Con().Printf("\r\n Current Working Directory: %s\r\n\n", Printable(directory).c_str());
    const auto names = ListFiles(directory);
    if (names) {
        for (const std::string& listed : *names) Con().Write(ListingEntry(listed));
    } else {
        // A missing folder is said before and after its (empty) list.
        Con().Write(kNotFound);
        Con().Write(kNotFound);
    }
    Con().Write("\r\n\n Press Enter to accept current filename.. or Enter a new filename..");
    Con().Printf("\r\n\n Current name: %s\r\n New name:     ", name.c_str());
    const int column = Con().CursorColumn();
    const int row = Con().CursorRow();
    ReadNavKey(false);
    if (Escaped()) return;
    // The key goes back upper-cased: a name's first letter is a capital.
    // B and M are plain letters here.
    Con().PushBack(s.NavKey);
    Con().SetCursor(column, row);
    const std::string entry = Con().ReadLine(kDataFileNameLength);
    if (!entry.empty()) name = entry;
    name = ResolveName(directory, name);
    path = JoinPath(directory, name);
}

}  // namespace

void ChooseDataFile() {
    ProgramState& s = State();
    ChooseName(s.dataFileName, s.dataFilePath);
}

bool ChooseSavedReturn(TaxReturn& other, std::string& name) {
    name = State().dataFileName;
    std::string path;
    for (;;) {
        ChooseName(name, path);
        if (Escaped()) return false;
        if (!GoThrough(path, "Read")) return false;
        const LoadResult loaded = LoadReturnFromFile(path);
        if (loaded.kind == LoadResult::kLoaded) {
            other = loaded.record;
            return true;
        }
        if (!OfferNewName(LoadFailureWords(loaded.kind), path, LoadFailureReason(loaded.kind))) return false;
    }
}

SaveOutcome SaveDataFile(std::int16_t announce) {
    ProgramState& s = State();
    if (s.dataChanged == 0) {
        if (announce == 1) {
            Con().Write("\r\n\n Current data already saved..");
            Wait(2);
        }
        return SaveOutcome::kSafe;
    }
    Con().Clear();
    WriteHigh(
        "\r\n\n Save current data to file?"
        "\r\n WARNING: Do NOT attempt to save into a read-only folder.");
    char cell = 'Y';
    const int answer = AskYesNo(kClearScreen, cell);
    if (answer == 'N') return SaveOutcome::kDeclined;
    if (answer != 'Y') return SaveOutcome::kCancelled;
    bool failed = false;
    for (;;) {
        ChooseDataFile();
        if (Escaped()) return failed ? SaveOutcome::kFailed : SaveOutcome::kCancelled;
        // The emergency copies' names are theirs: a return saved under one
        // would be offered at the next start as a copy, or taken for one.
        if (IsKeptReturnName(s.dataFileName)) {
            failed = true;
            if (!OfferNewName(kKeptName, s.dataFilePath)) return SaveOutcome::kFailed;
            continue;
        }
        if (!GoThrough(s.dataFilePath, "Write")) return failed ? SaveOutcome::kFailed : SaveOutcome::kCancelled;
        const SaveResult saved = SaveReturnToFile(Rec(), s.dataFilePath);
        if (saved.kind == SaveResult::kSaved) {
            Con().Printf("\r\n\n Saving data to file: %s", s.dataFileName.c_str());
            s.dataChanged = 0;
            RestoredReturnSaved(s.dataFilePath);
            Wait(1);
            return SaveOutcome::kSafe;
        }
        failed = true;
        const bool again = saved.kind == SaveResult::kReadOnly
                               ? OfferNewName(kReadOnly, s.dataFilePath)
                               : OfferNewName(kWriteError, s.dataFilePath, std::strerror(saved.error));
        if (!again) return SaveOutcome::kFailed;
    }
}

bool LoadDataFile() {
    ProgramState& s = State();
    for (;;) {
        ChooseDataFile();
        if (Escaped()) return false;
        if (!GoThrough(s.dataFilePath, "Read")) return false;
        const LoadResult loaded = LoadReturnFromFile(s.dataFilePath);
        if (loaded.kind == LoadResult::kLoaded) {
            Con().Printf("\r\n\n Loading data from file: %s", s.dataFileName.c_str());
            Rec() = loaded.record;
            // A return restored from an emergency copy is dropped unsaved:
            // its copy stays for the next start.
            s.restoredCopyPath.clear();
            if (loaded.repaired > 0) {
                Con().Printf("\r\n\n %d answer%s in the file %s out of range and will be asked again.",
                             loaded.repaired, loaded.repaired == 1 ? "" : "s", loaded.repaired == 1 ? "was" : "were");
                Wait(2);
            }
            Wait(1);
            s.dataChanged = 0;
            return true;
        }
        if (!OfferNewName(LoadFailureWords(loaded.kind), s.dataFilePath, LoadFailureReason(loaded.kind)))
            return false;
    }
}

#include "shell/emergency_copy.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "data/data_file.h"
#include "platform/file_facts.h"
#include "platform/files.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// FISCALIO.SAV, then FISCALIO.S01 to FISCALIO.S99: names a DOS-style
// entry of 12 characters can still take, one for each program ended at
// once.
const int kMoreCopies = 99;

std::vector<std::string> CopyNames() {
    std::vector<std::string> names{kEmergencyCopyName};
    for (int i = 1; i <= kMoreCopies; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "FISCALIO.S%02d", i);
        names.push_back(name);
    }
    return names;
}

// The mark on every copy kept: a file of one of the names that does not
// bear it (a data file saved under the name by other means, a file planted
// in a shared folder) is none of the user's kept returns.
constexpr std::string_view kKeptMark = "kept return";

std::string FolderOfDataFiles(const std::optional<std::string>& workingDirectory) {
    return workingDirectory && !workingDirectory->empty() ? *workingDirectory : CurrentDirectory();
}

// A copy is as private as the data file it stands for, and no wider than
// its owner alone: 0600, less what the data file denies.
unsigned CopyMode(const std::string& dataFile) {
    const unsigned dataMode = FileMode(dataFile);
    return dataMode == 0 ? 0600 : (dataMode & 0600) | 0400;
}

// When the copy was written, as the listing shows it.
std::string WhenKept(const std::string& path) {
    struct stat info {};
    std::tm local {};
    char text[32] = "";
    if (::lstat(path.c_str(), &info) == 0 && ::localtime_r(&info.st_mtime, &local) != nullptr)
        std::strftime(text, sizeof text, "kept %m/%d/%Y %H:%M", &local);
    return text;
}

// The kept return in the file, checked as a load checks a data file; none
// when the file is no whole return, or no ordinary file of its own.
std::optional<TaxReturn> ReadKeptReturn(const std::string& path) {
    if (!IsRegularFile(path)) return std::nullopt;
    LoadResult loaded = LoadReturnFromFile(path);
    if (loaded.kind != LoadResult::kLoaded) return std::nullopt;
    return loaded.record;
}

// Lists the kept returns and asks about the one at `current`.
void ShowOffer(const std::string& folder, const std::vector<std::string>& names, size_t current, bool damaged) {
    const size_t kListed = 8;
    Con().Clear();
    WriteHigh(names.size() == 1 ? "\r\n\n UNSAVED RETURN KEPT" : "\r\n\n UNSAVED RETURNS KEPT");
    Con().Printf(
        "\r\n\n When Fiscalio was ended before its changes were saved, the return was kept"
        "\r\n in this folder:\r\n %s\r\n",
        Printable(folder).c_str());
    for (size_t i = 0; i < names.size() && i < kListed; ++i)
        Con().Printf("\r\n   %-14s %s", Printable(names[i]).c_str(), WhenKept(JoinPath(folder, names[i])).c_str());
    if (names.size() > kListed) Con().Printf("\r\n   and %zu more", names.size() - kListed);
    const std::string name = Printable(names[current]);
    if (damaged)
        Con().Printf("\r\n\n %s is not a whole return and cannot be restored.", name.c_str());
    else
        Con().Printf("\r\n\n %s: R = Restore it (it counts as unsaved until you save it with S)", name.c_str());
    Con().Write("\r\n D = Discard it   Enter = Keep it for the next start..> ");
}

}  // namespace

namespace {

// Writes the copy under the first free name of the folder, marked as
// kept; false with the error of the last name tried (EEXIST: all taken),
// and markRefused when the copy could not be marked (it then took no
// name).
bool WriteCopy(const std::string& folder, const TaxReturn& taxReturn, unsigned mode, EmergencyCopy& copy,
               int& error, bool& markRefused) {
    markRefused = false;
    // The copy is marked before it takes its name: a program ended at any
    // moment, or a user copying it at once, never leaves a copy without
    // the mark. Where the file system keeps no marks at all every file
    // passes for marked. Any other refusal (a full disk, a quota) would
    // leave a copy the next start never offers: it is no copy kept, and
    // never takes the name.
    const auto mark = [&markRefused](const std::string& written) {
        markRefused = !MarkFile(written, kKeptMark) && errno != ENOTSUP;
        return !markRefused;
    };
    for (const std::string& name : CopyNames()) {
        copy.path = JoinPath(folder, name);
        const SaveResult saved = SaveReturnToNewFile(taxReturn, copy.path, mode, mark);
        error = saved.error;
        if (saved.kind == SaveResult::kSaved) {
            copy.outcome = EmergencyCopy::kKept;
            return true;
        }
        if (markRefused) return false;
        // A name taken by anything (another copy, a link, a folder) is
        // passed by; any other failure would meet the next name too.
        if (error != EEXIST) return false;
    }
    return false;
}

}  // namespace

EmergencyCopy KeepUnsavedReturn() {
    EmergencyCopy copy;
    const ProgramState& s = State();
    if (s.dataChanged == 0) return copy;
    const std::string bytes = DataFileBytes(Rec());
    // A restored return not changed since is kept already.
    if (!s.restoredCopyPath.empty() && ReadRegularFile(s.restoredCopyPath, bytes.size() + 1, false) == bytes) {
        copy.outcome = EmergencyCopy::kKept;
        copy.path = s.restoredCopyPath;
        return copy;
    }
    const std::string folder = FolderOfDataFiles(s.workingDirectory);
    const unsigned mode = CopyMode(JoinPath(folder, s.dataFileName));
    int error = 0;
    bool markRefused = false;
    if (WriteCopy(folder, Rec(), mode, copy, error, markRefused)) return copy;
    // Every name taken (a shared folder where others planted them all), or
    // the copy could not be marked there: the user's own folder, which
    // nobody else can fill and which may lie on another file system.
    if (error == EEXIST || markRefused) {
        const std::string own = StateDirectory();
        if (MakeDirectories(own) && WriteCopy(own, Rec(), mode, copy, error, markRefused)) return copy;
    }
    copy.outcome = EmergencyCopy::kFailed;
    copy.reason = std::strerror(error);
    return copy;
}

// A name the emergency copy takes, by its place in CopyNames(); -1 for any
// other name.
static int CopyNumber(std::string_view name) {
    if (name == kEmergencyCopyName) return 0;
    constexpr std::string_view kStem = "FISCALIO.S";
    if (name.size() != kStem.size() + 2 || !name.starts_with(kStem)) return -1;
    const char tens = name[kStem.size()], units = name[kStem.size() + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return -1;
    const int number = (tens - '0') * 10 + (units - '0');
    return number >= 1 && number <= kMoreCopies ? number : -1;
}

bool IsKeptReturnName(std::string_view name) { return CopyNumber(name) >= 0; }

std::vector<std::string> KeptReturnNames(const std::string& folder) {
    // One pass over the folder at every start, not a look-up of each of
    // the hundred names.
    std::vector<std::string> kept = ListFilesStartingWith(folder, "FISCALIO.S");
    // Only the copies this program kept for this user: another user's
    // file in a shared folder, or a file of the name without the mark, is
    // neither offered, restored nor removed.
    std::erase_if(kept, [&folder](const std::string& name) {
        if (CopyNumber(name) < 0) return true;
        const std::string path = JoinPath(folder, name);
        const PathFacts facts = LookAt(path);
        return facts.kind != PathFacts::kFile || !facts.mine || !BearsMark(path, kKeptMark);
    });
    std::sort(kept.begin(), kept.end(),
              [](const std::string& a, const std::string& b) { return CopyNumber(a) < CopyNumber(b); });
    return kept;
}

namespace {

// Offers the kept returns of one folder in turn; the one restored, if any.
// Esc ends these offers and sets stop.
std::optional<RestoredReturn> OfferKeptReturnsIn(const std::string& folder, bool& stop) {
    std::vector<std::string> names = KeptReturnNames(folder);
    size_t current = 0;
    bool damaged = false;
    while (current < names.size()) {
        ShowOffer(folder, names, current, damaged);
        const int key = ReadNavKey(true);
        const std::string path = JoinPath(folder, names[current]);
        if (key == 'R') {
            if (auto kept = ReadKeptReturn(path)) {
                Con().Printf(
                    "\r\n\n Return restored from %s. It is removed once the return is saved.",
                    Printable(names[current]).c_str());
                Wait(2);
                return RestoredReturn{*kept, path};
            }
            damaged = true;
        } else if (key == 'D') {
            RemoveRegularFile(path);
            names.erase(names.begin() + static_cast<long>(current));
            damaged = false;
        } else if (key == 13) {
            ++current;
            damaged = false;
        } else if (key == 27) {
            stop = true;
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RestoredReturn> OfferKeptReturns() {
    // Before the first initialization the folder is read as it will be;
    // then the user's own folder, where a copy goes when every name of the
    // working folder is taken.
    const std::string folder = FolderOfDataFiles(GetEnvironment("FSCOWD"));
    const std::string own = StateDirectory();
    // The offers stop even after an Esc at the screens before them.
    State().NavKey = ' ';
    bool stop = false;
    std::optional<RestoredReturn> restored = OfferKeptReturnsIn(folder, stop);
    if (!restored && !stop && !SameFile(folder, own)) restored = OfferKeptReturnsIn(own, stop);
    State().NavKey = ' ';
    return restored;
}

void RestoredReturnSaved(const std::string& savedPath) {
    ProgramState& s = State();
    if (s.restoredCopyPath.empty()) return;
    // Saved under the copy's own name, the copy is the saved return now.
    if (!SameFile(s.restoredCopyPath, savedPath)) RemoveRegularFile(s.restoredCopyPath);
    s.restoredCopyPath.clear();
}

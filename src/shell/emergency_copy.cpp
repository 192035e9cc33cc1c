#include "shell/emergency_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "data/tax_return.h"
#include "platform/files.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

std::string FolderOfDataFiles(const std::optional<std::string>& workingDirectory) {
    return workingDirectory && !workingDirectory->empty() ? *workingDirectory : CurrentDirectory();
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperCaseKey(static_cast<unsigned char>(a[i])) != UpperCaseKey(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Whether the copy would land on the data file: the user named the data
// file FISCALIO.SAV (in any case), or the two names lead to one file.
bool IsTheDataFile(const std::string& copyPath) {
    const ProgramState& s = State();
    if (SameName(s.dataFileName, kEmergencyCopyName)) return true;
    const std::string dataPath =
        s.dataFilePath.empty() ? JoinPath(FolderOfDataFiles(s.workingDirectory), s.dataFileName) : s.dataFilePath;
    struct stat copyInfo {}, dataInfo {};
    return ::stat(copyPath.c_str(), &copyInfo) == 0 && ::stat(dataPath.c_str(), &dataInfo) == 0 &&
           copyInfo.st_dev == dataInfo.st_dev && copyInfo.st_ino == dataInfo.st_ino;
}

}  // namespace

std::string EmergencyCopyPath() {
    return JoinPath(FolderOfDataFiles(State().workingDirectory), kEmergencyCopyName);
}

EmergencyCopy KeepUnsavedReturn() {
    EmergencyCopy copy;
    if (State().dataChanged == 0) return copy;
    copy.path = EmergencyCopyPath();
    if (IsTheDataFile(copy.path)) {
        copy.outcome = EmergencyCopy::kIsTheDataFile;
        return copy;
    }
    const TaxReturnImage image = ToImage(Rec());
    errno = 0;
    if (WriteFileAtomically(copy.path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()))) {
        copy.outcome = EmergencyCopy::kKept;
    } else {
        copy.outcome = EmergencyCopy::kFailed;
        copy.reason = errno != 0 ? std::strerror(errno) : "write failed";
    }
    return copy;
}

void KeptReturnNotice() {
    // Before the first initialization the folder is read as it will be.
    std::string folder = FolderOfDataFiles(GetEnvironment("FSCOWD"));
    if (!ReadRegularFile(JoinPath(folder, kEmergencyCopyName), 0)) return;
    // A control character in a folder name would move the cursor.
    for (char& ch : folder)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
    // The notice stops even after an Esc at the screens before it.
    State().NavKey = ' ';
    Con().Clear();
    WriteHigh("\r\n\n UNSAVED RETURN KEPT");
    Con().Printf(
        "\r\n\n When Fiscalio was last ended before its changes were saved, the return"
        "\r\n was kept in the file %s in this folder:\r\n %s"
        "\r\n\n L on the menu loads it: enter %s as the new name. S then saves it"
        "\r\n under the name you choose."
        "\r\n\n This notice comes at each start while the file is there.",
        kEmergencyCopyName, folder.c_str(), kEmergencyCopyName);
    PauseScreen();
}

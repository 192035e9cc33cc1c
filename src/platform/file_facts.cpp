/*
 * Looks at a path with lstat, so a link is described rather than followed. Ownership is judged
 * against the real user id. The mark is a user-namespace extended attribute, set and read with the
 * l-calls so that a link itself is never confused with its target. A test hook can make marking
 * fail under one folder.
 */
#include "platform/file_facts.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace {

constexpr char kMarkName[] = "user.fiscalio";

// The folder where marks are refused for the tests, and the error.
std::string refusedFolder;
int refusedError = 0;

}  // namespace

PathFacts LookAt(const std::string& path) {
    PathFacts facts;
    struct stat info {};
    // When lstat fails, kind stays kNothing and mine stays false.
    if (::lstat(path.c_str(), &info) != 0) return facts;
    facts.mine = info.st_uid == ::getuid();
    if (S_ISREG(info.st_mode)) {
        facts.kind = PathFacts::kFile;
    } else if (S_ISLNK(info.st_mode)) {
        facts.kind = PathFacts::kLink;
        struct stat target {};
        facts.leadsToFile = ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
        std::string text(4096, '\0');
        // readlink writes no terminator and keeps at most 4096 bytes; its length sets the size,
        // and a failure gives empty text.
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        text.resize(length > 0 ? static_cast<size_t>(length) : 0);
        facts.linkText = text;
    } else {
        facts.kind = S_ISDIR(info.st_mode) ? PathFacts::kFolder : PathFacts::kOther;
    }
    return facts;
}

void RefuseMarksIn(const std::string& folder, int error) {
    refusedFolder = folder;
    refusedError = error;
}

bool MarkFile(const std::string& path, std::string_view mark) {
    // Refusing "/tmp/a" catches "/tmp/a/x" and "/tmp/a/b/x", but not "/tmp/ab/x".
    if (refusedError != 0 && path.starts_with(refusedFolder + "/")) {
        errno = refusedError;
        return false;
    }
    return ::lsetxattr(path.c_str(), kMarkName, mark.data(), mark.size(), 0) == 0;
}

bool BearsMark(const std::string& path, std::string_view mark) {
    char value[64];
    const ssize_t length = ::lgetxattr(path.c_str(), kMarkName, value, sizeof value);
    // Only a file system with no attribute support passes; any other error fails, including a
    // missing attribute or a value longer than 64 bytes.
    if (length < 0) return errno == ENOTSUP;
    return std::string_view(value, static_cast<size_t>(length)) == mark;
}

std::string StateDirectory() {
    const auto state = GetEnvironment("XDG_STATE_HOME");
    // A relative value is to be ignored, as XDG says.
    if (state && !state->empty() && state->front() == '/') return JoinPath(*state, "fiscalio");
    return JoinPath(HomeDirectory(), ".local/state/fiscalio");
}

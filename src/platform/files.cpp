#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::optional<std::string> GetEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string WorkingDirectory() {
    auto value = GetEnvironment("FSCOWD");
    if (!value || value->empty()) return ".";
    return *value;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    std::string path(directory);
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

namespace {

// The folder part of a path, without the separators before its last
// name: "" when the path names no folder, "/" for a name in the root.
std::string_view FolderPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;
    return end == 0 ? path.substr(0, 1) : path.substr(0, end);
}

// The last name of a path: "" when the path ends in a separator.
std::string_view NamePart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char block[8192];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

// Writes all bytes to a descriptor, retrying short writes.
static bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxBytes, bool followLinks) {
    // O_NONBLOCK keeps a named pipe from blocking the open; it is no file
    // of ours and is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> result;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : kNotOrdinaryFile;
    } else {
        std::string bytes(maxBytes, '\0');
        size_t got = 0;
        while (got < maxBytes) {
            ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        if (error == 0) {
            bytes.resize(got);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    errno = error;
    return result;
}

std::string FileErrorText(int error) {
    return error == kNotOrdinaryFile ? "not an ordinary file" : std::strerror(error);
}

namespace {

// The file a path names once symbolic links are followed (a dangling link
// gives the path it points to); the path itself when it is no link.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    struct stat info {};
    for (int hops = 0; hops < 40 && ::lstat(current.c_str(), &info) == 0 && S_ISLNK(info.st_mode); ++hops) {
        std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        // A link that grew between the two calls is read as it was.
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) break;
        target.resize(static_cast<size_t>(length));
        current = target.front() == '/' ? target : JoinPath(FolderPart(current), target);
    }
    return current;
}

// This machine's name as a part of a file name: one word, no dots, so
// that a temporary file's name splits back into its parts.
const std::string& HostTag() {
    static const std::string tag = [] {
        char host[256] = {};
        std::string text = ::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0' ? host : "host";
        for (char& ch : text)
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') ch = '_';
        return text;
    }();
    return tag;
}

// ".NAME.HOST." begins the temporary files of NAME made on this machine;
// "PID-N.tmp" ends them.
std::string TemporaryPrefix(const std::string& name) { return "." + name + "." + HostTag() + "."; }

}  // namespace

std::string TemporaryFileName(const std::string& name, long pid, unsigned long n) {
    return TemporaryPrefix(name) + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

namespace {

// Removes what writes of the named file left in the folder when their
// program was killed part way: temporary files made on this machine by a
// process that is gone. A live process's file is its save in progress and
// is never touched; one made on another machine cannot be judged here.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    const std::string suffix = ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found(entry->d_name);
        if (found.size() <= prefix.size() + suffix.size() || !found.starts_with(prefix) || !found.ends_with(suffix))
            continue;
        const std::string_view middle = found.substr(prefix.size(), found.size() - prefix.size() - suffix.size());
        long pid = 0;
        const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
        if (error != std::errc() || pid <= 0 || end == middle.data() + middle.size() || *end != '-') continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string leftover = JoinPath(folder, found);
        if (IsRegularFile(leftover)) ::unlink(leftover.c_str());
    }
    ::closedir(dir);
}

// Makes a temporary file of this process for the named file in the
// folder, made anew (never an existing file or link); -1 with errno set
// when none can be made.
int MakeTemporary(const std::string& folder, const std::string& name, std::string& temporary) {
    static unsigned long counter = 0;
    for (int tries = 0; tries < 100; ++tries) {
        temporary = JoinPath(folder, TemporaryFileName(name, ::getpid(), ++counter));
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The permissions a new file gets: the usual ones, as the umask leaves them.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the bytes to a new temporary file beside the named one, with the
// mode given, and syncs it; its path in `temporary`. False, with errno
// set and nothing left behind, on failure.
bool WriteTemporary(const std::string& folder, const std::string& name, std::string_view bytes, mode_t mode,
                    std::string& temporary) {
    int fd = MakeTemporary(folder, name, temporary);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int number = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        number = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        errno = number;
    }
    return ok;
}

// Makes a completed rename or link durable; a folder that cannot be synced
// (some file systems refuse) does not undo it.
void SyncFolder(const std::string& folder) {
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

bool Fail(int* error, int number) {
    if (error != nullptr) *error = number;
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error) {
    const std::string target = FollowLinks(path);
    const std::string folder = ParentDirectory(target);
    const std::string name(NamePart(target));
    if (name.empty()) return Fail(error, EISDIR);
    RemoveLeftovers(folder, name);
    // The replacement keeps the old file's permissions.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    std::string temporary;
    if (!WriteTemporary(folder, name, bytes, mode, temporary)) return Fail(error, errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, number);
    }
    SyncFolder(folder);
    return true;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, int* error, unsigned mode,
                  const std::function<bool(const std::string& written)>& ready) {
    const std::string folder = ParentDirectory(path);
    const std::string name(NamePart(path));
    if (name.empty()) return Fail(error, EISDIR);
    if (PathExists(path)) return Fail(error, EEXIST);
    RemoveLeftovers(folder, name);
    std::string temporary;
    if (!WriteTemporary(folder, name, bytes, static_cast<mode_t>(mode & 0777 & NewFileMode()), temporary))
        return Fail(error, errno);
    if (ready && !ready(temporary)) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, number);
    }
    // link() never replaces what is there and never follows a link at the
    // new name: the name is taken whole or not at all.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    const int number = errno;
    ::unlink(temporary.c_str());
    if (!linked) return Fail(error, number);
    SyncFolder(folder);
    return true;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RemoveRegularFile(const std::string& path) { return IsRegularFile(path) && ::unlink(path.c_str()) == 0; }

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // The permission bits, since the superuser may write any file.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW: a link planted under the name would have the bytes
    // appended to whatever it points at. O_NONBLOCK: a named pipe with no
    // reader would hold the open for ever; it is refused below anyway.
    // Made for its owner alone: printed returns are as private as saved ones.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, bytes);
    ok = ::close(fd) == 0 && ok;
    return ok;
}

std::optional<std::vector<std::string>> ListFiles(const std::string& directory) {
    DIR* folder = ::opendir(directory.empty() ? "." : directory.c_str());
    if (folder == nullptr) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        // Files, and links to files; the type comes with the entry on
        // most file systems, else (and for a link) ask.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            regular = ::stat(JoinPath(directory, name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular) names.emplace_back(name);
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ListFilesStartingWith(const std::string& directory, std::string_view prefix) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(directory.empty() ? "." : directory.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        // The type comes with the entry on most file systems; else ask.
        const bool regular = entry->d_type == DT_UNKNOWN ? IsRegularFile(JoinPath(directory, name))
                                                         : entry->d_type == DT_REG;
        if (regular) names.emplace_back(name);
    }
    ::closedir(folder);
    return names;
}

std::string CurrentDirectory() {
    std::string path(256, '\0');
    while (::getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) return ".";
        path.resize(path.size() * 2);
    }
    path.resize(std::char_traits<char>::length(path.c_str()));
    return path;
}

static bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeDirectories(const std::string& path) {
    // Each folder of the path in turn, from the first: one that is there
    // already (or that another process makes meanwhile) is fine.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (folder.back() != '/' && !IsDirectory(folder)) ::mkdir(folder.c_str(), 0777);
    }
    if (!path.empty() && !IsDirectory(path)) ::mkdir(path.c_str(), 0777);
    return IsDirectory(path);
}

std::string HomeDirectory() {
    auto home = GetEnvironment("HOME");
    if (home && !home->empty()) return *home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string ParentDirectory(const std::string& path) {
    const std::string_view parent = FolderPart(path);
    return parent.empty() ? std::string(".") : std::string(parent);
}

unsigned FileMode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0;
}

// The file system and the environment, as the program needs them: whole
// files read and written at once, a directory listing, the working
// directory. Paths are std::string and joined with "/".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Value of an environment variable; none when it is unset.
std::optional<std::string> GetEnvironment(const char* name);

// The working directory of data and spool files: "FSCOWD" when it is set
// and not empty, else the current directory (".").
std::string WorkingDirectory();

// Joins a directory and a name with "/"; an empty directory gives the name.
std::string JoinPath(std::string_view directory, std::string_view name);

// Reads a whole file; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Reads at most maxBytes of an ordinary file; none when the path is not an
// ordinary file or cannot be read. A caller that wants an exact size asks
// for one byte more and so tells a long file from a right one without
// reading all of it. With followLinks false a symbolic link is refused too.
// When none, errno says why: the system's error, or kNotOrdinaryFile.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxBytes, bool followLinks = true);

// The error of a path that names something other than an ordinary file
// (a named pipe, a device), beside the system's error numbers.
inline constexpr int kNotOrdinaryFile = -1;

// The words of an error number, or of kNotOrdinaryFile.
std::string FileErrorText(int error);

// Writes a whole file so that a failure never destroys the previous one:
// the bytes go to a hidden temporary file in the same folder, which is
// flushed, synced and renamed over the target. Each write has a temporary
// file of its own (".NAME.HOST.PID-N.tmp"), so that two programs saving
// one file at once never move or remove each other's: each rename puts a
// whole file in place. A temporary file left by a program that was killed
// part way (its process is gone) is removed by the next write of the same
// file. False on any failure, with the target left as it was, no
// temporary file left behind and the system's error number in *error when
// it is given. A file that is replaced keeps its permissions; a symbolic
// link keeps pointing at the file, which is the one replaced.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

// The name of the n-th temporary file that process pid makes on this
// machine for the file called name.
std::string TemporaryFileName(const std::string& name, long pid, unsigned long n);

// Writes a whole file under a name that nothing has yet: never over a
// file, never through a symbolic link or into anything else already there.
// Written beside it and linked into place once whole, so that the name
// never holds half a file. False, with the system's error number in
// *error (EEXIST when the name is taken), on any failure. The file gets
// `mode` as far as the umask lets it (its owner alone by default).
// `ready`, when given, is handed the path of the whole file before it
// takes the name (to leave what must be on it from its first moment
// there); false, with errno saying why, stops the write and the name is
// never taken.
bool WriteNewFile(const std::string& path, std::string_view bytes, int* error = nullptr, unsigned mode = 0600,
                  const std::function<bool(const std::string& written)>& ready = nullptr);

// The permission bits of the file a path leads to; 0 when there is none.
unsigned FileMode(const std::string& path);

// Whether the path itself (a link not followed) is an ordinary file.
bool IsRegularFile(const std::string& path);

// Removes the path when it is an ordinary file (a link is not followed);
// false when it is not one or cannot be removed.
bool RemoveRegularFile(const std::string& path);

// Whether two paths lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

// Whether the path names an existing file (links followed) that its owner
// made read-only: no write permission at all, or none for this user.
bool IsReadOnlyFile(const std::string& path);

// Appends bytes to an ordinary file, creating it for its owner alone
// (0600; a file there keeps its mode). A symbolic link, a
// named pipe, a device or anything else that is not an ordinary file is
// refused at once (the open never waits); false then and on any failure.
bool AppendToFile(const std::string& path, std::string_view bytes);

// Names of the ordinary files of a directory (no folders, no names that
// begin with a dot), sorted by name; none when the directory cannot be read.
std::optional<std::vector<std::string>> ListFiles(const std::string& directory);

// Names of a directory's ordinary files (links are no ordinary files) that
// begin with `prefix`, in the directory's order; one pass over the
// directory, none when it cannot be read.
std::vector<std::string> ListFilesStartingWith(const std::string& directory, std::string_view prefix);

// The current directory as an absolute path.
std::string CurrentDirectory();

// The user's home directory: $HOME, else the password database, else ".".
std::string HomeDirectory();

// Whether anything (file, folder, link) exists at the path.
bool PathExists(const std::string& path);

// The folder part of a path ("." when it has none).
std::string ParentDirectory(const std::string& path);

// Makes a directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

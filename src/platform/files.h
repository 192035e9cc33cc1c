// The file system and the environment, as the program needs them: whole
// files read and written at once, a directory listing, the working
// directory. Paths are std::string and joined with "/".
#pragma once

#include <cstddef>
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
// reading all of it.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxBytes);

// Writes a whole file so that a failure never destroys the previous one:
// the bytes go to a hidden temporary file in the same folder, which is
// flushed, synced and renamed over the target. The temporary file has one
// fixed name for each target (".NAME.tmp"), so that one left by a write
// that was killed part way is replaced by the next. False on any failure,
// with the target left as it was, no temporary file left behind and the
// system's error number in *error when it is given. A file that is
// replaced keeps its permissions; a symbolic link keeps pointing at the
// file, which is the one replaced.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

// Whether the path names an existing file (links followed) that its owner
// made read-only: no write permission at all, or none for this user.
bool IsReadOnlyFile(const std::string& path);

// Appends bytes to a file, creating it; false on failure.
bool AppendToFile(const std::string& path, std::string_view bytes);

// Names of the ordinary files of a directory (no folders, no names that
// begin with a dot), sorted by name; none when the directory cannot be read.
std::optional<std::vector<std::string>> ListFiles(const std::string& directory);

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

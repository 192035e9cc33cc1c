// Key streams as text: one line of keys with C-like escapes ("\r" Enter,
// "\x1b" Esc, "\x00K" Left arrow, "\\" a backslash), so that a finding can
// be read, replayed and pasted into a scripted test. Lines that begin with
// '#' are comments.
#pragma once

#include <optional>
#include <string>
#include <vector>

using KeyStream = std::vector<int>;

// The keys as one escaped line.
std::string EscapeKeys(const KeyStream& keys);

// The keys of an escaped text (comment lines skipped); none when an
// escape is malformed.
std::optional<KeyStream> ParseKeys(const std::string& text);

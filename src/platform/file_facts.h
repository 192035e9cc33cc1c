// What a name in a shared folder holds, seen without following it (whose
// it is, where a link leads), and the mark the program leaves on the
// files it keeps for its user, so that another file of the same name is
// never taken for one of them.
#pragma once

#include <string>
#include <string_view>

struct PathFacts {
    enum Kind {
        kNothing,  // no such name
        kFile,     // an ordinary file
        kLink,     // a symbolic link
        kFolder,
        kOther,    // a named pipe, a device, a socket
    };
    Kind kind = kNothing;
    bool mine = false;         // the name itself belongs to this user
    bool leadsToFile = false;  // a link: it leads to an ordinary file
    std::string linkText;      // a link: where it points, as it says
};

// The facts of a path, links not followed.
PathFacts LookAt(const std::string& path);

// Leaves the mark on an ordinary file of this user (an extended attribute,
// user.fiscalio). False when it cannot be left.
bool MarkFile(const std::string& path, std::string_view mark);

// For the tests, which cannot fill a disk or a quota at will: from now
// on every mark on a file under the folder, at any depth, fails with the
// error given (0 lifts it).
void RefuseMarksIn(const std::string& folder, int error);

// Whether the file bears the mark. Where the file system keeps no marks
// at all, every file passes: its owner is then all that can be checked.
bool BearsMark(const std::string& path, std::string_view mark);

// The user's own folder of the program's state: $XDG_STATE_HOME/fiscalio,
// else ~/.local/state/fiscalio (not made here).
std::string StateDirectory();

// The emergency copy of an unsaved return. When a signal (a closed
// terminal window, kill, Ctrl-C, Ctrl-\) or a lost terminal ends the
// program with changes not yet saved, the return is written, atomically
// as a save writes it, to FISCALIO.SAV in the working directory of data
// files; never over the data file itself. The next start says so before
// the menu, and L loads it like any data file.
#pragma once

#include <string>

inline constexpr char kEmergencyCopyName[] = "FISCALIO.SAV";

struct EmergencyCopy {
    enum Outcome {
        kNothingToKeep,  // no unsaved changes
        kKept,           // written to path
        kIsTheDataFile,  // path is the data file: not written over it
        kFailed,         // could not be written; reason says why
    };
    Outcome outcome = kNothingToKeep;
    std::string path;
    std::string reason;
};

// Writes the return to the emergency copy when it has unsaved changes.
// Ordinary code: run where the program can act, never in a signal handler.
EmergencyCopy KeepUnsavedReturn();

// Where the emergency copy goes: the working directory of data files as
// the program last read it ("FSCOWD" when set, else the current
// directory).
std::string EmergencyCopyPath();

// At start-up: when an emergency copy waits in the working directory,
// says so and that L loads it, and pauses.
void KeptReturnNotice();

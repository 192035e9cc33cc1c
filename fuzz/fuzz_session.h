// One run of the program on a stream of keys: start-up, the menu and
// whatever the keys do, on the scripted console with a clock that does not
// wait and a printer in memory, checking the program's state after every
// key.
#pragma once

#include <cstddef>
#include <string>

#include "key_file.h"

struct SessionEnd {
    enum Kind {
        kKeysUsedUp,  // the program asked for a key after the last one
        kLeft,        // the program ended (menu X or Esc)
        kFault,       // a check failed; detail says which
    } kind = kKeysUsedUp;
    std::string detail;
};

// Writes the files every run starts with into the folder that is the
// working directory of the run: a FISCALIO.DAT whose codes are out of
// range and whose figures are large, so that menu L and Enter exercise
// the load checks and the repaired return is checked key by key after it.
void PrepareFolder(const std::string& folder);

// The first fault of the program-wide state (the record's amounts, counts
// and codes, the modes, the printer settings, the cursor); "" when none.
std::string FindStateFault();

// Runs the program on the keys in this process. After each key handed out,
// *keysRead (when given) holds how many were, so that a watcher outside
// knows how far a run got that crashed or hung. With a watchdog, every key
// read sets an alarm of that many seconds: a program that reads no key
// for so long is ended by SIGALRM.
SessionEnd RunSession(const KeyStream& keys, volatile size_t* keysRead, unsigned watchdogSeconds = 0);

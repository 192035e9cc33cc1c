// The batch commands under random inputs: mutated TAXSIM rows through
// --taxsim, mutated data files through --summary, and mutated reform files
// (--law) under which --taxsim taxes a set of rows, each run in a child
// process with a watchdog.
#pragma once

#include <string>

// Runs mutated inputs for the given seconds. Each run checks that the
// command ends with status 0 or 1 (no crash, no sanitizer report), that
// every output line has the header's number of fields and every field is
// a number (the file's name aside, and a rate not figured empty), and
// that no row takes more than a second. A failing input is written to `findings` as the file it was
// (replay: fiscalio --taxsim FILE, fiscalio --summary FILE, or
// fiscalio --law FILE --taxsim ROWS, the rows written beside it). Exit
// status 1 when anything was found.
int FuzzBatch(double seconds, unsigned long seed, const std::string& findings);

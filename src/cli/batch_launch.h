// Hands the batch commands (--summary, --compare, --taxsim) to the
// fiscalio-batch program. The interactive program links this file and
// nothing else of the batch: the batch's option parser brings the
// standard streams, whose start-up the interview should not pay for.
// No standard stream header belongs here.
#pragma once

// Whether an argument names a batch command.
bool IsBatchCommand(int argc, const char* const* argv);

// Runs fiscalio-batch in this process's place with the same arguments:
// the one beside this program's binary, else the installed one. Returns
// only when neither could be started, with status 1 after a message.
int RunBatchCommand(char** argv);

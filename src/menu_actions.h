// What each letter of the main menu does: the one place, with main(), that
// knows every section.
#pragma once

// Gives the main menu the program's actions for its letters.
void InstallMenuActions();

// Filing status, income, filing requirement, estimator, tax summary; a
// 'B' at the end of a step stops the chain there. Menu P runs it in
// Review/Print mode over the stored answers, as the batch commands do.
void FullInterviewChain();

// The main menu: start-up, the menu loop and its dispatch, and leaving.
#pragma once

inline constexpr const char* kVersion = "1.06";
inline constexpr int kTaxYear = 1993;
inline constexpr int kPriorYear = kTaxYear - 1;
inline constexpr int kNextYear = kTaxYear + 1;

// Filing status, income, filing requirement, estimator, tax summary; a
// 'B' at the end of a step stops the chain there. Menu P runs it in
// Review/Print mode over the stored answers, as the batch commands do.
void FullInterviewChain();

// Runs the program until the user leaves; returns the exit status.
int MainMenu();

void WelcomeScreen();
void NotesScreen();

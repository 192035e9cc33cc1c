// The main menu: start-up, the menu loop and its dispatch, and leaving.
#pragma once

#include "data/tax_year_constants.h"

inline constexpr const char* kVersion = "1.06";

// Runs the program until the user leaves; returns the exit status.
int MainMenu();

void WelcomeScreen();
void NotesScreen();

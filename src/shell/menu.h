// The main menu: start-up, the menu loop, and leaving. The menu knows no
// section: each letter runs the action that the top of the program put in
// its table.
#pragma once

#include "data/tax_year_constants.h"

inline constexpr const char* kVersion = "1.06";

// What a letter of the menu does; true when the user leaves the program.
using MenuAction = bool (*)();

// The menu's letters and what each does, and what a fresh return needs
// beyond its new-return values.
struct MenuActions {
    // By letter, 'A' to 'Z'; Esc is taken as 'X'. A letter without an
    // action is no choice of the menu.
    MenuAction letters[26] = {};
    // Forms the figures the return does not hold, for a return just begun.
    void (*freshReturn)() = nullptr;
};

// Gives the menu its actions; kept until given others.
void SetMenuActions(const MenuActions& actions);

// Runs the program until the user leaves; returns the exit status.
int MainMenu();

void WelcomeScreen();
void NotesScreen();

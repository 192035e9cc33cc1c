// What each letter of the main menu does: the one place, with main(), that
// knows every section.
#pragma once

// Gives the main menu the program's actions for its letters.
void InstallMenuActions();

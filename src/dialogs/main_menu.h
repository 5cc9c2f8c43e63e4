// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: a red-framed panel with "ALEMBO" down its dark strip and
// nine items, each leading to one function of the program.

#include "dialogs/choice_list.h"

// The one list the menu is drawn and chosen with.
inline ChoiceList main_menu;

// Shows the menu at (x, y), lets the user choose and opens the chosen
// function; the caller restores the screen afterwards.
void RunMainMenu(int x, int y);

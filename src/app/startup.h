// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: data directory, fonts, graphics mode, mouse, opening screen,
// the table and the saved screen.

#include "platform/text/short_text.h"

// Reads and registers the ten font files; a refused font ends the program
// with "** ERROR **" and exit code 1.
void LoadFonts();
// Enters the graphics mode; without one the program ends with exit code 9.
void OpenGraphics(const ShortText& driver_path);
void ClearScreen();
// Everything from the start to the main loop.
void StartUp();

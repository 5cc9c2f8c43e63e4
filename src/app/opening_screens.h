// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opening screen, the missing-driver warning, the please-wait box and
// the exit confirmation.

#include "dialogs/message_boxes.h"
#include "platform/text/short_text.h"

// The exit confirmation's own button box.
inline ButtonBox exit_box;

// The logo screen's water molecule, H2O, for the logo at (x, y): its atoms
// centred on row y + 222, from x + 61 to x + 227.
void DrawWaterMolecule(int x, int y);
// The logo screen, kept for 999 ms; the caller then draws the table.
void ShowSplash(int x, int y);
// Resets the mouse driver. Without one, shows the warning, waits for a key
// and ends the program.
void CheckMouseDriver(int x, int y);
// "Proszę czekać..." in a box that stays until the screen is restored.
void ShowWaitBox(int x, int y);
// Asks the question; the first button ends the program, anything else
// fills the panel in fill_colour and returns for the caller to restore the
// screen.
void ConfirmExit(int x, int y, int frame_colour, int fill_colour, const ShortText& caption,
                 const ShortText& question, const ShortText& yes_label, const ShortText& no_label,
                 ButtonBox& box);

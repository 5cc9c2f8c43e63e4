// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opening screen, the missing-driver warning, the please-wait box and
// the exit confirmation.

#include <array>

#include "dialogs/message_boxes.h"
#include "platform/text/short_text.h"

// The exit confirmation's own button box.
inline ButtonBox exit_box;

// The logo screen's water molecule, H2O, for the logo at (x, y): its atoms
// centred on row y + 222, from x + 61 to x + 227. The icon is drawn from
// the same parts (generators/make_icon.cpp).
struct MoleculeAtom {
  int x = 0, y = 0, radius = 0;
  // A shaded disc's colours and highlight (ui/beads.h, DrawShadedDisc).
  int dark = 0, light = 0, highlight = 0, rise = 0;
  // The atom's letter, its top left corner at (letter_x, letter_y).
  char letter = ' ';
  int letter_x = 0, letter_y = 0;
};
struct BondRow {
  int y = 0, colour = 0;
};
struct WaterMolecule {
  // The bond, a rod of one-pixel rows from bond_x1 to bond_x2.
  int bond_x1 = 0, bond_x2 = 0;
  std::array<BondRow, 6> bond;
  // The oxygen first: the hydrogens are drawn after it.
  std::array<MoleculeAtom, 3> atoms;
};
inline constexpr WaterMolecule kWaterMolecule{
    77, 211, {{{220, 0}, {227, 0}, {221, 15}, {222, 15}, {225, 8}, {226, 8}}},
    {{{144, 222, 19, 4, 12, 4, 15, 'O', 137, 204},
      {211, 222, 16, 1, 9, 3, 12, 'H', 201, 204},
      {77, 222, 16, 1, 9, 3, 12, 'H', 67, 204}}}};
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

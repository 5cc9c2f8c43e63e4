// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The molar-mass window "Masa molowa": a formula typed in, its molar mass
// and each element's atoms, mass and share of it.

#include <optional>

#include "dialogs/line_editor.h"
#include "tools/formula.h"
#include "ui/canvas.h"
#include "ui/scroll_bar.h"

struct MolarMassWindow {
  LineEditor Editor;
  std::optional<FormulaResult> Result;  // of the last formula computed
  ShortText Computed;  // that formula, as typed
  int TopRow = 0;  // the first table row shown
  bool ButtonHeld = false;  // a click is answered once, on the press
  ScrollBar Bar;  // its Window is the window's canvas
};

inline MolarMassWindow molar_mass;

// Runs the window at (x, y) with an empty field; fill_colour paints it when
// it closes.
void RunMolarMass(int x, int y, int frame_colour, int fill_colour);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon for the scalable size: the water molecule's parts as SVG shapes,
// in the same square and colours as the drawn sizes.

#include <array>
#include <string>

#include "app/opening_screens.h"

// Where an atom's letter came out in the drawing, in screen pixels.
struct LetterBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The molecule drawn at (0, 0), in the square from (left, top) of side
// side; the letters' boxes in the order of its atoms.
std::string MoleculeSvg(const WaterMolecule& molecule, const std::array<LetterBox, 3>& letters, int left, int top,
                        int side);

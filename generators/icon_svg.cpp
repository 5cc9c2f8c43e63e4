// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_svg.h"

#include <cstdio>

#include "platform/palette.h"

namespace {

std::string Colour(int index) {
  const platform::Rgb rgb = platform::kPalette[static_cast<std::size_t>(index)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

// A pixel covers the square from its coordinates to the next ones, so the
// pixel row y is the band from y to y + 1, and a disc of radius r drawn
// round pixel (x, y) covers r + 0.5 round its middle.
std::string MoleculeSvg(const WaterMolecule& molecule, const std::array<LetterBox, 3>& letters, int left, int top,
                        int side) {
  std::string svg = Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"%d %d %d %d\">\n", side, side,
      left, top, side, side);
  for (const BondRow& row : molecule.bond)
    svg += Format("  <rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"%s\"/>\n", molecule.bond_x1, row.y,
                  molecule.bond_x2 - molecule.bond_x1 + 1, Colour(row.colour).c_str());
  for (const MoleculeAtom& a : molecule.atoms) {
    const double x = a.x + 0.5, y = a.y + 0.5, r = a.radius + 0.5;
    svg += Format("  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", x, y, r, Colour(a.dark).c_str());
    svg += Format("  <path d=\"M %g %g A %g %g 0 0 1 %g %g Z\" fill=\"%s\"/>\n", x - r, y, r, r, x + r, y,
                  Colour(a.light).c_str());
    svg += Format("  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", x, y - a.rise, a.highlight + 0.5,
                  Colour(15).c_str());
  }
  for (std::size_t i = 0; i < molecule.atoms.size(); ++i) {
    const LetterBox& box = letters[i];
    // A serif face's capitals stand about 0.7 of its size.
    svg += Format(
        "  <text x=\"%g\" y=\"%d\" font-family=\"serif\" font-size=\"%g\" text-anchor=\"middle\" "
        "fill=\"%s\">%c</text>\n",
        (box.left + box.right + 1) / 2.0, box.bottom + 1, (box.bottom - box.top + 1) / 0.7, Colour(0).c_str(),
        molecule.atoms[i].letter);
  }
  return svg + "</svg>\n";
}

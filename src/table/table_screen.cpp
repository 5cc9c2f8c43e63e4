// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_screen.h"

#include <array>
#include <string>

#include "platform/graphics/graphics.h"
#include "table/element_catalogue.h"
#include "table/legend.h"
#include "table/table_cells.h"
#include "table/table_grid.h"
#include "ui/primitives.h"
#include "ui/text.h"
#include "platform/words.h"

namespace {

// Paints the periodic table screen from constant tables. DrawTableScreen first stores the origin
// and colours in the shared table_screen, because the drawing functions read them from the
// TableScreen they are given, and its fields start at zero. DrawPeriodicTable then fills the
// background and puts the title bar, legend, headings and element cells on top, in that order.
// Headings carry their own coordinates, while cells get theirs from CellCorner.
struct Heading {
  ShortText Text;
  int X, Y;
  int Shape;
};

// The coordinates follow CellCorner's grid by hand: IIA in column 2 stands at 30 + 33 = 63, and
// period 7 at 50 + 45 * 6 = 320. A change of cell size or margin has to be repeated here.
constexpr std::array<Heading, 23> kHeadings = {{
    {"IA", 30, 28, 1},    {"VIIIA", 591, 28, 1}, {"IIA", 63, 73, 1},   {"IIIA", 426, 73, 1},
    {"IVA", 459, 73, 1},  {"VA", 492, 73, 1},    {"VIA", 525, 73, 1},  {"VIIA", 558, 73, 1},
    {"IIIB", 96, 163, 1}, {"IVB", 129, 163, 1},  {"VB", 162, 163, 1},  {"VIB", 195, 163, 1},
    {"VIIB", 228, 163, 1}, {"VIIIB", 261, 158, 3}, {"IB", 360, 163, 1}, {"IIB", 393, 163, 1},
    {"1", 15, 50, 2},     {"2", 15, 95, 2},      {"3", 15, 140, 2},    {"4", 15, 185, 2},
    {"5", 15, 230, 2},    {"6", 15, 275, 2},     {"7", 15, 320, 2},
}};

// The main rows first, skipping the lanthanides and actinides, then their
// two rows: first and last atomic numbers of each run.
struct Run {
  int First, Last;
};
// Together the runs hold 57 + 18 + 7 + 14 + 14 = 110 elements, each once.
constexpr std::array<Run, 5> kCellOrder = {{{1, 57}, {72, 89}, {104, 110}, {58, 71}, {90, 103}}};

int CategoryColour(const TableScreen& table, Category category) {
  switch (category) {
    case Category::kMetal: return table.MetalColour;
    case Category::kNonmetal: return table.NonmetalColour;
    case Category::kMetalloid: return table.MetalloidColour;
    case Category::kGas: return table.GasColour;
  }
  // Reached only by a value outside the four categories.
  return table.MetalColour;
}

void DrawTitleBar(const TableScreen& table, const ShortText& title) {
  const int x = table.OriginX;
  const int y = table.OriginY;
  Bar(x + 1, y, x + bgi::getmaxx(), y + 18, 1);
  // Painted over the left end of the title bar, so it must follow it.
  Bar(x + 1, y, x + 33, y + 18, 7);  // the close box
  bgi::setcolor(0);
  bgi::line(x + 34, y, x + 34, y + 19);
  bgi::line(x, y + 19, x + bgi::getmaxx(), y + 19);
  SetTextStyle(0, bgi::kHorizontal, 1);
  DrawShadowText(x + 12, y + 5, 4, "X");
  bgi::setcolor(15);
  DrawText(x + 44, y + 6, title);
}

void DrawCell(const TableScreen& table, const Element& element) {
  const ScreenPoint corner = CellCorner(element);
  const int style = element.Symbol.Size() == 3 ? 1 : 0;
  DrawElementCell(table, corner.X, corner.Y, style, CategoryColour(table, element.Kind),
                  std::string_view(std::to_string(element.Number)), element.Symbol, element.Mass);
}

}  // namespace

void DrawTableScreen(const ShortText& title) {
  SetTableOrigin(table_screen, 0, 0);
  // The gas colour is the fourth argument, although GasColour is the last colour field in the
  // struct.
  SetTableColours(table_screen, 3, 11, 2, 6, 0, 14, 0);
  DrawPeriodicTable(table_screen, title);
}

void SetTableOrigin(TableScreen& table, int x, int y) {
  table.OriginX = Int16(x);
  table.OriginY = Int16(y);
}

void SetTableColours(TableScreen& table, int metal, int nonmetal, int metalloid, int gas,
                     int cell_text, int heading_fill, int heading_text) {
  table.MetalColour = Int16(metal);
  table.NonmetalColour = Int16(nonmetal);
  table.MetalloidColour = Int16(metalloid);
  table.GasColour = Int16(gas);
  table.CellTextColour = Int16(cell_text);
  table.HeadingFillColour = Int16(heading_fill);
  table.HeadingTextColour = Int16(heading_text);
}

void DrawPeriodicTable(const TableScreen& table, const ShortText& title) {
  Bar(table.OriginX, table.OriginY, table.OriginX + bgi::getmaxx(), table.OriginY + bgi::getmaxy(), 7);
  DrawTitleBar(table, title);
  DrawLegend(table);
  for (const Heading& heading : kHeadings) DrawHeadingCell(table, heading.X, heading.Y, heading.Shape, heading.Text);
  // Atomic numbers start at 1 and the catalogue's index at 0, so element 72 is read from entry 71.
  for (const Run& run : kCellOrder)
    for (int n = run.First; n <= run.Last; ++n) DrawCell(table, kElements[static_cast<std::size_t>(n - 1)]);
}

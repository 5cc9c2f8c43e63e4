// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_cells.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/graphics/graphics.h"
#include "table/table_grid.h"
#include "ui/text.h"

namespace {

struct HeadingShape {
  int Width, Height;
  int Font, Size;
  int TextX, TextY;  // from the top-left corner
};

constexpr std::array<HeadingShape, 4> kHeadingShapes = {{
    {33, 22, kSmallFont, 4, 4, 5},
    {33, 22, kSmallFont, 4, 4, 5},
    {15, 45, kTriplexFont, 1, 4, 11},
    {99, 27, kSmallFont, 4, 33, 6},
}};

// Where style 1 puts the symbol's letters, from the cell's left edge.
constexpr std::array<int, 3> kLetterX = {1, 11, 22};

// A black outline of w by h with each pixel row inside it drawn as a line
// in the fill colour.
void DrawFilledCell(int x, int y, int w, int h, int fill) {
  bgi::setcolor(0);
  bgi::rectangle(x, y, x + w, y + h);
  bgi::setcolor(fill);
  for (int i = 1; i <= h - 1; ++i) bgi::line(x + 1, y + i, x + w - 1, y + i);
}

}  // namespace

void DrawHeadingCell(const TableScreen& table, int x, int y, int shape, const ShortText& text) {
  const HeadingShape& s = kHeadingShapes[static_cast<std::size_t>(shape)];
  x += table.OriginX;
  y += table.OriginY;
  DrawFilledCell(x, y, s.Width, s.Height, table.HeadingFillColour);
  SetTextStyleColour(s.Font, bgi::kHorizontal, s.Size, table.HeadingTextColour);
  DrawText(x + s.TextX, y + s.TextY, text);
}

void DrawElementCell(const TableScreen& table, int x, int y, int style, int fill,
                     const ShortText& number, const ShortText& symbol, const ShortText& mass) {
  x += table.OriginX;
  y += table.OriginY;
  DrawFilledCell(x, y, kCellWidth, kCellHeight, fill);
  SetTextStyleColour(kSmallFont, bgi::kHorizontal, 4, table.CellTextColour);
  DrawText(x + 3, y + 2, number);
  DrawText(x + 2, y + 32, mass);
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 1);
  if (style == 1) {
    const std::size_t letters = std::min(kLetterX.size(), symbol.Size());
    for (std::size_t i = 0; i < letters; ++i) DrawText(x + kLetterX[i], y + 11, symbol.View().substr(i, 1));
  } else {
    DrawText(x + 1, y + 11, symbol);
  }
}

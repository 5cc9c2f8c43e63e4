// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/legend.h"

#include <array>

#include "platform/graphics/graphics.h"
#include "ui/primitives.h"
#include "ui/text.h"

// Draws the legend at fixed offsets from the table's origin: frame, title strip, body, then four
// colour samples and their names. Each fill comes before the text that lies on it. The click bands
// in kLegendRows are separate figures, so moving a row here means changing them too.
void DrawLegend(const TableScreen& table) {
  const int x = table.OriginX;
  const int y = table.OriginY;
  bgi::setcolor(0);
  bgi::rectangle(x + 162, y + 35, x + 362, y + 132);
  Bar(x + 163, y + 36, x + 361, y + 47, 1);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 15);
  DrawText(x + 222, y + 38, "Legenda");
  Bar(x + 163, y + 48, x + 361, y + 131, 15);
  bgi::setcolor(0);
  bgi::line(x + 162, y + 48, x + 362, y + 48);

  struct Key {
    int Top;
    int Colour;
  };
  // Same order as kLegendRows, since sample and name are paired only by position.
  const std::array<Key, 4> keys = {{{54, table.MetalColour},
                                    {73, table.NonmetalColour},
                                    {92, table.MetalloidColour},
                                    {111, table.GasColour}}};
  for (const Key& key : keys) {
    bgi::setcolor(0);
    bgi::rectangle(x + 187, y + key.Top, x + 217, y + key.Top + 15);
    Bar(x + 188, y + key.Top + 1, x + 216, y + key.Top + 14, key.Colour);
  }

  SetTextStyleColour(kTriplexFont, bgi::kHorizontal, 1, 0);
  // Names step by 19 like the samples: the second is at 68, five above its sample's 73.
  for (std::size_t i = 0; i < kLegendRows.size(); ++i)
    DrawText(x + 238, y + 49 + 19 * static_cast<int>(i), kLegendRows[i].Topic);
}

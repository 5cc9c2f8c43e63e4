// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen: the periodic table, its legend and title bar, drawn once
// at start-up and afterwards put back from the saved image.

#include <cstdint>
#include <vector>

#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct TableScreen {
  std::int16_t MetalColour = 0;
  std::int16_t NonmetalColour = 0;
  std::int16_t MetalloidColour = 0;
  std::int16_t CellTextColour = 0;
  std::int16_t HeadingFillColour = 0;
  std::int16_t HeadingTextColour = 0;
  std::int16_t GasColour = 0;
  // Added to every coordinate of the drawing.
  std::int16_t OriginX = 0;
  std::int16_t OriginY = 0;
  // The table's drawing state; the toolkit's text operations use the
  // graphics component's current style and need none of it.
  Canvas Drawing;
  // The image of the working area, taken once after the table is drawn.
  std::vector<std::uint8_t> SavedScreen;
};

inline TableScreen table_screen;

// The whole screen with the title in its title bar, drawn with table_screen.
void DrawTableScreen(const ShortText& title);
void SetTableOrigin(TableScreen& table, int x, int y);
void SetTableColours(TableScreen& table, int metal, int nonmetal, int metalloid, int gas,
                     int cell_text, int heading_fill, int heading_text);
void DrawPeriodicTable(const TableScreen& table, const ShortText& title);

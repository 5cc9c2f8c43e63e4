#pragma once
// The main screen: the periodic table, its legend and title bar.

#include <cstdint>
#include <vector>

#include "platform/text/short_text.h"

struct TableScreen {
  // The image of the working area, taken once after the table is drawn.
  std::vector<std::uint8_t> SavedScreen;
};

inline TableScreen table_screen;

void DrawTableScreen(const ShortText& title);

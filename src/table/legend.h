// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box that names the four category colours.

#include <array>
#include <string_view>

#include "table/table_screen.h"

// The legend's rows as a click finds them: the band of screen rows (x 159
// to 357, bounds included) and the category topic each opens.
struct LegendRow {
  int Y1, Y2;
  std::string_view Topic;
};

inline constexpr std::array<LegendRow, 4> kLegendRows = {
    {{54, 69, "Metale"}, {73, 88, "Niemetale"}, {91, 107, "Metaloidy"}, {110, 124, "Gazy"}}};

void DrawLegend(const TableScreen& table);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an element's cell lies on the screen: neighbouring cells share
// their border lines.

#include "table/element_catalogue.h"

inline constexpr int kCellWidth = 33;
inline constexpr int kCellHeight = 45;

struct ScreenPoint {
  int X;
  int Y;
};

// The top-left corner of the cell, before the table's origin is added.
constexpr ScreenPoint CellCorner(const Element& element) {
  const int x = 30 + kCellWidth * (element.Column - 1);
  if (element.Row == kLanthanideRow) return {x, 380};
  if (element.Row == kActinideRow) return {x, 425};
  return {x, 50 + kCellHeight * (element.Row - 1)};
}

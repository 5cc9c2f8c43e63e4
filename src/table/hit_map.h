// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map from a left click on the table to the topic it opens.

#include <cstdint>
#include <vector>

#include "platform/text/short_text.h"

// Every rectangle is tested relative to this point.
struct HitOrigin {
  std::int8_t X = 0;
  std::int8_t Y = 0;
};

inline HitOrigin hit_origin;

// A clickable rectangle, bounds included, and what it opens.
struct HitRectangle {
  int X1, X2, Y1, Y2;
  ShortText Kind;  // the TopicKind of the window
  ShortText Topic;
};

void SetHitOrigin(int x, int y);

// The elements in atomic-number order, then the periods, then the groups:
// the order in which they are tested.
const std::vector<HitRectangle>& HitRectangles();

// Reads MouseState and opens the information window of every rectangle
// under a left click, in turn.
void HitTestTable();

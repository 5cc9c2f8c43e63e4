// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing state of one window: its inner rectangle, its panel rectangle
// and the colour of the panel's outline. The toolkit reads it; a window sets
// the rectangles before drawing.

#include <cstdint>

struct Canvas {
  std::int16_t InnerX = 0;
  std::int16_t InnerY = 0;
  std::int16_t InnerWidth = 0;
  std::int16_t InnerHeight = 0;
  std::int16_t PanelX = 0;
  std::int16_t PanelY = 0;
  std::int16_t PanelWidth = 0;
  std::int16_t PanelHeight = 0;
  std::int16_t FrameColour = 0;
};

// The Canvas of the program's main windows; dialogs and tool windows keep
// their own.
inline Canvas main_canvas;

void SetPanel(Canvas& canvas, int x, int y, int width, int height, int frame_colour);
void SetInnerPanel(Canvas& canvas, int x, int y, int width, int height);

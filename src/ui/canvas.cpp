// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas.h"

#include "platform/words.h"

// Stores the two rectangles of a Canvas, each value passed through Int16, and draws nothing.
// Setting the panel leaves the inner rectangle as it was, and the other way round.
void SetPanel(Canvas& canvas, int x, int y, int width, int height, int frame_colour) {
  canvas.PanelX = Int16(x);
  canvas.PanelY = Int16(y);
  canvas.PanelWidth = Int16(width);
  canvas.PanelHeight = Int16(height);
  canvas.FrameColour = Int16(frame_colour);
}

void SetInnerPanel(Canvas& canvas, int x, int y, int width, int height) {
  canvas.InnerX = Int16(x);
  canvas.InnerY = Int16(y);
  canvas.InnerWidth = Int16(width);
  canvas.InnerHeight = Int16(height);
}

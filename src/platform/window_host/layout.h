// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 640 x 480 screen goes in the window and (palette.h) how its 16
// colour indices look: the arithmetic of the window host, free of SDL.

#include "platform/palette.h"

namespace platform {

// A rectangle of window or output pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The whole factor a new window scales the screen by: 2 when that fits the
// desktop area, else the largest that fits, and at least 1.
int InitialScale(int desktop_width, int desktop_height);

// Where the screen is drawn in an area of the given size: scaled by the
// largest whole factor that fits, centred, the rest left black. An area too
// small for the screen at 1x gets it shrunk to fit, aspect kept.
PixelRect FitScreen(int area_width, int area_height);

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The screen pixel under a point of the area the screen was fitted into;
// points in the black border go to the nearest edge pixel.
ScreenPoint AreaToScreen(int x, int y, const PixelRect& screen);

// The point of the area at the middle of a screen pixel: where the system
// pointer goes to stand on that pixel.
ScreenPoint ScreenToArea(ScreenPoint pixel, const PixelRect& screen);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/layout.h"

#include <algorithm>

#include "platform/graphics/graphics.h"

namespace platform {
namespace {

// Integer arithmetic that fits the program's screen into an area and maps points both ways. The
// rectangle FitScreen returns is what AreaToScreen and ScreenToArea take, so both must get the one
// made for the current area size.
constexpr int kWidth = bgi::kScreenWidth;
constexpr int kHeight = bgi::kScreenHeight;

}  // namespace

int InitialScale(int desktop_width, int desktop_height) {
  return std::clamp(std::min(desktop_width / kWidth, desktop_height / kHeight), 1, 2);
}

PixelRect FitScreen(int area_width, int area_height) {
  // For 1920 x 1080 this is min(3, 2) = 2: a 1280 x 960 screen at (320, 60).
  const int scale = std::min(area_width / kWidth, area_height / kHeight);
  int width = kWidth * scale;
  int height = kHeight * scale;
  if (scale == 0) {
    // Compare aspects in integers: the narrower side decides.
    if (area_width * kHeight <= area_height * kWidth) {
      // An area of 320 x 400 gets a 320 x 240 screen, 80 down.
      width = area_width;
      height = area_width * kHeight / kWidth;
    } else {
      height = area_height;
      width = area_height * kWidth / kHeight;
    }
  }
  return {(area_width - width) / 2, (area_height - height) / 2, width, height};
}

ScreenPoint AreaToScreen(int x, int y, const PixelRect& screen) {
  // An empty rectangle would divide by zero below.
  if (screen.width <= 0 || screen.height <= 0) return {};
  // Points left of or above the screen divide towards 0 and clamp to 0 alike.
  return {std::clamp((x - screen.x) * kWidth / screen.width, 0, kWidth - 1),
          std::clamp((y - screen.y) * kHeight / screen.height, 0, kHeight - 1)};
}

ScreenPoint ScreenToArea(ScreenPoint pixel, const PixelRect& screen) {
  // At 2x, pixel 319 goes to offset 639, which AreaToScreen takes back to 319.
  return {screen.x + (2 * pixel.x + 1) * screen.width / (2 * kWidth),
          screen.y + (2 * pixel.y + 1) * screen.height / (2 * kHeight)};
}

}  // namespace platform

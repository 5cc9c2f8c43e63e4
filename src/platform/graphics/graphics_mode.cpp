// Entering and leaving the graphics mode, pages, viewport and pixels.
#include <algorithm>
#include <cstdlib>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"
#include "platform/host.h"

namespace bgi {

void initgraph(int* driver, int* mode, std::string_view) {
  if (!platform::host->OpenScreen()) {
    graphics.result = kGrNotDetected;
    *driver = -2;
    return;
  }
  const auto fonts = graphics.fonts;  // registered fonts survive the mode change
  graphics = GraphicsState{};
  graphics.fonts = fonts;
  graphics.open = true;
  *driver = 9;  // VGA
  *mode = kVgaHigh;
}

int graphresult() {
  const int result = graphics.result;
  graphics.result = kGrOk;
  return result;
}

void closegraph() {
  if (!graphics.open) return;
  graphics.open = false;
  platform::host->CloseScreen();
}

void cleardevice() {
  Page& page = ActivePage();
  std::fill(page.pixels.begin(), page.pixels.end(), static_cast<std::uint8_t>(graphics.background));
  graphics.current_x = graphics.current_y = 0;
  MarkDrawn();
}

void setbkcolor(int colour) { graphics.background = colour & 15; }
int getbkcolor() { return graphics.background; }
int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
int getmaxcolor() { return 15; }
int getgraphmode() { return kVgaHigh; }

std::string_view getmodename(int mode) {
  return mode == kVgaHigh ? "640 x 480 VGA" : "Invalid graphics mode";
}

void setactivepage(int page) {
  if (page >= 0 && page < kPageCount) graphics.active_page = page;
}

void setvisualpage(int page) {
  if (page >= 0 && page < kPageCount) {
    graphics.visual_page = page;
    ++graphics.visual_changes;
  }
}

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right ||
      top > bottom) {
    graphics.result = -11;  // grError
    return;
  }
  graphics.viewport = {left, top, right, bottom, clip != 0};
  graphics.current_x = graphics.current_y = 0;
}

void getviewsettings(ViewPort* viewport) { *viewport = graphics.viewport; }

void clearviewport() {
  const ViewPort& v = graphics.viewport;
  Page& page = ActivePage();
  for (int y = v.top; y <= v.bottom; ++y)
    std::fill_n(page.pixels.begin() + y * kScreenWidth + v.left, v.right - v.left + 1,
                static_cast<std::uint8_t>(graphics.background));
  graphics.current_x = graphics.current_y = 0;
  MarkDrawn();
}

void setcolor(int colour) { graphics.colour = colour & 15; }
int getcolor() { return graphics.colour; }

void putpixel(int x, int y, int colour) {
  Plot(x, y, static_cast<std::uint8_t>(colour & 15));
  MarkDrawn();
}

int getpixel(int x, int y) {
  const ViewPort& v = graphics.viewport;
  const int sx = x + v.left;
  const int sy = y + v.top;
  if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return 0;
  return ActivePage().pixels[static_cast<std::size_t>(sy * kScreenWidth + sx)];
}

}  // namespace bgi

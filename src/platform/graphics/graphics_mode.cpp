// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and leaving the graphics mode, pages, viewport and pixels.
#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"
#include "platform/host.h"

namespace bgi {

// Opens and closes the graphics mode, and holds the calls that set up pages, viewport and colours
// and that clear or read pixels, all working on the one global graphics state. Opening replaces
// that state, so settings made before initgraph are lost, apart from the fonts and observers it
// carries over. Calls that change pixels write the active page, add to its drawn rectangle and
// finish with MarkDrawn, which counts the change and reports a write into the pointer. A failed
// open or a bad viewport leaves its code in graphics.result until graphresult collects it.
void initgraph(int* driver, int* mode, std::string_view) {
  // The host goes first because it may install observers in the graphics state, as the headless
  // host does; copies taken before this call would miss them.
  if (!platform::host->OpenScreen()) {
    graphics.result = kGrNotDetected;
    *driver = kGrNotDetected;
    return;
  }
  // Registered fonts and the host's observers survive the mode change.
  const auto fonts = graphics.fonts;
  const auto text_observer = graphics.text_observer;
  const auto pointer_overdraw_observer = graphics.pointer_overdraw_observer;
  // Everything not copied out above returns to its initial value, a pending error and the selected
  // font included.
  graphics = GraphicsState{};
  graphics.fonts = fonts;
  graphics.text_observer = text_observer;
  graphics.pointer_overdraw_observer = pointer_overdraw_observer;
  graphics.open = true;
  *driver = 9;  // VGA
  *mode = kVgaHigh;
}

int graphresult() {
  const int result = graphics.result;
  // Reading clears the code, so a second call gives kGrOk unless something has failed in between.
  graphics.result = kGrOk;
  return result;
}

void closegraph() {
  // A second close, or one without an open, never reaches the host.
  if (!graphics.open) return;
  graphics.open = false;
  platform::host->CloseScreen();
}

void cleardevice() {
  Page& page = ActivePage();
  std::fill(page.pixels.begin(), page.pixels.end(), std::uint8_t{0});
  // The fill bypasses DrawnRow and ignores the viewport, so the drawn area and the overdraw have
  // to be noted by hand.
  graphics.drawn[static_cast<std::size_t>(graphics.active_page)].Add(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  // Passing the square's own top row makes one call enough for the whole page.
  if (graphics.pointer_overdraw_observer != nullptr) NoteOverdraw(graphics.pointer_square.y1, 0, kScreenWidth - 1);
  graphics.current_x = graphics.current_y = 0;
  MarkDrawn("cleardevice");
}

// The background is what colour 0 shows: a palette change, no pixel drawn.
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
  // A page out of range is ignored and sets no error.
  if (page >= 0 && page < kPageCount) graphics.active_page = page;
}

void setvisualpage(int page) {
  if (page >= 0 && page < kPageCount) {
    graphics.visual_page = page;
    // Counted even when this page is already the visual one.
    ++graphics.visual_changes;
  }
}

DrawnRect TakeDrawnRect(int page) {
  // Reading empties the record, so each call covers the drawing since the one before. The page is
  // not checked and must be in range.
  DrawnRect& drawn = graphics.drawn[static_cast<std::size_t>(page)];
  const DrawnRect taken = drawn;
  drawn = DrawnRect{};
  return taken;
}

void setviewport(int left, int top, int right, int bottom, int clip) {
  // A rejected viewport leaves the old one and the current position as they were. ClipSpan relies
  // on this check to keep its spans on the screen.
  if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right ||
      top > bottom) {
    graphics.result = kGrError;
    return;
  }
  graphics.viewport = {left, top, right, bottom, clip != 0};
  graphics.current_x = graphics.current_y = 0;
}

void getviewsettings(ViewPort* viewport) { *viewport = graphics.viewport; }

void clearviewport() {
  const ViewPort& v = graphics.viewport;
  // FillSpan takes viewport coordinates, so a viewport with rows 100 to 199 is cleared as rows 0
  // to 99.
  for (int y = 0; y <= v.bottom - v.top; ++y)
    FillSpan(y, 0, v.right - v.left, 0);
  graphics.current_x = graphics.current_y = 0;
  MarkDrawn("clearviewport");
}

void setcolor(int colour) { graphics.colour = colour & 15; }
int getcolor() { return graphics.colour; }

void putpixel(int x, int y, int colour) {
  Plot(x, y, static_cast<std::uint8_t>(colour & 15));
  MarkDrawn("putpixel");
}

void ReportPointerOverdraw(std::string_view operation) {
  const PointerOverdraw overdraw{operation, graphics.overdraw_x, graphics.overdraw_y, graphics.pointer_square};
  // Cleared before the observer runs, because it may throw; a note left standing would be reported
  // again and would keep NoteOverdraw from recording later writes.
  graphics.overdraw_x = graphics.overdraw_y = -1;
  if (graphics.pointer_overdraw_observer != nullptr) graphics.pointer_overdraw_observer(overdraw);
}

int getpixel(int x, int y) {
  const ViewPort& v = graphics.viewport;
  const int sx = x + v.left;
  const int sy = y + v.top;
  // Only the screen edge limits reading: the viewport shifts the point but does not clip it.
  if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return 0;
  return ScreenRow(sy)[sx];
}

}  // namespace bgi

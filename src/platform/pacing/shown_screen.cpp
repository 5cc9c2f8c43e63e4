// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacing/shown_screen.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Finds which part of the visual page differs from a stored copy of what was last presented, so
// that a present can be limited to it. ScreenChanged compares the two inside the area drawn since
// then and remembers the outcome by the change counter; TakeScreenToShow brings the copy up to
// date and hands out the rectangle. ChangedRect does the pixel comparison for both.
constexpr int kWidth = bgi::kScreenWidth;
constexpr int kHeight = bgi::kScreenHeight;

const bgi::Page& VisualPage() {
  return bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.visual_page)];
}

}  // namespace

bool NeedsWholeScreen(const ShownScreen& shown) {
  return shown.needs_whole || bgi::graphics.background != shown.background ||
         bgi::graphics.visual_page != shown.visual_page;
}

bool ScreenChanged(ShownScreen& shown) {
  const std::uint64_t changes = bgi::graphics.visual_changes;
  if (NeedsWholeScreen(shown)) return true;
  if (changes == shown.changes) return false;
  // A difference already found at this count still stands, with its rectangle in differing, so
  // nothing is compared again.
  if (changes == shown.differs_at_changes) return true;
  // Only where drawing wrote since the last present can the screen differ;
  // the rectangle found there serves the present, while nothing is drawn.
  const bgi::DrawnRect drawn = bgi::TakeDrawnRect(bgi::graphics.visual_page);
  // Added to the earlier area, since several checks may find differences before one present.
  if (!drawn.Empty()) shown.unshown.Add(drawn.x1, drawn.y1, drawn.x2, drawn.y2);
  shown.differing.reset();
  if (!shown.unshown.Empty())
    shown.differing = ChangedRect(shown.page, VisualPage(),
                                  {shown.unshown.x1, shown.unshown.y1, shown.unshown.x2, shown.unshown.y2});
  if (shown.differing) {
    shown.differs_at_changes = changes;
    return true;
  }
  // The drawing left the same pixels as shown, so its area is forgotten and the next check stops
  // at the equal count.
  shown.unshown = bgi::DrawnRect{};
  shown.changes = changes;
  return false;
}

std::optional<ScreenRect> TakeScreenToShow(ShownScreen& shown, bool whole) {
  if (!whole) ScreenChanged(shown);
  const std::optional<ScreenRect> changed = whole ? ScreenRect{0, 0, kWidth - 1, kHeight - 1} : shown.differing;
  if (whole) {
    shown.page = VisualPage();
  } else if (!shown.unshown.Empty()) {
    // Drawing wrote only there since the last present: the rest is shown.
    const bgi::DrawnRect& r = shown.unshown;
    for (int y = r.y1; y <= r.y2; ++y)
      std::memcpy(shown.page.pixels.data() + y * kWidth + r.x1, VisualPage().pixels.data() + y * kWidth + r.x1,
                  static_cast<std::size_t>(r.x2 - r.x1 + 1));
  }
  shown.background = bgi::graphics.background;
  shown.visual_page = bgi::graphics.visual_page;
  shown.changes = bgi::graphics.visual_changes;
  shown.unshown = bgi::DrawnRect{};
  bgi::TakeDrawnRect(bgi::graphics.visual_page);
  shown.needs_whole = false;
  return changed;
}

std::optional<ScreenRect> ChangedRect(const bgi::Page& before, const bgi::Page& after, const ScreenRect& within) {
  std::optional<ScreenRect> changed;
  const std::size_t width = static_cast<std::size_t>(within.x2 - within.x1 + 1);
  for (int y = within.y1; y <= within.y2; ++y) {
    const std::uint8_t* a = before.pixels.data() + y * kWidth;
    const std::uint8_t* b = after.pixels.data() + y * kWidth;
    // Past this test the row holds a difference, which is what stops the two unbounded scans
    // below.
    if (std::memcmp(a + within.x1, b + within.x1, width) == 0) continue;
    int x1 = within.x1;
    while (a[x1] == b[x1]) ++x1;
    int x2 = within.x2;
    while (a[x2] == b[x2]) --x2;
    // The first differing row fixes y1 and later rows only widen the rectangle: x 5-8 in row 10
    // and x 3-6 in row 12 give (3, 10) to (8, 12).
    if (!changed) changed = ScreenRect{x1, y, x2, y};
    changed->x1 = std::min(changed->x1, x1);
    changed->x2 = std::max(changed->x2, x2);
    changed->y2 = y;
  }
  return changed;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a host last showed of the screen, so that a present sends only the
// rectangle that changed since: the graphics layer keeps where drawing
// wrote, and only there is the screen compared with what was shown.

#include <cstdint>
#include <optional>

#include "platform/graphics/graphics.h"

namespace platform {

// A rectangle of the screen, its corners included.
struct ScreenRect {
  int x1, y1, x2, y2;
};

struct ShownScreen {
  bgi::Page page{};  // the screen as last shown
  int background = 0;  // the colour that colour 0 showed as
  int visual_page = 0;
  std::uint64_t changes = 0;  // bgi::graphics.visual_changes when last shown
  std::uint64_t differs_at_changes = 0;  // visual_changes when found to differ from shown
  std::optional<ScreenRect> differing;    // where it differed then
  bgi::DrawnRect unshown;                  // where drawing wrote since the last present
  bool needs_whole = false;  // the host lost what it showed (exposed, resized)
};

// True when the screen differs from what was shown. Drawing that left every
// pixel as it was counts as no change: blink loops draw the same caret
// again on every pass.
bool ScreenChanged(ShownScreen& shown);

// Whether the next present must send the whole screen: the host lost it,
// or colour 0 or the visual page changed.
bool NeedsWholeScreen(const ShownScreen& shown);

// Takes the visual page as shown and returns the rectangle that the present
// must send: the whole screen when whole, none when nothing changed.
std::optional<ScreenRect> TakeScreenToShow(ShownScreen& shown, bool whole);

// The screen rectangle in which two pages differ, looked for within the
// rectangle given; none when they are the same there.
std::optional<ScreenRect> ChangedRect(const bgi::Page& before, const bgi::Page& after,
                                      const ScreenRect& within = {0, 0, bgi::kScreenWidth - 1, bgi::kScreenHeight - 1});

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_lines.h"

#include "platform/graphics/graphics.h"
#include "ui/primitives.h"
#include "ui/text.h"

namespace {

// Where the parts of a strip lie: x offsets from the panel's left edge
// (left) or right edge (right), y offsets up from its bottom edge.
struct StatusStrip {
  int rule_left, rule_right, rule_up;
  int left, right, top, bottom;  // the strip's sunken edges
  int bar_left, bar_right, bar_top, bar_bottom;
  int text_left, text_up;
};

constexpr StatusStrip kNormal = {3, 4, 24, 7, 8, 21, 6, 9, 9, 19, 8, 12, 17};
constexpr StatusStrip kWide = {9, 11, 30, 14, 16, 26, 12, 15, 17, 25, 13, 18, 22};

void DrawStrip(const Canvas& canvas, const StatusStrip& s, const ShortText& text) {
  const int x = canvas.PanelX;
  const int right = canvas.PanelX + canvas.PanelWidth;
  const int bottom = canvas.PanelY + canvas.PanelHeight;
  bgi::setcolor(0);
  bgi::line(x + s.rule_left, bottom - s.rule_up, right - s.rule_right, bottom - s.rule_up);
  bgi::setcolor(8);
  bgi::line(x + s.left, bottom - s.top, right - s.right, bottom - s.top);
  bgi::line(x + s.left, bottom - s.top, x + s.left, bottom - s.bottom);
  bgi::setcolor(15);
  bgi::line(x + s.left, bottom - s.bottom, right - s.right, bottom - s.bottom);
  bgi::line(right - s.right, bottom - s.top + 1, right - s.right, bottom - s.bottom);
  Bar(x + s.bar_left, bottom - s.bar_top, right - s.bar_right, bottom - s.bar_bottom, 7);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 15);
  DrawText(x + s.text_left, bottom - s.text_up, text);
}

}  // namespace

void DrawStatusLine(const Canvas& canvas, const ShortText& text) { DrawStrip(canvas, kNormal, text); }

void DrawWideStatusLine(const Canvas& canvas, const ShortText& text) { DrawStrip(canvas, kWide, text); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/captions.h"

#include "platform/graphics/graphics.h"
#include "ui/beads.h"
#include "ui/boxes.h"
#include "ui/close_boxes.h"
#include "ui/primitives.h"
#include "ui/text.h"

namespace {

// Draws the top of a window from its panel rectangle, in either of two looks. DrawCaption and
// DrawCaptionWithClose share DrawCaptionBar and differ in its last argument; DrawBoxedWindow
// builds its own from bevel boxes. The bar comes first, because the close box, logo and text lie
// on it.
void DrawCaptionBar(const Canvas& canvas, int captionColour, int textColour, const ShortText& text,
                    bool with_close) {
  const int x = canvas.PanelX, y = canvas.PanelY;
  Bar(x + 5, y + 4, x + canvas.PanelWidth - 5, y + 23, captionColour);
  if (with_close) DrawCloseBox(canvas, 0);
  DrawWindowLogo(x + 12, y + 2);
  SetTextStyleColour(0, bgi::kHorizontal, 1, textColour);
  DrawText(x + 31, y + 11, text);
}

}  // namespace

void DrawCaption(const Canvas& canvas, int captionColour, int textColour, const ShortText& text) {
  DrawCaptionBar(canvas, captionColour, textColour, text, false);
}

void DrawCaptionWithClose(const Canvas& canvas, int captionColour, int textColour, const ShortText& text) {
  DrawCaptionBar(canvas, captionColour, textColour, text, true);
}

void DrawBoxedWindow(const Canvas& canvas, const ShortText& text) {
  const int x = canvas.PanelX, y = canvas.PanelY, w = canvas.PanelWidth, h = canvas.PanelHeight;
  DrawLeftCloseBox(canvas, 0);
  DrawBevelBox(x + 52, y + 7, w - 60, 22, 1, 1);
  // Both boxes end at x + w - 8 (52 + w - 60 and 7 + w - 15), and this one starts on the caption
  // box's bottom row, y + 29.
  DrawBevelBox(x + 7, y + 29, w - 15, h - 36, 1, 1);
  DrawWindowLogo(x + 62, y + 7);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 82, y + 15, text);
}

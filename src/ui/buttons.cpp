// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/buttons.h"

#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "ui/beads.h"
#include "ui/hot_key_label.h"
#include "ui/primitives.h"
#include "ui/text.h"

// Draws push buttons and plays their press in one blocking call. DrawButtonBody is the common
// path: face, bead and bevel are drawn, the call waits, and the bevel is then drawn raised;
// DrawButton and DrawArrowButton put their label or glyph on afterwards. Nothing is remembered
// between calls, so the caller draws a button again to show it pressed.
void DrawButtonFace(int x, int y, int w, int h, int frameColour) {
  DrawOutline(x, y, w, h, frameColour);
  Bar(x + 3, y + 3, x + w - 3, y + h - 3, 7);
}

void DrawButtonBevel(int x, int y, int w, int h, int pressed) {
  if (pressed == 1)
    DrawBevel(x, y, w, h, 8, 15);
  else
    DrawBevel(x, y, w, h, 15, 8);
}

// Buttons are drawn and pressed while the pointer is shown, often over them.
void DrawButtonBody(int x, int y, int w, int h, int frameColour, int bead, int press) {
  if (h == 0) h = 24;
  DrawUnderShownPointer(x, y, x + w, y + h, [&] {
    DrawButtonFace(x, y, w, h, frameColour);
    if (bead == 1) DrawFocusBead(x + 2, y + 5, 1);
    DrawButtonBevel(x, y, w, h, press);
  });
  platform::Delay(44);
  DrawUnderShownPointer(x, y, x + w, y + h, [&] { DrawButtonBevel(x, y, w, h, 0); });
}

void DrawButton(int x, int y, int w, int h, int frameColour, int bead, int press, const ShortText& label) {
  // Zero is replaced before the minimum is applied, so h = 0 gives 24 and not 11.
  if (h == 0) h = 24;
  if (h < 11) h = 11;
  DrawButtonBody(x, y, w, h, frameColour, bead, press);
  DrawUnderShownPointer(x, y, x + w, y + h, [&] { DrawHotKeyLabel(x + 5, y + 9, 0, 14, label); });
}

void DrawFocusBead(int x, int y, int on) {
  if (on == 1) DrawColouredBead(x + 7, y + 7, 1, 9);
  if (on == 0) Disc(x + 7, y + 7, 4, 7);
}

void DrawArrowButton(int x, int y, int w, int h, int press, int arrow_x, int arrow_y, const ShortText& arrow) {
  DrawButtonBody(x, y, w, h, 0, 0, press);
  DrawUnderShownPointer(x, y, x + w, y + h, [&] {
    SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
    DrawText(arrow_x, arrow_y, arrow);
  });
}

void DrawSpinButtons(int x, int y, int upPress, int downPress) {
  // Each of the two buttons waits 44 ms, so the pair takes about 88 ms.
  DrawArrowButton(x, y, 19, 11, upPress, x + 6, y + 2, "\x1e");
  DrawArrowButton(x, y + 11, 19, 11, downPress, x + 6, y + 13, "\x1f");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/close_boxes.h"

#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "ui/boxes.h"
#include "ui/text.h"

namespace {

// Draws the two close boxes through one routine: each public function turns the panel position
// into a CloseBox of absolute coordinates, and DrawBox paints the bevel and then the "X" for the
// state. A state other than 0 or 1 leaves the box empty.
struct CloseBox {
  int x, y, w, h;
  int colour;
  int normal_x, normal_y;    // the shadowed "X"
  int pressed_x, pressed_y;  // the plain one
};

// A close box is pressed with the pointer over it.
void DrawBox(const CloseBox& box, int state) {
  DrawUnderShownPointer(box.x, box.y, box.x + box.w, box.y + box.h, [&] {
    DrawBevelBox(box.x, box.y, box.w, box.h, 1, 1);
    SetTextStyle(0, bgi::kHorizontal, 1);
    if (state == 0) DrawShadowText(box.normal_x, box.normal_y, box.colour, "X");
    if (state == 1) {
      bgi::setcolor(box.colour);
      DrawText(box.pressed_x, box.pressed_y, "X");
    }
  });
  // The wait comes after the drawing is finished, so the whole pressed box stands on the screen
  // meanwhile.
  if (state == 1) platform::Delay(44);
}

}  // namespace

void DrawCloseBox(const Canvas& canvas, int state) {
  const int right = canvas.PanelX + canvas.PanelWidth, y = canvas.PanelY;
  DrawBox({right - 31, y + 5, 24, 17, 0, right - 23, y + 9, right - 22, y + 11}, state);
}

void DrawLeftCloseBox(const Canvas& canvas, int state) {
  const int x = canvas.PanelX, y = canvas.PanelY;
  DrawBox({x + 7, y + 7, 44, 22, 4, x + 24, y + 14, x + 26, y + 16}, state);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/mouse.h"

#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/words.h"

namespace {

struct PointerImages {
  std::vector<std::uint8_t> mask;
  std::vector<std::uint8_t> image;
  std::vector<std::uint8_t> background;  // the screen under the drawn pointer
};

PointerImages pointer;


// Driver functions 7 and 8 take the limits in CX and DX.
void SetMouseRange(std::uint16_t function, int min, int max) {
  platform::MouseRegisters r;
  r.ax = function;
  r.cx = Word16(min);
  r.dx = Word16(max);
  platform::CallMouseDriver(r);
}

// Draws the bits of one table on the cleared hidden page and takes the square.
std::vector<std::uint8_t> ImageOfBits(const std::array<std::uint16_t, 16>& bits) {
  bgi::clearviewport();
  for (int r = 0; r < 16; ++r)
    for (int j = 0; j < 16; ++j)
      if ((bits[static_cast<std::size_t>(r)] >> j) & 1) bgi::putpixel(15 - j, r, bgi::getmaxcolor());
  std::vector<std::uint8_t> image(bgi::imagesize(0, 0, 15, 15));
  bgi::getimage(0, 0, 15, 15, image.data());
  return image;
}

// Runs a pointer step with the viewport on the whole screen, clipping on.
template <typename Step>
void OnWholeScreen(Step step) {
  bgi::ViewPort saved;
  bgi::getviewsettings(&saved);
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  step();
  bgi::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip ? 1 : 0);
}

}  // namespace

void ResetMouse() {
  platform::MouseRegisters r;
  r.ax = 0;
  platform::CallMouseDriver(r);
  mouse.MousePresent = r.ax != 0 ? 1 : 0;
}

void ReadMouse() {
  platform::MouseRegisters r;
  r.ax = 3;
  platform::CallMouseDriver(r);
  mouse.Buttons = static_cast<std::int16_t>(r.bx);
  mouse.X = static_cast<std::int16_t>(r.cx);
  mouse.Y = static_cast<std::int16_t>(r.dx);
}

void SetMouseXRange(int min, int max) { SetMouseRange(7, min, max); }

void SetMouseYRange(int min, int max) { SetMouseRange(8, min, max); }

void BuildPointerImages() {
  bgi::setactivepage(1);
  pointer.mask = ImageOfBits(PointerMaskBits);
  pointer.image = ImageOfBits(PointerImageBits);
  bgi::clearviewport();
  pointer.background.resize(bgi::imagesize(0, 0, 15, 15));
  bgi::getimage(0, 0, 15, 15, pointer.background.data());
  bgi::clearviewport();
  bgi::setactivepage(0);
}

void InitMouse() {
  ResetMouse();
  if (!mouse.MousePresent) return;
  BuildPointerImages();
  ReleaseMouse();
  DrawPointerAt(mouse.DrawnX, mouse.DrawnY);
}

// A pointer already shown is taken off first, so that its image never
// becomes its own background.
void DrawPointerAt(int x, int y) {
  const bgi::DrawnRect shown = bgi::graphics.pointer_square;
  if (!shown.Empty()) ErasePointerAt(shown.x1, shown.y1);
  OnWholeScreen([&] {
    bgi::getimage(x, y, x + 15, y + 15, pointer.background.data());
    bgi::putimage(x, y, pointer.mask.data(), bgi::kAndPut);
    bgi::putimage(x, y, pointer.image.data(), bgi::kXorPut);
  });
  bgi::graphics.pointer_square = {x, y, x + 15, y + 15};
}

// Only a shown pointer has a background to put back: a hidden one's goes
// stale as soon as anything is drawn where it was.
void ErasePointerAt(int x, int y) {
  if (!PointerShown()) return;
  bgi::graphics.pointer_square = {};
  OnWholeScreen([&] { bgi::putimage(x, y, pointer.background.data(), bgi::kCopyPut); });
}

void PollMouse() {
  ReadMouse();
  if (mouse.X == mouse.DrawnX && mouse.Y == mouse.DrawnY) return;
  ErasePointerAt(mouse.DrawnX, mouse.DrawnY);
  DrawPointerAt(mouse.X, mouse.Y);
  mouse.DrawnX = mouse.X;
  mouse.DrawnY = mouse.Y;
}

void HidePointer() {
  if (mouse.MousePresent) ErasePointerAt(mouse.DrawnX, mouse.DrawnY);
}

void ShowPointer() {
  if (mouse.MousePresent) DrawPointerAt(mouse.DrawnX, mouse.DrawnY);
}

bool PointerShown() { return !bgi::graphics.pointer_square.Empty(); }

void ReleaseMouse() {
  SetMouseXRange(0, bgi::getmaxx());
  SetMouseYRange(0, bgi::getmaxy());
}

void ConfineMouse(int x, int y, int w, int h) {
  SetMouseXRange(x + 9, x + w - 22);
  SetMouseYRange(y + 9, y + h - 22);
}

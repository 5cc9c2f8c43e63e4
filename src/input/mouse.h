// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse as the program uses it: the driver reached through interrupt
// 33h, and a hand pointer that the program draws and erases itself.

#include <array>
#include <cstdint>

struct MouseState {
  std::int16_t DrawnX = 0;  // where the pointer image was last drawn
  std::int16_t DrawnY = 0;
  std::int16_t X = 0;  // the position last read from the driver
  std::int16_t Y = 0;
  std::int16_t Buttons = 0;  // bit 0 left, bit 1 right
  std::uint8_t MousePresent = 0;
};

inline MouseState mouse;

// The pointer: one word per row, most significant bit leftmost. A mask bit
// of 1 keeps the screen pixel, 0 clears it to black; an image bit of 1 then
// turns it white. A hand with the index finger up, its tip in columns 4-5.
inline constexpr std::array<std::uint16_t, 16> PointerMaskBits = {
    0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xC03F, 0x8007,
    0x0001, 0x0000, 0x0000, 0x0000, 0x8000, 0xC000, 0xC001, 0xE003};
inline constexpr std::array<std::uint16_t, 16> PointerImageBits = {
    0x0C00, 0x1200, 0x1200, 0x1200, 0x1200, 0x1200, 0x3BC0, 0x4A78,
    0x925E, 0x9257, 0x8255, 0xC1D5, 0x607D, 0x2003, 0x3006, 0x1004};

// Driver functions 0, 3, 7 and 8.
void ResetMouse();
void ReadMouse();
void SetMouseXRange(int min, int max);
void SetMouseYRange(int min, int max);

void BuildPointerImages();
void InitMouse();
void DrawPointerAt(int x, int y);
void ErasePointerAt(int x, int y);
void PollMouse();
void HidePointer();
void ShowPointer();
void ReleaseMouse();
void ConfineMouse(int x, int y, int w, int h);

// Whether the pointer is drawn on the screen now: drawn and not yet erased.
bool PointerShown();

// Runs a drawing of the rectangle (x1, y1)-(x2, y2). When the pointer is
// shown over the rectangle it is hidden for the drawing and shown again
// over it, so that the drawing neither leaves bits of the pointer behind
// nor is wiped by its old background when it moves. The drawing must not
// wait: the pointer is off the screen meanwhile.
template <typename Drawing>
void DrawUnderShownPointer(int x1, int y1, int x2, int y2, Drawing drawing) {
  const bool over = PointerShown() && mouse.DrawnX <= x2 && mouse.DrawnX + 15 >= x1 && mouse.DrawnY <= y2 &&
                    mouse.DrawnY + 15 >= y1;
  if (over) HidePointer();
  drawing();
  if (over) ShowPointer();
}

// Whether the left button alone is down with the pointer in the rectangle
// from (x1, y1) to (x2, y2), bounds included: the test of every click.
inline bool LeftButtonIn(int x1, int x2, int y1, int y2) {
  return mouse.Buttons == 1 && mouse.X >= x1 && mouse.X <= x2 && mouse.Y >= y1 && mouse.Y <= y2;
}

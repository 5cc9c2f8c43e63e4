// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waiting parts of the message boxes: the caller draws the box, then one
// of these draws its buttons, waits for a choice and reports it. Results: 1
// to 5 the button chosen, 255 cancelled (Esc or a click in the close area),
// 0 F1. The close area is the rectangle (cx, cy)-(cx + 45, cy + 29). Every
// button is 8n + 35 wide and shows the first n + 1 characters of its label;
// its hot key is searched in the whole label. Ctrl+Q and Ctrl+X end the
// program. The box is left on the screen for the caller to close.

#include <cstdint>

#include "input/keycode.h"
#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct ButtonBox {
  KeyCode LastKey = 0;  // the last key the box read
  Canvas Window;        // the box's window, drawn by its caller
};

// Results besides the button numbers.
inline constexpr std::uint8_t kBoxCancelled = 255;  // Esc or the close area
inline constexpr std::uint8_t kBoxHelp = 0;         // F1

// The one box all message boxes share; the exit confirmation has its own.
inline ButtonBox message_box;

// Esc, Enter, Space, the hot key and clicks on the button or in the close
// area all give 1; F1 gives 0. The button is pressed whatever ended it.
std::uint8_t WaitOneButton(ButtonBox& box, int cx, int cy, int x, int y, int n, const ShortText& label);
std::uint8_t ChooseTwoButtons(ButtonBox& box, int cx, int cy, int x1, int y1, int x2, int y2, int n,
                              const ShortText& label1, const ShortText& label2);
std::uint8_t ChooseFiveButtons(ButtonBox& box, int cx, int cy, int x1, int y1, int x2, int y2, int x3,
                               int y3, int x4, int y4, int x5, int y5, int n, const ShortText& label1,
                               const ShortText& label2, const ShortText& label3, const ShortText& label4,
                               const ShortText& label5);

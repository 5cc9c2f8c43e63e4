// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that types itself out or blinks, in the current text style.

#include "platform/text/short_text.h"

// Draws the first 1, 2, ... characters at (x, y) in colour, 43 ms each.
void TypeText(int x, int y, int colour, const ShortText& text);
// Draws the text in colour1, then until a key is waiting (it is left
// unread) repaints it in colour2 while the tenth character of ClockText is
// "9" and in colour1 while it is "4": a change twice a second.
void BlinkText(int x, int y, int colour1, int colour2, const ShortText& text);

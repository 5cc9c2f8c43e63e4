// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The please-wait box: an opening panel with an etched frame, the diskette
// and two lines in large shadowed letters.

#include "platform/text/short_text.h"
#include "ui/canvas.h"

// Sets the canvas's panel to (x, y, width, 87) and its inner rectangle to
// the frame, and leaves them so. An empty line1 shows "Please", an empty
// line2 "Wait....".
void ShowPleaseWait(Canvas& canvas, int x, int y, int width, int frameColour, const ShortText& line1,
                    const ShortText& line2);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window panels on the Canvas: raised, opening from the middle, framed, and
// the etched frame of the inner rectangle with its label.

#include "platform/text/short_text.h"
#include "ui/canvas.h"

// Sets the panel and keeps the pointer inside it, as a window does that
// holds the mouse until it closes.
void SetConfinedPanel(Canvas& canvas, int x, int y, int width, int height, int frame_colour);
// The panel rectangle outlined in the frame colour, with a two-pixel bevel
// and a light-grey face.
void DrawRaisedPanel(const Canvas& canvas);
// The same panel drawn outwards from its middle row, one row up and one
// down at a time.
void OpenPanel(const Canvas& canvas);
// style 0 a raised panel, 1 an opening one, other values none; then a
// sunken bevel box 5 pixels inside the panel.
void DrawFramedPanel(const Canvas& canvas, int style);
// An etched frame round the inner rectangle, filled light grey.
void DrawSunkenPanel(const Canvas& canvas);
// A label in black that interrupts the top edge of the etched frame.
void DrawFrameLabel(const Canvas& canvas, const ShortText& text);

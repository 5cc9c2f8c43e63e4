// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Push buttons and their parts, the focus bead and the spin buttons. A
// button is drawn, not kept; its owner remembers where it is. Drawing any
// button pauses 44 ms: a pressed one shows its sunken bevel for that time
// and springs back. Flags are on when 1.

#include "platform/text/short_text.h"

// The frame-coloured rectangle and the light-grey face.
void DrawButtonFace(int x, int y, int w, int h, int frameColour);
// The two-pixel bevel, raised, or sunken when pressed = 1.
void DrawButtonBevel(int x, int y, int w, int h, int pressed);
// Face, focus bead if bead = 1, the bevel (pressed if press = 1), 44 ms,
// then the raised bevel. h = 0 means 24.
void DrawButtonBody(int x, int y, int w, int h, int frameColour, int bead, int press);
// A body at least 11 high (h = 0 means 24) with a black label whose hot
// letter is yellow; the label's first letter stands at (x + 17, y + 8).
void DrawButton(int x, int y, int w, int h, int frameColour, int bead, int press, const ShortText& label);
// on = 1 draws the blue bead centred at (x + 7, y + 7), on = 0 paints it
// out in light grey, other values do nothing. At (button x + 2, button y +
// 5) it is the bead of DrawButtonBody.
void DrawFocusBead(int x, int y, int on);
// A button body of the frame colour 0 with a black arrow glyph at
// (arrow_x, arrow_y): the spin buttons' and the scroll bar's.
void DrawArrowButton(int x, int y, int w, int h, int press, int arrow_x, int arrow_y, const ShortText& arrow);
// Two small buttons one above the other with up and down triangles.
void DrawSpinButtons(int x, int y, int upPress, int downPress);

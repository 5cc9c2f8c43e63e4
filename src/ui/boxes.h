// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Free-standing boxes: bevelled, sunken wells, white boxes with a shadow,
// and the etched separator line.

// A one-pixel bevel box; h = 0 means 22. outline = 1 draws its black
// rectangle first; raised = 1 gives white top and left edges and a grey
// face, any other value the sunken look, which keeps what lies inside.
void DrawBevelBox(int x, int y, int w, int h, int outline, int raised);
// A sunken field: a two-pixel bevel, then a black-edged field in fillColour
// inset by left, top, right and bottom pixels more on each side.
void DrawWell(int x, int y, int w, int h, int left, int top, int right, int bottom, int fillColour);
// A white box with a black outline; shadow = 1 first puts a dark grey
// shadow below and to the right.
void DrawShadowBox(int x, int y, int w, int h, int shadow);
// A black line length pixels long from (x, y) with a white one under it.
void DrawEtchedLine(int x, int y, int length);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The close boxes of the two window looks: state 0 normal, with a shadowed
// "X"; state 1 pressed, with a plain "X" further right and down, held for
// 44 ms. The box keeps the pressed look; the window closes after it.

#include "ui/canvas.h"

// At the right end of the caption bar, with a black "X".
void DrawCloseBox(const Canvas& canvas, int state);
// At the left of the boxed look's caption, with a red "X".
void DrawLeftCloseBox(const Canvas& canvas, int state);

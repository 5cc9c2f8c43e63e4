// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two pictures: the information sign and the diskette.

// A letter i of eight beads; (x, y) is just above the dot's centre.
void DrawInfoSign(int x, int y);
// A diskette 73 by 55 pixels with its shadow, its top-left corner at (x, y).
void DrawDiskIcon(int x, int y);

#pragma once
// The system information screen.

void ShowSystemInfo(int x, int y, int frame_colour, int fill_colour);

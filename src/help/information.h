#pragma once
// The information screen and the about box.

void ShowInformation(int x, int y);
void ShowAbout(int x, int y);

#pragma once
// The main menu, which leads to every function.

void RunMainMenu(int x, int y);

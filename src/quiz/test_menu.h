// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test menu "Testy": five buttons leading to the quizzes.

// Shows the menu, runs the chosen quiz and returns; the caller restores the
// screen.
void RunTestMenu();

// The box that says how symbols are written, at (x, y); returns when it is
// closed.
void ShowSymbolRule(int x, int y);

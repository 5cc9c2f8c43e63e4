// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window "Pomoc": five tabs, each with a page of help drawn by the
// program (the table, the keys, the temperatures, the quizzes, the rest).

#include "platform/text/short_text.h"

// Shows the help window at (x, y) with its first page until it is closed;
// the last key read stays in LastKey. The caller hides the pointer before
// and restores the screen after.
void ShowHelp(int x, int y, const ShortText& title);

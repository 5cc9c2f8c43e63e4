// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs that let the user type one line: the quizzes' input box, the
// search dialog of the periodic table and the find dialog of the topic
// lists. Keys are taken as typed; a button's letter is typed with Ctrl.
// upper = 1 turns the accepted text's letters a to z into capitals.

#include "platform/text/short_text.h"

// The window is drawn, and the pointer shown and confined, by the caller:
// the box draws its "&Enter" button at (bx, by), "&Anuluj" beside it and a
// field of n characters at (fx, fy); (cx, cy) is the close area's corner.
// Returns the text typed, or an empty text when cancelled.
ShortText InputBox(int cx, int cy, int bx, int by, int fx, int fy, int n, int fieldColour, int textColour,
                   int upper, const ShortText& start);

// A window titled title at (x, y) with a field labelled label: look 0 the
// captioned look, 1 the boxed one. The field takes at least 14 characters
// however small n is. Returns the text typed, or the starting text uncut
// when cancelled; fillAfter, unless -1, then paints over the window.
ShortText SearchDialog(int look, int x, int y, int n, int frameColour, int fillAfter, int upper,
                       const ShortText& title, const ShortText& label, const ShortText& start);

// A small keyboard-only window at (x, y) with a field of n characters
// labelled label. Returns the text typed, or the starting text uncut on
// Esc.
ShortText FindDialog(int x, int y, int n, int frameColour, int upper, const ShortText& label,
                     const ShortText& start);

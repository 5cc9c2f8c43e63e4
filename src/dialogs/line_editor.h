// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line editor that the three text dialogs share: one line of text in a
// field of font 0, size 1, with a two-pixel caret after its last character.

#include <cstddef>

#include "input/keycode.h"
#include "platform/text/short_text.h"

// Where a dialog keeps its line: the bar that clears the field, the text's
// corner (the caret starts at its x), the caret's top and height, and the
// colours.
struct LineField {
  int ClearX, ClearY, ClearWidth, ClearHeight;
  int TextX, TextY;
  int CaretY, CaretHeight;
  int Background, Colour;
};

struct LineEditor {
  ShortText Text;
  std::size_t Limit;  // the most characters the line takes
  LineField Field;
};

// Two vertical lines in the colour, at x + offset and x + offset + 1, from
// y to y + height.
void DrawCaret(int colour, int x, int y, int height, int offset);

// The editor for a starting text, cut to the limit.
LineEditor StartLine(const ShortText& start, std::size_t limit, const LineField& field);
// Clears the field, then draws the text and the caret in the text colour.
void DrawLine(const LineEditor& editor);
// The caret at its place in the colour: the background colour erases it.
void DrawEditorCaret(const LineEditor& editor, int colour);
// One pass of a waiting loop: the caret is drawn while the tenth character
// of ClockText is "9" and erased while it is "4", so it shows from about .90
// to .40 of each second.
void BlinkCaret(const LineEditor& editor);
// One key: Backspace removes the last character; any other key's code is
// appended while the line is shorter than its limit. Then the field is drawn
// again.
void EditLine(LineEditor& editor, KeyCode key);
// The text as accepted: upper = 1 turns a to z into capitals.
ShortText AcceptedText(const LineEditor& editor, int upper);

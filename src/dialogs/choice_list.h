// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list object: a column of labelled items, one highlighted by a bar,
// chosen with the arrow keys, Enter, hot letters or the mouse. The owner
// draws the window round it and keeps the record; the list draws its bars
// and labels inside. Labels carry one "&" before their hot letter.

#include <array>
#include <cstdint>

#include "input/keycode.h"
#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct ChoiceList {
  KeyCode LastKey = 0;
  Canvas Window;  // for the owner's window, when it draws through the list
  std::int16_t HotColour = 0;
  std::int16_t TextColour = 0;
  std::int16_t BarColour = 0;
  // Item n's bar has its top-left corner at (ListX + 5, ListY + 5 + 16(n - 1)).
  std::int16_t ListX = 0;
  std::int16_t ListY = 0;
  std::int16_t ItemWidth = 0;  // in characters
  std::int16_t ItemCount = 0;
  std::int16_t CloseX = 0;  // the close area's corner
  std::int16_t CloseY = 0;
  std::array<ShortText, 11> Labels;  // items 1 to 11
};

// Results of ChooseOfFour and ChooseOfNine besides the item numbers.
inline constexpr std::uint8_t kListCancelled = 255;  // Esc or the close area
inline constexpr std::uint8_t kListHelp = 0;         // F1 or Backspace
inline constexpr std::uint8_t kListRight = 254;
inline constexpr std::uint8_t kListLeft = 253;

void SetListColours(ChoiceList& list, int hot, int text, int bar);
void SetListPlace(ChoiceList& list, int closeX, int closeY, int listX, int listY, int width);
// Stores label n (1 to 11) and makes n the item count: set 1, 2, ... in order.
void SetListItem(ChoiceList& list, int n, const ShortText& label);

// One item's bar, width characters wide, highlighted (on = 1: the bar
// colour, a sunken frame and a blue bead) or plain (on = 0: light grey).
void DrawItemBar(const ChoiceList& list, int x, int y, int width, int on);
// The frame and bead of the bar alone; on = 0 paints them out.
void DrawItemFrame(int x, int y, int width, int on);
// The labels of items 1 to the item count (at most 11).
void DrawListItems(const ChoiceList& list);
// The bars of items 1 to the item count (at most 11), plain.
void ClearItemBars(const ChoiceList& list);

// Lets the user choose among items 1 to 4, or 1 to 9, starting at item 1;
// the chosen item stays highlighted. Returns the item, or one of the results
// above. Ctrl+Q ends the program; Ctrl+X does not.
std::uint8_t ChooseOfFour(ChoiceList& list);
std::uint8_t ChooseOfNine(ChoiceList& list);

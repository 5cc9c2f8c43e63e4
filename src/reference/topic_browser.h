// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic list window: five items of a list in TextPage at a time, a
// highlighted row moved with the arrows or the scroll bar, a click or Enter
// to choose, and a find dialog that chooses an item by its first letters.

#include <cstdint>

#include "dialogs/choice_list.h"
#include "platform/text/short_text.h"
#include "ui/scroll_bar.h"

// The list and, while BrowseTopics runs, its window. Item k is TextPage line
// k - 1.
struct TopicList {
  std::int16_t TopicItemCount = 0;
  std::int16_t NextFreeLine = 0;  // where AddTopicItem stores the next item
  std::int16_t ListTop = 0;       // the items scrolled past
  std::int16_t ListRow = 1;       // the highlighted row, 1 to 5
  std::int16_t ListCursor = 1;    // the item Enter chooses
  std::int16_t ThumbOffset = 0;   // 0 to 27
  std::int16_t ThumbTicks = 0;    // StepListThumb's step counter
  ChoiceList Bars;                // draws the rows' bars
  ScrollBar Bar;                  // and, through its Canvas, the window
};

inline TopicList topic_list;

// An empty text starts a new list (TextPage emptied); another text is the
// next item. Items past TextPage's 111 lines are left out.
void AddTopicItem(const ShortText& text);
// Runs the window at (x, y); returns the item chosen, or -1 when it was
// closed without a choice.
std::int16_t BrowseTopics(int x, int y, int frameColour, const ShortText& title, const ShortText& findLabel);
// The first item that begins with the text (upper-cased already), its
// letters a-z compared upper-cased; 0 when none does.
std::int16_t FindTopicItem(const ShortText& text);
void DrawTopicRows(int x, int y);
// Moves the thumb by the rule tuned to the list's length; direction +1 down,
// -1 up.
void StepListThumb(int direction);

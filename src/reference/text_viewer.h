// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text window of the reference topics: a title naming the kind of
// information, the topic's name in large letters and twelve lines of its
// text that scroll line by line.

#include <cstdint>

#include "platform/text/short_text.h"
#include "ui/scroll_bar.h"

// The viewer's state while its window is open.
struct TopicViewer {
  static constexpr int kX = 99;
  static constexpr int kY = 99;

  std::int16_t TopLine = 1;      // the TextPage line in the first row
  std::int8_t ScrollDelta = 0;   // +1 after a step up, -1 after a step down
  std::int16_t ThumbOffset = 0;  // 0 to 110
  std::int16_t ThumbStep = 0;    // 110 div TopicLineCount
  ScrollBar Bar;                 // and, through its Canvas, the window
};

inline TopicViewer topic_viewer;

// Shows one topic of the reference file in its window; kind "0" to "7"
// chooses the title, any other kind is the title itself. Without the
// reference file an element's catalogue line flashes instead.
void QuickInfo(const ShortText& kind, const ShortText& key);

void DrawTopicWindow(const ShortText& title, const ShortText& name);
// The twelve rows from TopLine, erasing those ScrollDelta moved away from.
void DrawTopicLines();
// The window's loop, until the user closes it; keys go to LastKey.
void RunTopicViewer();
// The catalogue lines that begin with the name, each for 99 ms in a box at
// the bottom left of the screen.
void FlashCatalogueLines(const ShortText& name);

// The window's title for a kind.
ShortText TopicTitle(const ShortText& kind);

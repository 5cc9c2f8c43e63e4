// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/topic_browser.h"

#include "app/shutdown.h"
#include "dialogs/text_input.h"
#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/text_page.h"
#include "platform/words.h"
#include "ui/boxes.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/panels.h"
#include "ui/text.h"

namespace {

constexpr int kRows = 5;
constexpr int kRowChars = 24;
constexpr int kThumbTrack = 27;  // the bar's length 81 less 54

struct ThumbRule {
  bool applies;
  int pixels;
  int wait;  // steps passed over between moves
};

void DrawListWindow(int x, int y, int frameColour, const ShortText& title) {
  Canvas& canvas = topic_list.Bar.Window;
  SetPanel(canvas, x, y, 278, 135, frameColour);
  DrawRaisedPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, title);
  DrawWell(x + 12, y + 35, 253, 87, 0, 0, 0, 0, 7);
}

// Does not touch ListCursor: both callers set it to 1 themselves, to agree with the first row
// marked here.
void ResetView(int x, int y) {
  TopicList& l = topic_list;
  l.ListRow = 1;
  l.ThumbTicks = 0;
  l.ListTop = 0;
  l.ThumbOffset = 0;
  DrawTopicRows(x, y);
  SetScrollBar(l.Bar, x + 241, y + 38, 81);
  DrawScrollBar(l.Bar, 0, 1, 0, 0, 0);
}

// The rows again, with the pointer shown over them.
void RedrawTopicRows(int x, int y) {
  DrawUnderShownPointer(x + 17, y + 39, x + 17 + 8 * kRowChars + 30, y + 39 + 16 * kRows,
                        [&] { DrawTopicRows(x, y); });
}

// pressed: the arrow was clicked.
void StepDown(int x, int y, int pressed) {
  TopicList& l = topic_list;
  StepListThumb(1);
  // StepListThumb does not limit the offset, so each step does it before drawing the bar.
  if (l.ThumbOffset > kThumbTrack - 1) l.ThumbOffset = kThumbTrack;
  DrawScrollBar(l.Bar, l.ThumbOffset, 1, 0, pressed, 0);
  l.ListCursor = Int16(std::min(l.ListCursor + 1, static_cast<int>(l.TopicItemCount)));
  l.ListRow = Int16(std::min(l.ListRow + 1, static_cast<int>(l.TopicItemCount)));
  // The mark moves down the rows first, and the list scrolls only once it would leave the fifth.
  if (l.ListRow > kRows) {
    ++l.ListTop;
    l.ListRow = kRows;
  }
  // With ten items the last view has ListTop 5 and ListRow 5, the cursor on 10. One more step
  // makes ListTop 6, and this takes it back to 5 while the cursor stays on 10.
  if (l.ListTop > l.TopicItemCount - kRows) {
    l.ListTop = Int16(l.TopicItemCount - kRows);
    l.ListRow = kRows;
  }
  RedrawTopicRows(x, y);
}

void StepUp(int x, int y, int pressed) {
  TopicList& l = topic_list;
  StepListThumb(-1);
  if (l.ThumbOffset < 1) l.ThumbOffset = 0;
  DrawScrollBar(l.Bar, l.ThumbOffset, 1, pressed, 0, 0);
  l.ListCursor = Int16(std::max(l.ListCursor - 1, 1));
  --l.ListRow;
  // Must come before the next test: on the first item it puts the row back to 1, so ListTop is not
  // taken below 0.
  if (l.ListTop == 0 && l.ListRow < 1) l.ListRow = 1;
  if (l.ListRow < 1) {
    --l.ListTop;
    l.ListRow = 1;
  }
  RedrawTopicRows(x, y);
}

// The find dialog over the list; the item it found, or 0.
std::int16_t Find(int x, int y, int frameColour, const ShortText& title, const ShortText& findLabel) {
  // The view is reset to the top after the dialog, so the cursor has to go back to the first item
  // with it.
  topic_list.ListCursor = 1;
  HidePointer();
  const ShortText text = FindDialog(x + 14, y + 42, kRowChars, 0, 1, findLabel, "");
  // An empty text counts as nothing found, without a search.
  const std::int16_t found = text.Empty() ? 0 : FindTopicItem(text);
  // The dialog was drawn over the list, so the window and its rows are drawn again whatever was
  // found.
  DrawListWindow(x, y, frameColour, title);
  ResetView(x, y);
  // The pointer was hidden for the dialog and comes back here only when it stands over the list
  // window.
  if (mouse.X >= x && mouse.X <= x + 278 && mouse.Y >= y && mouse.Y <= y + 135) ShowPointer();
  return found;
}

// Keys that open the find dialog: space, digits, punctuation, letters but
// H and P (Up and Down), and extended keys with those codes.
bool OpensFind(KeyCode key) { return key >= 32 && key <= 96 && key != keys::kUp && key != keys::kDown; }

}  // namespace

void AddTopicItem(const ShortText& text) {
  TopicList& l = topic_list;
  // An empty text starts a new list: it clears the page and both counters, so call it so before
  // adding the first item.
  if (text.Empty()) {
    text_page = TextPage{};
    l.NextFreeLine = 0;
    l.TopicItemCount = 0;
    return;
  }
  // Once the page is full, further items are dropped without notice.
  if (l.NextFreeLine > TextPage::kLastLine) return;
  text_page.SetLine(l.NextFreeLine, text);
  ++l.NextFreeLine;
  l.TopicItemCount = l.NextFreeLine;
}

std::int16_t BrowseTopics(int x, int y, int frameColour, const ShortText& title, const ShortText& findLabel) {
  TopicList& l = topic_list;
  SetListColours(l.Bars, 8, 7, 7);
  l.ListCursor = 1;
  ConfineMouse(x, y, 278, 135);
  DrawListWindow(x, y, frameColour, title);
  ResetView(x, y);
  ShowPointer();
  for (;;) {
    if (mouse.MousePresent) {
      PollMouse();
      if (LeftButtonIn(x + 242, x + 277, y + 9, y + 22)) {
        DrawCloseBox(l.Bar.Window, 1);
        return -1;
      }
      if (LeftButtonIn(x + 241, x + 259, y + 102, y + 119)) StepDown(x, y, 1);
      if (LeftButtonIn(x + 241, x + 259, y + 38, y + 56)) StepUp(x, y, 1);
      for (int k = 1; k <= kRows; ++k) {
        const int top = y + 39 + 16 * (k - 1);
        if (LeftButtonIn(x + 17, x + 233, top, top + 15)) {
          // Marks the clicked row before returning, so the choice is seen on the screen.
          l.ListRow = Int16(k);
          RedrawTopicRows(x, y);
          // With ListTop 5 a click on the third row returns item 8. ListCursor is left as it was,
          // since the next call sets it anew.
          return Int16(l.ListTop + k);
        }
      }
    }
    DrawScrollThumb(l.Bar, l.ThumbOffset);
    if (!platform::KeyPressed()) continue;
    const KeyCode key = ReadKeyCode();
    if (key == keys::kEsc) return -1;
    if (key == keys::kDown) StepDown(x, y, 0);
    if (key == keys::kUp) StepUp(x, y, 0);
    if (key == keys::kEnter) return l.ListCursor;
    if (OpensFind(key)) {
      // A found item is returned at once, without Enter; 0 keeps the loop going, with the list
      // back at its top.
      if (const std::int16_t found = Find(x, y, frameColour, title, findLabel)) return found;
    }
    if (key == keys::kCtrlX || key == keys::kCtrlQ) ShutDown();
  }
}

std::int16_t FindTopicItem(const ShortText& text) {
  for (int i = 0; i < topic_list.TopicItemCount; ++i) {
    const std::string_view line = text_page.Line(i).View();
    // The first match in list order wins. Line i holds item i + 1, which leaves 0 free to mean
    // none.
    if (StartsWithIgnoringCase(line, text)) return Int16(i + 1);
  }
  return 0;
}

void DrawTopicRows(int x, int y) {
  const TopicList& l = topic_list;
  SetTextStyle(0, bgi::kHorizontal, 1);
  for (int k = 0; k < kRows; ++k) {
    const int bar_y = y + 39 + 16 * k;
    const std::string_view text = text_page.Line(l.ListTop + k).View().substr(0, kRowChars);
    DrawItemBar(l.Bars, x + 17, bar_y, kRowChars, 0);
    bgi::setcolor(0);
    DrawText(x + 34, y + 43 + 16 * k, text);
    // The marked row is drawn a second time, bar first and then white text, because a bar drawn
    // after the text would cover it.
    if (l.ListRow == k + 1) {
      DrawItemBar(l.Bars, x + 17, bar_y, kRowChars, 1);
      bgi::setcolor(15);
      DrawText(x + 34, y + 43 + 16 * k, text);
    }
  }
}

void StepListThumb(int direction) {
  TopicList& l = topic_list;
  const int count = l.TopicItemCount;
  // Sorts lists by length: up to 32 items give 8, 33 to 65 give 9, 66 to 98 give 10, and 99 to 131
  // give 11.
  const int q = count / 33 + 8;
  const ThumbRule rules[] = {
      {count == 5, 7, 0}, {count == 10, 3, 0}, {count == 15, 2, 0}, {q == 11, 3, 12},
      {q == 10, 4, 11},   {q == 9, 3, 4},      {q == 8, 5, 3},
  };
  // The loop does not stop at the first rule that applies. Ten items meet both their own rule and
  // q == 8, but their own resets ThumbTicks at each step, so the other never gets past its wait;
  // nine steps of 3 pixels make 27, the whole track. Forty items meet only q == 9 and move 3
  // pixels at every fifth step.
  for (const ThumbRule& rule : rules) {
    if (!rule.applies) continue;
    ++l.ThumbTicks;
    if (l.ThumbTicks > rule.wait) {
      l.ThumbTicks = 0;
      l.ThumbOffset = Int16(l.ThumbOffset + direction * rule.pixels);
    }
  }
}

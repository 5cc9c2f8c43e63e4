// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/text_viewer.h"

#include <array>

#include "app/file_exists.h"
#include "app/saved_screen.h"
#include "app/shell_state.h"
#include "app/shutdown.h"
#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "platform/words.h"
#include "reference/reference_file.h"
#include "table/element_catalogue.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/text.h"

namespace {

// Shows a reference topic in a window and scrolls it line by line until the user closes it.
// QuickInfo loads the topic into TextPage, lets PageFor settle the page and the line count when
// the load was not whole, then draws the window and runs the loop. Mouse and keys both go through
// StepUp and StepDown, which change topic_viewer; the rows and the bar are then redrawn from it.
// The count must be settled before the window is drawn, since it decides whether there is a scroll
// bar and how far its thumb moves.
constexpr int X = TopicViewer::kX;
constexpr int Y = TopicViewer::kY;
constexpr int kRows = 12;
// At 8 pixels a character a row takes 424, from X + 22 to X + 446, and so stops short of the
// scroll bar at X + 460.
constexpr int kRowChars = 53;
constexpr int kThumbTrack = 110;  // the bar's length 164 less 54

// Indexed by the digit of the kind, "0" to "7", so the order of the titles must stay.
constexpr std::array<std::string_view, 8> kTitles = {
    "Alembo: Szybka informacja",
    "Alembo: Informacja",
    "Alembo: Informacja o grupach",
    "Alembo: Informacja o okresach",
    "Alembo: Informacja o pierwiastku",
    "Alembo: Alfabetyczny spis pierwiastków"_mz,
    "Alembo: Słowniczek"_mz,
    "Alembo: Definicje i prawa",
};

// Shown for a topic that the reference file lacks.
constexpr std::string_view kNoText = "Brak tekstu dla tego hasła."_mz;

// TopicLineCount is the body lines plus one, so 13 means twelve lines, which just fill the rows.
// The bar, its arrows and the cursor keys all depend on this test.
bool Scrolls() { return reference.TopicLineCount > 13; }

// What the viewer shows of a topic LoadTopic did not load whole: one line
// saying there is no text, or all 110 lines of one without a terminator.
void PageFor(TopicLoad load) {
  if (load == TopicLoad::kNotFound) {
    for (int l = 1; l <= TextPage::kLastLine; ++l) text_page.SetLine(l, "");
    text_page.SetLine(1, kNoText);
    // One body line plus one for the terminator, as LoadTopic would count it.
    reference.TopicLineCount = 2;
  }
  // A load without a terminator leaves the count of an earlier topic behind, which would give this
  // one the wrong thumb step.
  if (load == TopicLoad::kUnterminated) reference.TopicLineCount = TextPage::kLastLine;
}

void StepUp() {
  TopicViewer& v = topic_viewer;
  v.ThumbOffset = Int16(v.ThumbOffset - v.ThumbStep);
  if (v.ThumbOffset <= 0) v.ThumbOffset = 0;
  // The rows on the screen still begin one line below the new TopLine; DrawTopicLines uses this to
  // know which text to erase.
  v.ScrollDelta = 1;
  --v.TopLine;
  // At the top TopLine goes back to 1 while ScrollDelta stays 1. The white pass then writes other
  // text than the rows hold, and the black pass makes them whole again.
  if (v.TopLine < 1) {
    v.TopLine = 1;
    v.ThumbOffset = 0;
  }
}

void StepDown() {
  TopicViewer& v = topic_viewer;
  v.ThumbOffset = Int16(v.ThumbOffset + v.ThumbStep);
  if (v.ThumbOffset >= kThumbTrack) v.ThumbOffset = kThumbTrack;
  v.ScrollDelta = -1;
  ++v.TopLine;
  if (v.TopLine > TextPage::kLastLine || text_page.Line(v.TopLine).Empty()) {
    --v.TopLine;
    v.ThumbOffset = kThumbTrack;
  }
}

// The rows again, with the pointer shown over them.
void RedrawTopicLines() {
  DrawUnderShownPointer(X + 22, Y + 111, X + 22 + 8 * kRowChars, Y + 111 + 10 * kRows, DrawTopicLines);
}

void DrawThumbBar(int upPress, int downPress) {
  DrawScrollBar(topic_viewer.Bar, topic_viewer.ThumbOffset, 1, upPress, downPress, 0);
}

void DrawCloseButton() { DrawButton(X + 17, Y + 40, 88, 0, 0, 1, 0, "&Zamknij"); }

// One pass of the mouse: true when it closes the window.
bool MouseCloses() {
  PollMouse();
  if (LeftButtonIn(X + 463, X + 499, Y + 7, Y + 22)) {
    DrawCloseBox(topic_viewer.Bar.Window, 1);
    return true;
  }
  // This rectangle goes with the button DrawCloseButton draws; move the two together.
  if (LeftButtonIn(X + 12, X + 102, Y + 40, Y + 65)) return true;
  if (!Scrolls()) return false;
  if (LeftButtonIn(X + 456, X + 478, Y + 67, Y + 85)) {
    StepUp();
    DrawThumbBar(1, 0);
    RedrawTopicLines();
  }
  if (LeftButtonIn(X + 456, X + 478, Y + 213, Y + 231)) {
    StepDown();
    RedrawTopicLines();
    DrawThumbBar(0, 1);
  }
  return false;
}

// One key: true when it closes the window.
bool KeyCloses(KeyCode key) {
  switch (key) {
    case keys::kEsc:
    case 'Z':
    case keys::kSpace:
    case keys::kEnter:
      return true;
    case keys::kDown:
    case keys::kUp:
      if (Scrolls()) {
        if (key == keys::kDown) StepDown(); else StepUp();
        DrawThumbBar(0, 0);
        RedrawTopicLines();
      }
      return false;
    case keys::kCtrlX:
    case keys::kCtrlQ:
      ShutDown();
    default:
      return false;
  }
}

}  // namespace

ShortText TopicTitle(const ShortText& kind) {
  // The length is tested first, so kind[0] is read only when there is one character. "3" gives
  // kTitles[3], while "8" or a longer text is returned as the title.
  if (kind.Size() == 1 && kind[0] >= '0' && kind[0] <= '7') return kTitles[kind[0] - '0'];
  return kind;
}

void QuickInfo(const ShortText& kind, const ShortText& key) {
  const ShortText title = TopicTitle(kind);
  if (!FileExists(kReferenceFile)) {
    FlashCatalogueLines(key);
    return;
  }
  HidePointer();
  // Comes before the window is drawn because DrawTopicWindow asks Scrolls(), which reads the count
  // set here.
  PageFor(LoadTopic(key));
  // The typed search's text comes upper-cased for a to z only, as headings
  // are matched; its name is shown with the Polish letters in capitals too.
  DrawTopicWindow(title, kind == ShortText("0") ? UpperCaseWithPolish(key) : key);
  RunTopicViewer();
  RestoreScreen();
}

void DrawTopicWindow(const ShortText& title, const ShortText& name) {
  Canvas& canvas = topic_viewer.Bar.Window;
  SetConfinedPanel(canvas, X, Y, 499, 246, 0);
  DrawRaisedPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, title);
  // The field's white face starts 29 pixels down: the close button stands
  // in the grey band above it.
  DrawWell(X + 13, Y + 35, 472, 199, 0, 29, 0, 0, 15);
  // The longer the name, the smaller the letters: 12 characters of 32 pixels take 384, 17 of 24
  // take 408 and 26 of 16 take 416. The starting heights differ so that each size ends above the
  // line at Y + 107.
  const std::size_t n = name.Size();
  if (n <= 12) {
    SetTextStyleColour(0, bgi::kHorizontal, 4, 1);
    DrawText(X + 22, Y + 72, name);
  } else if (n <= 17) {
    SetTextStyleColour(0, bgi::kHorizontal, 3, 1);
    DrawText(X + 22, Y + 79, name);
  } else {
    SetTextStyleColour(0, bgi::kHorizontal, 2, 1);
    DrawText(X + 22, Y + 82, name.View().substr(0, 26));
  }
  bgi::setcolor(0);
  bgi::line(X + 18, Y + 107, X + 479, Y + 107);
  // The bar runs from Y + 67 to Y + 231; the arrow rectangles in MouseCloses are its two ends.
  SetScrollBar(topic_viewer.Bar, X + 460, Y + 67, 164);
  if (Scrolls()) DrawScrollBar(topic_viewer.Bar, 0, 1, 0, 0, 0);
}

void DrawTopicLines() {
  const TopicViewer& v = topic_viewer;
  SetTextStyle(0, bgi::kHorizontal, 1);
  for (int r = 0; r < kRows; ++r) {
    const int y = Y + 111 + 10 * r;
    // The face is white: the old row in white erases it.
    bgi::setcolor(15);
    DrawText(X + 22, y, text_page.Line(v.TopLine + v.ScrollDelta + r).View().substr(0, kRowChars));
    bgi::setcolor(0);
    DrawText(X + 22, y, text_page.Line(v.TopLine + r).View().substr(0, kRowChars));
  }
}

void RunTopicViewer() {
  TopicViewer& v = topic_viewer;
  v.TopLine = 1;
  // With no step made yet the white pass writes the same lines as the black one, and nothing of
  // another topic's scrolling is carried over.
  v.ScrollDelta = 0;
  DrawTopicLines();
  v.ThumbOffset = 0;
  v.ThumbStep = 0;
  // Whole-number division: 21 gives 5, and the largest count, 110, still gives 1. The test keeps a
  // count of 0 from dividing.
  if (reference.TopicLineCount != 0) v.ThumbStep = Int16(kThumbTrack / reference.TopicLineCount);
  DrawCloseButton();
  ShowPointer();
  for (;;) {
    if (mouse.MousePresent && MouseCloses()) break;
    if (Scrolls() && mouse.MousePresent) DrawScrollThumb(v.Bar, v.ThumbOffset);
    // The loop must not wait for a key here, or the mouse would go unread until one came.
    if (!platform::KeyPressed()) continue;
    shell.LastKey = ReadKeyCode();
    if (KeyCloses(shell.LastKey)) break;
  }
  DrawCloseButton();
}

void FlashCatalogueLines(const ShortText& name) {
  BuildElementList();
  for (int i = 1; i <= kElementCount; ++i) {
    const std::string_view line = text_page.Line(i).View();
    // Case counts here, and a name that begins several lines flashes each of them in turn.
    if (!line.starts_with(name.View())) continue;
    DrawShadowBox(16, 399, 111, 33, 0);
    SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
    DrawText(22, 405, line.substr(0, 12));
    // Offset 19 is column 20, where the Latin name starts; the smaller of 19 and the length keeps
    // substr from throwing on a short line.
    DrawText(22, 419, line.substr(std::min<std::size_t>(19, line.size()), 12));
    platform::Delay(99);
    FillBox(16, 399, 111, 33, 7);
  }
}

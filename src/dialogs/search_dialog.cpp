// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "app/shutdown.h"
#include "dialogs/line_editor.h"
#include "dialogs/polish_keys.h"
#include "dialogs/text_input.h"
#include "input/mouse.h"
#include "platform/keyboard.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/canvas.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"

// Draws a search window in one of two looks, then loops over caret, mouse and keyboard round the
// shared line editor. Clicks and keys that end the dialog only leave the loop, with accepted
// telling the two outcomes apart; the pressed button, the fill and the result are then settled in
// one place after it.
ShortText SearchDialog(int look, int x, int y, int n, int frameColour, int fillAfter, int upper,
                       const ShortText& title, const ShortText& label, const ShortText& start) {
  // The layout follows m, not n: n = 5 gives m = 14, w = 112 and a panel 168 wide.
  const int m = std::max(n, 14);
  const int w = 8 * m;
  Canvas canvas;
  SetConfinedPanel(canvas, x, y, w + 56, 116, frameColour);
  const ShortText shown_title = title.Empty() ? ShortText("Find") : title;
  const ShortText shown_label = label.Empty() ? ShortText("Text") : label;
  // Any look other than 0 or 1 gets neither frame nor title, and no close area in the loop below.
  if (look == 1) {
    DrawFramedPanel(canvas, 0);
    DrawBoxedWindow(canvas, shown_title);
  }
  if (look == 0) {
    DrawRaisedPanel(canvas);
    DrawCaptionWithClose(canvas, 8, 15, shown_title);
  }
  SetInnerPanel(canvas, x + 14, y + 39, w + 26, 34);
  DrawSunkenPanel(canvas);
  DrawFrameLabel(canvas, shown_label);
  DrawButton(x + w - 62, y + 79, 55, 0, 0, 1, 0, "&OK");
  DrawWell(x + 18, y + 46, w + 18, 23, 0, 0, 0, 0, 15);
  // The start is cut to the n given, though the field takes m characters.
  ShortText begun = start;
  // Without the lower bound a negative n would become a huge size and cut nothing.
  begun.Truncate(static_cast<std::size_t>(std::max(n, 0)));
  LineEditor editor = StartLine(begun, static_cast<std::size_t>(m),
                                {x + 22, y + 50, w + 10, 15, x + 26, y + 55, y + 52, 11, 15, 0});
  // The clearing bar is the well's white field: this adds the text and caret.
  DrawLine(editor);
  ShowPointer();

  bool accepted = false;
  while (!accepted) {
    BlinkCaret(editor);
    if (mouse.MousePresent) {
      PollMouse();
      if (look == 1 && LeftButtonIn(x + 5, x + 46, y + 9, y + 29)) {
        DrawLeftCloseBox(canvas, 1);
        break;
      }
      if (look == 0 && LeftButtonIn(x + w + 19, x + w + 56, y + 9, y + 22)) {
        DrawCloseBox(canvas, 1);
        break;
      }
      if (LeftButtonIn(x + w - 68, x + w - 11, y + 74, y + 99)) {
        accepted = true;
        // Leaving at once matters: the keyboard part below assigns accepted anew, so a waiting key
        // could undo the click.
        break;
      }
    }
    if (platform::KeyPressed()) {
      const KeyCode key = ReadTypedKeyCode();
      if (key == keys::kEsc) break;
      accepted = key == keys::kEnter || key == keys::kCtrlO;  // Ctrl+O for "&OK"
      if (!accepted) {
        // Only the editor sees the translated letter; the tests for Esc, Enter, Ctrl+O and Ctrl+Q
        // use the raw key.
        EditLine(editor, PolishLetter(key));
        if (key == keys::kCtrlQ) ShutDown();
      }
    }
  }
  if (accepted) DrawButton(x + w - 62, y + 79, 55, 0, 0, 1, 1, "&OK");
  // Comes after the pressed button, which is painted over along with the rest; with -1 the window
  // stays on the screen.
  if (fillAfter != -1) FillPanel(canvas, fillAfter);
  return accepted ? AcceptedText(editor, upper) : start;
}

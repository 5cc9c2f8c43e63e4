// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shutdown.h"
#include "dialogs/line_editor.h"
#include "dialogs/polish_keys.h"
#include "dialogs/text_input.h"
#include "platform/keyboard.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/panels.h"

// Draws a small panel with a one-line field and runs its own key loop until Esc or Enter. Keys
// pass through PolishLetter into the shared line editor, and the mouse is not polled. Esc hands
// back start itself, not the editor's copy, which StartLine may have cut.
ShortText FindDialog(int x, int y, int n, int frameColour, int upper, const ShortText& label,
                     const ShortText& start) {
  // Eight pixels a character: n = 20 gives w = 160, so a panel 197 wide and a clearing bar of 168.
  const int w = 8 * n;
  Canvas canvas;
  SetPanel(canvas, x, y, w + 37, 45, frameColour);
  DrawRaisedPanel(canvas);
  SetInnerPanel(canvas, x + 7, y + 8, w + 23, 29);
  DrawSunkenPanel(canvas);
  DrawFrameLabel(canvas, label.Empty() ? ShortText("Text to find") : label);
  DrawWell(x + 11, y + 14, w + 16, 20, 0, 0, 0, 0, 15);
  LineEditor editor = StartLine(start, static_cast<std::size_t>(n),
                                {x + 15, y + 18, w + 8, 12, x + 17, y + 21, y + 18, 12, 15, 0});
  DrawLine(editor);
  while (true) {
    do {
      BlinkCaret(editor);
    } while (!platform::KeyPressed());
    const KeyCode key = ReadTypedKeyCode();
    if (key == keys::kEsc) return start;
    if (key == keys::kEnter) return AcceptedText(editor, upper);
    EditLine(editor, PolishLetter(key));
    // Tested on the raw key, after the editor has already taken it as a character.
    if (key == keys::kCtrlQ) ShutDown();
  }
}

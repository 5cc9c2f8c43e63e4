// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shutdown.h"
#include "dialogs/line_editor.h"
#include "dialogs/text_input.h"
#include "input/mouse.h"
#include "platform/keyboard.h"
#include "ui/buttons.h"

namespace {

// Runs the input box inside a window that is already drawn: it draws the two buttons and the
// field, then loops over caret, mouse and keyboard until a click or key ends it. Accept and
// CancelWithButton are the two exits that show a pressed button and erase the caret; the close
// area erases the caret but presses nothing.
ShortText Accept(const LineEditor& editor, int bx, int by, int upper) {
  HidePointer();
  DrawFocusBead(bx + 90, by + 5, 0);
  DrawButton(bx, by, 77, 0, 0, 1, 1, "&Enter");
  const ShortText text = AcceptedText(editor, upper);
  DrawEditorCaret(editor, editor.Field.Background);
  return text;
}

// Gives the same empty text as accepting an empty line, so the caller cannot tell the two apart.
ShortText CancelWithButton(const LineEditor& editor, int bx, int by) {
  DrawFocusBead(bx + 2, by + 5, 0);
  DrawButton(bx + 88, by, 77, 0, 0, 1, 1, "&Anuluj");
  DrawEditorCaret(editor, editor.Field.Background);
  return "";
}

}  // namespace

ShortText InputBox(int cx, int cy, int bx, int by, int fx, int fy, int n, int fieldColour, int textColour,
                   int upper, const ShortText& start) {
  DrawButton(bx, by, 77, 0, 0, 1, 0, "&Enter");
  DrawButton(bx + 88, by, 77, 0, 0, 0, 0, "&Anuluj");
  // With n = 10 the clearing bar is 88 wide: the text starts 2 pixels in and takes 80, which
  // leaves room for the two-pixel caret after the tenth character.
  LineEditor editor = StartLine(start, static_cast<std::size_t>(n),
                                {fx, fy, 8 * n + 8, 12, fx + 2, fy + 2, fy, 12, fieldColour, textColour});
  DrawLine(editor);
  while (true) {
    BlinkCaret(editor);
    if (mouse.MousePresent) {
      PollMouse();
      if (LeftButtonIn(cx, cx + 45, cy, cy + 29)) {
        HidePointer();
        DrawEditorCaret(editor, fieldColour);
        return "";
      }
      if (LeftButtonIn(bx - 6, bx + 74, by, by + 24)) return Accept(editor, bx, by, upper);
      if (LeftButtonIn(bx + 82, bx + 162, by, by + 24)) {
        HidePointer();
        return CancelWithButton(editor, bx, by);
      }
    }
    if (platform::KeyPressed()) {
      HidePointer();
      const KeyCode key = ReadTypedKeyCode();
      // Ctrl types the buttons' letters: A for "&Anuluj", E for "&Enter".
      if (key == keys::kEsc || key == keys::kCtrlA) return CancelWithButton(editor, bx, by);
      // The buttons' keys are tested before EditLine, which would append their codes to the line.
      if (key == keys::kEnter || key == keys::kCtrlE) return Accept(editor, bx, by, upper);
      EditLine(editor, key);
      if (key == keys::kCtrlQ || key == keys::kCtrlX) ShutDown();
    }
  }
}

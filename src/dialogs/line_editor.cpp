// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/line_editor.h"

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "ui/clock_text.h"
#include "ui/fills.h"
#include "ui/text.h"

namespace {

// A character of font 0 at size 1 is 8 pixels wide, so the caret stands 8
// pixels further for every character.
int CaretOffset(const LineEditor& editor) { return 8 * static_cast<int>(editor.Text.Size()); }

}  // namespace

// The field and its caret are drawn while the pointer is shown, maybe over
// them.
void DrawCaret(int colour, int x, int y, int height, int offset) {
  // The area spans both lines of the caret, x + offset and x + offset + 1; a wider caret needs a
  // wider area here too.
  DrawUnderShownPointer(x + offset, y, x + offset + 1, y + height, [&] {
    bgi::setcolor(colour);
    bgi::line(x + offset, y, x + offset, y + height);
    bgi::line(x + offset + 1, y, x + offset + 1, y + height);
  });
}

// EditLine only refuses to append at the limit, so this cut is what keeps a long starting text
// inside the field.
LineEditor StartLine(const ShortText& start, std::size_t limit, const LineField& field) {
  LineEditor editor{start, limit, field};
  editor.Text.Truncate(limit);
  return editor;
}

void DrawEditorCaret(const LineEditor& editor, int colour) {
  DrawCaret(colour, editor.Field.TextX, editor.Field.CaretY, editor.Field.CaretHeight, CaretOffset(editor));
}

void DrawLine(const LineEditor& editor) {
  const LineField& f = editor.Field;
  DrawUnderShownPointer(f.ClearX, f.ClearY, f.ClearX + f.ClearWidth, f.ClearY + f.ClearHeight, [&] {
    FillBox(f.ClearX, f.ClearY, f.ClearWidth, f.ClearHeight, f.Background);
    SetTextStyleColour(0, bgi::kHorizontal, 1, f.Colour);
    DrawText(f.TextX, f.TextY, editor.Text);
  });
  // The caret comes last, since the clearing bar would wipe it, and is shown whatever the blink
  // phase.
  DrawEditorCaret(editor, f.Colour);
}

void BlinkCaret(const LineEditor& editor) {
  // Without a value from BlinkPhase nothing is drawn and the caret stays as it was.
  if (const std::optional<bool> shown = BlinkPhase())
    DrawEditorCaret(editor, *shown ? editor.Field.Colour : editor.Field.Background);
}

// Nothing filters the key, so callers must handle Enter, Esc and their shortcuts themselves. At
// the limit a further key leaves the text alone, but the field is still redrawn.
void EditLine(LineEditor& editor, KeyCode key) {
  if (key == keys::kBackspace) {
    // Erased before the text shrinks, because the caret's place follows the length: 5 characters
    // put it at offset 40, 4 at 32.
    DrawEditorCaret(editor, editor.Field.Background);
    if (!editor.Text.Empty()) editor.Text.Truncate(editor.Text.Size() - 1);
  } else if (editor.Text.Size() < editor.Limit) {
    editor.Text.Append(static_cast<char>(key));
  }
  DrawLine(editor);
}

ShortText AcceptedText(const LineEditor& editor, int upper) {
  return upper == 1 ? UpperCase(editor.Text) : editor.Text;
}

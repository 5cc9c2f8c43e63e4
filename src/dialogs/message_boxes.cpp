// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_boxes.h"

#include <cstddef>
#include <span>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/keyboard.h"
#include "ui/buttons.h"
#include "ui/hot_key_label.h"

namespace {

// Runs the buttons of a message box. The public functions pack places and labels into an array of
// BoxButton, WaitForChoice draws the buttons and loops over mouse and keyboard until it has a
// result, and EndWait clears the beads and shows the pressed button. Results number the buttons
// from 1, while the focus and the loops count from 0. BoxButton refers to its label without
// copying it, so the label must outlive the wait.
struct BoxButton {
  int x, y;
  const ShortText& label;
};

// Must stay in step with the click area in WaitForChoice, which works out its right edge from n by
// itself: n = 5 gives a button 75 wide and clicks up to x + 72.
int ButtonWidth(int n) { return 8 * n + 35; }

void DrawBoxButton(const BoxButton& button, int n, int bead, int press) {
  ShortText shown = button.label;
  // The extra character is room for the "&": n = 4 keeps "&Help" whole. Only a copy is cut,
  // because the hot key is looked up in the full label.
  shown.Truncate(static_cast<std::size_t>(n + 1));
  DrawButton(button.x, button.y, ButtonWidth(n), 24, 0, bead, press, shown);
}

void SetFocusBead(const BoxButton& button, int on) { DrawFocusBead(button.x + 2, button.y + 5, on); }

// Index 0 becomes 1, which keeps 0 free for kBoxHelp.
std::uint8_t Number(std::size_t index) { return static_cast<std::uint8_t>(index + 1); }

// The wait the three boxes share, up to the choice; cancel is what Esc and
// the close area give.
std::uint8_t WaitForChoice(ButtonBox& box, int cx, int cy, std::span<const BoxButton> buttons, int n,
                           std::uint8_t cancel) {
  for (std::size_t k = 0; k < buttons.size(); ++k) DrawBoxButton(buttons[k], n, k == 0 ? 1 : 0, 0);
  std::size_t focus = 0;
  ShowPointer();
  for (;;) {
    if (mouse.MousePresent) {
      PollMouse();
      if (LeftButtonIn(cx, cx + 45, cy, cy + 29)) return cancel;
      for (std::size_t k = 0; k < buttons.size(); ++k) {
        const BoxButton& b = buttons[k];
        if (LeftButtonIn(b.x - 5, b.x + 8 * n + 32, b.y, b.y + 24)) return Number(k);
      }
    }
    if (!platform::KeyPressed()) continue;
    HidePointer();
    box.LastKey = ReadKeyCode();
    const KeyCode key = box.LastKey;
    if (key == keys::kEsc) return cancel;
    if (key == keys::kF1) return kBoxHelp;
    // With a single button Tab is not taken here and falls through to the tests below.
    if (key == keys::kTab && buttons.size() > 1) {
      SetFocusBead(buttons[focus], 0);
      // The remainder wraps the focus round: with two buttons it goes 0, 1, 0.
      focus = (focus + 1) % buttons.size();
      SetFocusBead(buttons[focus], 1);
      continue;
    }
    if (key == keys::kEnter || key == keys::kSpace) return Number(focus);
    // The fixed keys above are tested first, so no label can take them over. If two labels answer
    // the same key, the earlier button wins.
    for (std::size_t k = 0; k < buttons.size(); ++k)
      if (HasHotKey(buttons[k].label, key)) return Number(k);
    if (key == keys::kCtrlQ || key == keys::kCtrlX) ShutDown();
  }
}

// Clears the beads and redraws button `pressed` (1-based) with its bead and
// pressed; other numbers press nothing.
void EndWait(std::span<const BoxButton> buttons, int n, std::uint8_t pressed) {
  HidePointer();
  for (const BoxButton& b : buttons) SetFocusBead(b, 0);
  // kBoxHelp (0) and kBoxCancelled (255) both fall outside the range, so after them every button
  // stays unpressed.
  if (pressed >= 1 && pressed <= buttons.size()) DrawBoxButton(buttons[pressed - 1], n, 1, 1);
}

// The two- and five-button boxes: Esc and the close area cancel, and only
// a chosen button is pressed.
std::uint8_t ChooseButton(ButtonBox& box, int cx, int cy, std::span<const BoxButton> buttons, int n) {
  const std::uint8_t result = WaitForChoice(box, cx, cy, buttons, n, kBoxCancelled);
  EndWait(buttons, n, result);
  return result;
}

}  // namespace

std::uint8_t WaitOneButton(ButtonBox& box, int cx, int cy, int x, int y, int n, const ShortText& label) {
  const BoxButton buttons[] = {{x, y, label}};
  const std::uint8_t result = WaitForChoice(box, cx, cy, buttons, n, 1);
  // The fixed 1 presses the button even after F1, whose result 0 would press nothing.
  EndWait(buttons, n, 1);
  return result;
}

std::uint8_t ChooseTwoButtons(ButtonBox& box, int cx, int cy, int x1, int y1, int x2, int y2, int n,
                              const ShortText& label1, const ShortText& label2) {
  const BoxButton buttons[] = {{x1, y1, label1}, {x2, y2, label2}};
  return ChooseButton(box, cx, cy, buttons, n);
}

std::uint8_t ChooseFiveButtons(ButtonBox& box, int cx, int cy, int x1, int y1, int x2, int y2, int x3,
                               int y3, int x4, int y4, int x5, int y5, int n, const ShortText& label1,
                               const ShortText& label2, const ShortText& label3, const ShortText& label4,
                               const ShortText& label5) {
  const BoxButton buttons[] = {
      {x1, y1, label1}, {x2, y2, label2}, {x3, y3, label3}, {x4, y4, label4}, {x5, y5, label5}};
  return ChooseButton(box, cx, cy, buttons, n);
}

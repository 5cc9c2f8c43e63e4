// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_effects.h"

#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "ui/clock_text.h"
#include "ui/text.h"

// Both are drawn in windows with the pointer shown, and may be under it.
void TypeText(int x, int y, int colour, const ShortText& text) {
  // Each step draws the text again from its start: "abc" goes "a", "ab", "abc" and takes 129 ms.
  // An empty text draws nothing and does not wait.
  for (std::size_t i = 1; i <= text.Size(); ++i) {
    DrawOverText(x, y, text, [&] {
      bgi::setcolor(colour);
      DrawText(x, y, text.View().substr(0, i));
    });
    platform::Delay(43);
  }
}

void BlinkText(int x, int y, int colour1, int colour2, const ShortText& text) {
  const auto draw = [&](int colour) {
    DrawOverText(x, y, text, [&] {
      bgi::setcolor(colour);
      DrawText(x, y, text);
    });
  };
  draw(colour1);
  while (!platform::KeyPressed()) {
    // An empty result from BlinkPhase means no repaint on this pass, so the text keeps its last
    // colour.
    if (const std::optional<bool> shown = BlinkPhase()) draw(*shown ? colour2 : colour1);
  }
}

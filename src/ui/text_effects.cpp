#include "ui/text_effects.h"

#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "ui/clock_text.h"
#include "ui/text.h"

void TypeText(int x, int y, int colour, const ShortText& text) {
  for (std::size_t i = 1; i <= text.Size(); ++i) {
    bgi::setcolor(colour);
    DrawText(x, y, text.View().substr(0, i));
    platform::Delay(43);
  }
}

void BlinkText(int x, int y, int colour1, int colour2, const ShortText& text) {
  bgi::setcolor(colour1);
  DrawText(x, y, text);
  while (!platform::KeyPressed()) {
    if (const std::optional<bool> shown = BlinkPhase()) {
      bgi::setcolor(*shown ? colour2 : colour1);
      DrawText(x, y, text);
    }
  }
}

#include "input/keycode.h"

#include "platform/keyboard.h"
#include "platform/text/short_text.h"

KeyCode ReadKeyCode() {
  while (!platform::KeyPressed()) {
  }
  KeyCode b = UpperCase(platform::ReadKey());
  if (b == 0) b = platform::ReadKey();
  return b;
}

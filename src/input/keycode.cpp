// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keycode.h"

#include "platform/keyboard.h"
#include "platform/text/short_text.h"

namespace {

// Spins until a key is there and reads one byte, upper-cased on request; after a zero the second
// byte is returned as read.
KeyCode ReadKeyCodeCased(bool upper) {
  while (!platform::KeyPressed()) {
  }
  KeyCode b = platform::ReadKey();
  if (upper) b = UpperCase(b);
  if (b == 0) b = platform::ReadKey();
  return b;
}

}  // namespace

KeyCode ReadKeyCode() { return ReadKeyCodeCased(true); }

KeyCode ReadTypedKeyCode() { return ReadKeyCodeCased(false); }

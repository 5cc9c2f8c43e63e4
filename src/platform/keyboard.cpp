// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard.h"

#include "platform/host.h"

namespace platform {

// Keeps key presses in a ring that the host fills through PushKeyPress, also from inside the polls
// KeyPressed and ReadKey make. Those two poll only while no byte is waiting.
bool PushKeyPress(KeyPress press) {
  if (keyboard.count == KeyboardBuffer::kCapacity) return false;
  // The next free slot, wrapping at the end: head 13 and count 4 give 17 % 15, slot 2.
  keyboard.presses[(keyboard.head + keyboard.count) % KeyboardBuffer::kCapacity] = press;
  ++keyboard.count;
  return true;
}

bool KeyboardEmpty() { return keyboard.count == 0 && !keyboard.scan_code_pending; }

void ResetKeyboard() { keyboard = KeyboardBuffer{}; }

bool KeyPressed() {
  if (!KeyboardEmpty()) return true;
  host->PollInput(InputDevice::kKeyboard);
  return !KeyboardEmpty();
}

std::uint8_t ReadKey() {
  if (keyboard.scan_code_pending) {
    keyboard.scan_code_pending = false;
    return keyboard.pending_scan_code;
  }
  while (keyboard.count == 0) host->PollInput(InputDevice::kKeyboard);
  const KeyPress press = keyboard.presses[keyboard.head];
  keyboard.head = (keyboard.head + 1) % KeyboardBuffer::kCapacity;
  --keyboard.count;
  // The press has already left the ring, so its scan code is kept aside for the next call.
  if (press.character == 0) {
    keyboard.scan_code_pending = true;
    keyboard.pending_scan_code = press.scan_code;
  }
  return press.character;
}

}  // namespace platform

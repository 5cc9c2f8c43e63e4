// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console keyboard: a type-ahead buffer of key presses, each a character
// byte and a scan code, as the PC BIOS keeps them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

struct KeyPress {
  std::uint8_t character = 0;  // 0 for an extended key
  std::uint8_t scan_code = 0;
};

struct KeyboardBuffer {
  // The BIOS buffer holds 15 presses; further presses are dropped.
  static constexpr std::size_t kCapacity = 15;
  std::array<KeyPress, kCapacity> presses{};
  std::size_t head = 0;
  std::size_t count = 0;
  // Set after ReadKey returned the 0 of an extended key: the next ReadKey
  // returns this scan code.
  bool scan_code_pending = false;
  std::uint8_t pending_scan_code = 0;
};

inline KeyboardBuffer keyboard;

// Host side: queues one key press. Returns false when the buffer is full.
bool PushKeyPress(KeyPress press);
// True when no byte is waiting (the host's test for a delivered key).
bool KeyboardEmpty();
// Empties the buffer, for a fresh run.
void ResetKeyboard();

// True when a key byte is waiting; never waits.
bool KeyPressed();
// The next key byte, waiting if none: a character, or for an extended key a
// zero byte and then its scan code on the next call.
std::uint8_t ReadKey();

}  // namespace platform

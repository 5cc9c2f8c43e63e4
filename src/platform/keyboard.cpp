#include "platform/keyboard.h"

#include <string_view>

#include "platform/host.h"
#include "platform/text/mazovia.h"

namespace platform {
namespace {

// A row of the US PC keyboard: its keys unshifted and shifted, and the scan
// code of its first key; the scan codes run on along the row.
struct KeyRow {
  std::string_view keys;
  std::string_view shifted;
  std::uint8_t first_scan_code;
};

constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
    {" ", " ", 57},
};

}  // namespace

std::uint8_t ScanCodeOf(char c) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.keys, row.shifted}) {
      const std::size_t at = keys.find(c);
      if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan_code + at);
    }
  }
  return 0;
}

std::optional<std::uint8_t> TypedCode(char32_t c) {
  const int code = mazovia::FromUnicode(c);
  if (code < 32 || code == 127) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

bool PushKeyPress(KeyPress press) {
  if (keyboard.count == KeyboardBuffer::kCapacity) return false;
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
  if (press.character == 0) {
    keyboard.scan_code_pending = true;
    keyboard.pending_scan_code = press.scan_code;
  }
  return press.character;
}

}  // namespace platform

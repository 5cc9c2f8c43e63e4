// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pc_keys.h"

#include <array>

#include "platform/text/mazovia.h"
#include "platform/text/short_text.h"

namespace platform {
namespace {

constexpr KeyPress kNoCode{};

constexpr KeyPress Extended(int scan_code) { return {0, static_cast<std::uint8_t>(scan_code)}; }

// The function keys: F1 to F10 are 59 to 68, with Shift 84 to 93, with Ctrl
// 94 to 103, with Alt 104 to 113.
constexpr ControlKey FunctionKey(std::string_view name, int n) {
  return {name, Extended(58 + n), Extended(83 + n), Extended(93 + n), Extended(103 + n)};
}

// The grey cursor keys give their own code with Shift; with Alt, and most
// with Ctrl, only the enhanced services give a code.
constexpr ControlKey CursorKey(std::string_view name, int scan_code, KeyPress ctrl) {
  return {name, Extended(scan_code), Extended(scan_code), ctrl, kNoCode};
}

constexpr std::array<ControlKey, 25> kControlKeys{{
    {"Esc", {27, 1}, {27, 1}, {27, 1}, kNoCode},
    {"Enter", {13, 28}, {13, 28}, {10, 28}, kNoCode},
    {"Space", {32, 57}, {32, 57}, {32, 57}, {32, 57}},
    {"Tab", {9, 15}, Extended(15), kNoCode, kNoCode},
    {"Backspace", {8, 14}, {8, 14}, {127, 14}, kNoCode},
    FunctionKey("F1", 1),
    FunctionKey("F2", 2),
    FunctionKey("F3", 3),
    FunctionKey("F4", 4),
    FunctionKey("F5", 5),
    FunctionKey("F6", 6),
    FunctionKey("F7", 7),
    FunctionKey("F8", 8),
    FunctionKey("F9", 9),
    FunctionKey("F10", 10),
    CursorKey("Home", 71, Extended(119)),
    CursorKey("Up", 72, kNoCode),
    CursorKey("PgUp", 73, Extended(132)),
    CursorKey("Left", 75, Extended(115)),
    CursorKey("Right", 77, Extended(116)),
    CursorKey("End", 79, Extended(117)),
    CursorKey("Down", 80, kNoCode),
    CursorKey("PgDn", 81, Extended(118)),
    CursorKey("Ins", 82, kNoCode),
    CursorKey("Del", 83, kNoCode),
}};

std::optional<KeyPress> Present(KeyPress press) {
  if (press.character == 0 && press.scan_code == 0) return std::nullopt;
  return press;
}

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

// Ctrl with a key of the top row or a bracket: the codes the BIOS gives.
struct CtrlCode {
  char us_key;
  KeyPress press;
};

constexpr CtrlCode kCtrlCodes[] = {
    {'2', Extended(3)}, {'6', {30, 7}}, {'-', {31, 12}}, {'[', {27, 26}}, {'\\', {28, 43}}, {']', {29, 27}},
};

// Alt with a key of the top row: 1 ... 0, -, = give 120 ... 131.
constexpr std::string_view kAltTopRow = "1234567890-=";

}  // namespace

const ControlKey* FindControlKey(std::string_view name) {
  for (const ControlKey& key : kControlKeys)
    if (EqualIgnoringCase(name, key.name)) return &key;
  return nullptr;
}

std::optional<KeyPress> ControlKeyPress(const ControlKey& key, Modifier modifier) {
  switch (modifier) {
    case Modifier::kNone: return key.plain;
    case Modifier::kShift: return Present(key.shift);
    case Modifier::kCtrl: return Present(key.ctrl);
    case Modifier::kAlt: return Present(key.alt);
  }
  return std::nullopt;
}

std::optional<KeyPress> CharacterKeyPress(char us_key, Modifier modifier) {
  const bool letter = us_key >= 'a' && us_key <= 'z';
  const std::uint8_t scan_code = ScanCodeOf(us_key);
  switch (modifier) {
    case Modifier::kShift:
      if (letter) return KeyPress{static_cast<std::uint8_t>(us_key - 'a' + 'A'), scan_code};
      return std::nullopt;
    case Modifier::kCtrl:
      if (letter) return KeyPress{static_cast<std::uint8_t>(us_key - 'a' + 1), scan_code};
      for (const CtrlCode& code : kCtrlCodes)
        if (code.us_key == us_key) return code.press;
      return std::nullopt;
    case Modifier::kAlt: {
      if (letter) return Extended(scan_code);
      const std::size_t at = kAltTopRow.find(us_key);
      if (us_key != '\0' && at != std::string_view::npos) return Extended(120 + static_cast<int>(at));
      return std::nullopt;
    }
    case Modifier::kNone: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<KeyPress> TypedKeyPress(char32_t c) {
  const int code = mazovia::FromUnicode(c);
  if (code < 32 || code == 127) return std::nullopt;
  return KeyPress{static_cast<std::uint8_t>(code), ScanCodeOf(static_cast<char>(code))};
}

std::uint8_t ScanCodeOf(char c) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.keys, row.shifted}) {
      const std::size_t at = keys.find(c);
      if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan_code + at);
    }
  }
  return 0;
}

}  // namespace platform

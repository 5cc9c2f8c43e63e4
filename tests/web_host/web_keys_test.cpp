// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's keydowns give the bytes that a script's key names give
// (the PC key table both use): by meaning for the cursor and function keys,
// by position for Alt, by the layout's character for Ctrl and for typing.
#include "platform/web_host/web_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/key_names.h"

namespace {

using platform::WebModifiers;

constexpr WebModifiers kNone{};
constexpr WebModifiers kShift{true, false, false, false};
constexpr WebModifiers kCtrl{false, true, false, false};
constexpr WebModifiers kAlt{false, false, true, false};
constexpr WebModifiers kCtrlShift{true, true, false, false};
// AltGr, as browsers on Windows report it: Ctrl and Alt held as well.
constexpr WebModifiers kAltGr{false, true, true, true};

struct KeyCase {
  const char* code;
  const char* key;
  WebModifiers modifiers;
  const char* name;  // the script's name of the key that gives the same, or nullptr for nothing
};

const KeyCase kCases[] = {
    {"KeyA", "a", kNone, "a"},
    {"KeyA", "A", kShift, "A"},
    {"KeyA", "ą", kAltGr, "ą"},
    {"KeyZ", "Ż", {true, true, true, true}, "Ż"},
    {"KeyX", "x", kCtrl, "Ctrl+X"},
    {"KeyQ", "Q", kCtrlShift, "Ctrl+Q"},
    {"KeyA", "a", kAlt, "Alt+A"},
    {"KeyY", "z", kAlt, "Alt+Y"},    // a German layout: Alt goes by position
    {"KeyY", "z", kCtrl, "Ctrl+Z"},  // and Ctrl by the layout's letter
    {"Digit1", "!", kShift, "!"},
    {"Digit1", "1", kAlt, "Alt+1"},
    {"Space", " ", kNone, "Space"},
    {"Enter", "Enter", kNone, "Enter"},
    {"NumpadEnter", "Enter", kCtrl, "Ctrl+Enter"},
    {"Escape", "Escape", kNone, "Esc"},
    {"Backspace", "Backspace", kNone, "Backspace"},
    {"Tab", "Tab", kShift, "Shift+Tab"},
    {"F1", "F1", kNone, "F1"},
    {"F10", "F10", kAlt, "Alt+F10"},
    {"ArrowUp", "ArrowUp", kNone, "Up"},
    {"Numpad8", "ArrowUp", kNone, "Up"},  // the keypad with Num Lock off
    {"Numpad8", "8", kNone, "8"},
    {"Delete", "Delete", kNone, "Del"},
    {"PageUp", "PageUp", kCtrl, "Ctrl+PgUp"},
    {"F11", "F11", kNone, nullptr},       // the page's full screen
    {"ShiftLeft", "Shift", kShift, nullptr},
    {"ArrowUp", "ArrowUp", kCtrl, nullptr},  // only the enhanced keyboard services had it
    {"KeyE", "€", kAltGr, nullptr},          // not in the code page
    {"KeyA", "ą", kCtrl, nullptr},
};

TEST(WebKeys, EachKeydownGivesWhatTheScriptsKeyNameGives) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.key);
    const std::optional<platform::KeyPress> got = platform::TranslateWebKey(c.code, c.key, c.modifiers);
    if (c.name == nullptr) {
      EXPECT_FALSE(got.has_value());
      continue;
    }
    const std::optional<platform::KeyPress> want = platform::ParseKeyName(c.name);
    ASSERT_TRUE(want.has_value()) << c.name;
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->character, want->character);
    EXPECT_EQ(got->scan_code, want->scan_code);
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/window_host/keys.h"

namespace {

using platform::KeyPress;

// Checks the two ways a keystroke reaches the program as a character and a scan code.
// TranslateKeyDown either gives the press at once, says that the key types text, or does neither;
// TranslateText then turns typed text into presses. Both tests walk a table and compare the two
// parts of a press separately. A new case needs only a new row.
struct KeyDownCase {
  const char* name;
  // The key follows the layout and the scancode the position, so a row can make them disagree, as
  // the German Alt+Z does: its scan code 21 comes from the position of Y.
  SDL_Keycode key;
  SDL_Scancode scancode;
  // KMOD bits joined with |. Left and right keys have separate bits, which matters for Alt: the
  // left one gives Alt codes, the right one types.
  std::uint16_t modifiers;
  // Empty when the keydown itself gives no press, whether the key types or is ignored.
  std::optional<KeyPress> press;
  // True when the character is left to the text that follows. No row has both this and a press,
  // which would enter the key twice.
  bool types_text;
};

constexpr std::uint16_t kNone = KMOD_NONE;

// Keys without a character give 0 and are known by scan code alone. Ctrl with a letter gives its
// place in the alphabet, so X is 24, while the scan code stays that of the key. Function keys
// shift their scan code by modifier: F1 is 59, and Shift, Ctrl and Alt add 25, 35 and 45, giving
// 84, 94 and 104; F10 goes from 68 to 93, 103 and 113. Alt with the digit row runs from 120 for 1
// to 129 for 0. Keypad keys act as cursor keys unless KMOD_NUM is set.
const KeyDownCase kKeyDownCases[] = {
    {"a types", SDLK_a, SDL_SCANCODE_A, kNone, std::nullopt, true},
    {"Shift+a types", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, std::nullopt, true},
    {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, kNone, KeyPress{32, 57}, false},
    {"Ctrl+Space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_LCTRL, KeyPress{32, 57}, false},
    {"Ctrl+X", SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL, KeyPress{24, 45}, false},
    {"Ctrl+Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL, KeyPress{17, 16}, false},
    {"right Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL, KeyPress{1, 30}, false},
    {"Ctrl+Shift+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, KeyPress{26, 44}, false},
    {"Ctrl+1 gives nothing", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, std::nullopt, false},
    {"Alt+A", SDLK_a, SDL_SCANCODE_A, KMOD_LALT, KeyPress{0, 30}, false},
    {"Alt+Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, KeyPress{0, 16}, false},
    {"Alt+P", SDLK_p, SDL_SCANCODE_P, KMOD_LALT, KeyPress{0, 25}, false},
    {"Alt+L", SDLK_l, SDL_SCANCODE_L, KMOD_LALT, KeyPress{0, 38}, false},
    {"Alt+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LALT, KeyPress{0, 44}, false},
    {"Alt+M", SDLK_m, SDL_SCANCODE_M, KMOD_LALT, KeyPress{0, 50}, false},
    {"Alt+Shift+A", SDLK_a, SDL_SCANCODE_A, KMOD_LALT | KMOD_LSHIFT, KeyPress{0, 30}, false},
    // On a German layout Z sits where Y is on a US keyboard.
    {"Alt+Z by position", SDLK_z, SDL_SCANCODE_Y, KMOD_LALT, KeyPress{0, 21}, false},
    {"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, KeyPress{0, 120}, false},
    {"Alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, KeyPress{0, 129}, false},
    {"Alt+-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LALT, KeyPress{0, 130}, false},
    {"Alt+=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LALT, KeyPress{0, 131}, false},
    {"Alt+; gives nothing", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, KMOD_LALT, std::nullopt, false},
    {"Ctrl+[", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, KeyPress{27, 26}, false},
    {"Ctrl+\\", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_LCTRL, KeyPress{28, 43}, false},
    {"Ctrl+]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_LCTRL, KeyPress{29, 27}, false},
    {"Ctrl+-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_RCTRL, KeyPress{31, 12}, false},
    {"Ctrl+2", SDLK_2, SDL_SCANCODE_2, KMOD_LCTRL, KeyPress{0, 3}, false},
    {"AltGr+a types", SDLK_a, SDL_SCANCODE_A, KMOD_RALT, std::nullopt, true},
    {"AltGr+Shift+z types", SDLK_z, SDL_SCANCODE_Z, KMOD_RALT | KMOD_LSHIFT, std::nullopt, true},
    {"AltGr reported with Ctrl types", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL | KMOD_RALT, std::nullopt, true},
    {"mode switch types", SDLK_a, SDL_SCANCODE_A, KMOD_MODE, std::nullopt, true},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNone, KeyPress{27, 1}, false},
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kNone, KeyPress{13, 28}, false},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kNone, KeyPress{13, 28}, false},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, kNone, KeyPress{9, 15}, false},
    {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_RSHIFT, KeyPress{0, 15}, false},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kNone, KeyPress{8, 14}, false},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, kNone, KeyPress{0, 59}, false},
    {"F9", SDLK_F9, SDL_SCANCODE_F9, kNone, KeyPress{0, 67}, false},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, kNone, KeyPress{0, 68}, false},
    {"F11 is the window's", SDLK_F11, SDL_SCANCODE_F11, kNone, std::nullopt, false},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, kNone, KeyPress{0, 71}, false},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, kNone, KeyPress{0, 72}, false},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kNone, KeyPress{0, 73}, false},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kNone, KeyPress{0, 75}, false},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kNone, KeyPress{0, 77}, false},
    {"End", SDLK_END, SDL_SCANCODE_END, kNone, KeyPress{0, 79}, false},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, KeyPress{0, 80}, false},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kNone, KeyPress{0, 81}, false},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, kNone, KeyPress{0, 82}, false},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, kNone, KeyPress{0, 83}, false},
    {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, KeyPress{0, 84}, false},
    {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, KeyPress{0, 94}, false},
    {"Alt+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LALT, KeyPress{0, 104}, false},
    {"Ctrl+F10 is not F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LCTRL, KeyPress{0, 103}, false},
    {"Shift+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT, KeyPress{0, 93}, false},
    {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, KeyPress{0, 113}, false},
    {"Ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL, KeyPress{0, 115}, false},
    {"Ctrl+Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LCTRL, KeyPress{0, 116}, false},
    {"Ctrl+Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LCTRL, KeyPress{0, 119}, false},
    {"Ctrl+End", SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL, KeyPress{0, 117}, false},
    {"Ctrl+PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_LCTRL, KeyPress{0, 132}, false},
    {"Ctrl+PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, KeyPress{0, 118}, false},
    {"Ctrl+Up gives nothing", SDLK_UP, SDL_SCANCODE_UP, KMOD_LCTRL, std::nullopt, false},
    {"Alt+Down gives nothing", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_LALT, std::nullopt, false},
    {"Shift+Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LSHIFT, KeyPress{0, 72}, false},
    {"Ctrl+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL, KeyPress{10, 28}, false},
    {"Ctrl+Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, KeyPress{127, 14}, false},
    {"Shift+Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_LSHIFT, KeyPress{27, 1}, false},
    {"Alt+Esc gives nothing", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_LALT, std::nullopt, false},
    {"Ctrl+keypad 4, Num Lock off", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_LCTRL, KeyPress{0, 115}, false},
    {"keypad 8, Num Lock off", SDLK_KP_8, SDL_SCANCODE_KP_8, kNone, KeyPress{0, 72}, false},
    {"keypad comma, Num Lock off", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNone, KeyPress{0, 83}, false},
    {"keypad 8, Num Lock on", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, std::nullopt, true},
};

TEST(KeyTranslation, KeyDownGivesItsPressOrTypes) {
  for (const KeyDownCase& c : kKeyDownCases) {
    // All rows share the same checks, so the name is what tells which row failed.
    SCOPED_TRACE(c.name);
    const platform::KeyDown down = platform::TranslateKeyDown(c.key, c.scancode, c.modifiers);
    // Fatal, because the lines below read both presses; a mismatch ends the whole test and later
    // rows are not tried.
    ASSERT_EQ(down.press.has_value(), c.press.has_value());
    if (c.press) {
      // Both parts are needed: Esc and Ctrl+[ share character 27 and differ in scan code, while
      // Tab and Shift+Tab share scan code 15 and differ in character.
      EXPECT_EQ(down.press->character, c.press->character);
      EXPECT_EQ(down.press->scan_code, c.press->scan_code);
    }
    // Checked for rows without a press too, since only this flag tells "a", which types, from
    // Ctrl+1, which gives nothing.
    EXPECT_EQ(down.types_text, c.types_text);
  }
}

struct TextCase {
  const char* text;
  // One press for each character that can be typed, in the order of the text; empty when none can.
  std::vector<KeyPress> presses;
};

// The scan code is that of the key, whatever Shift does: "1" and "!" both have 2. Letters outside
// ASCII carry their code page byte and scan code 0. A character the code page lacks is dropped
// without stopping the rest, so "z€ł" gives two presses, not three.
const TextCase kTextCases[] = {
    {"a", {{'a', 30}}},
    {"A", {{'A', 30}}},
    {"1", {{'1', 2}}},
    {"!", {{'!', 2}}},
    {" ", {{' ', 57}}},
    {"/", {{'/', 53}}},
    {"ą", {{0x86, 0}}},
    {"Ż", {{0xA1, 0}}},
    {"ó", {{0xA2, 0}}},
    {"é", {{0x82, 0}}},
    {"€", {}},
    {"↑", {}},  // the glyph of code 24 is not Ctrl+X
    {"z€ł", {{'z', 44}, {0x92, 0}}},
};

// Feeds each text in whole, as one string, so the rows with several characters also check order
// and skipping.
TEST(KeyTranslation, TextTypesMazoviaCharacters) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.text);
    const std::vector<KeyPress> presses = platform::TranslateText(c.text);
    // The loop indexes the expected presses by the count of the actual ones, so the counts must
    // agree before it starts.
    ASSERT_EQ(presses.size(), c.presses.size());
    for (std::size_t i = 0; i < presses.size(); ++i) {
      EXPECT_EQ(presses[i].character, c.presses[i].character);
      EXPECT_EQ(presses[i].scan_code, c.presses[i].scan_code);
    }
  }
}

}  // namespace

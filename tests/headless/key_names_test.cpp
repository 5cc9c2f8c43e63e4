// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/key_names.h"
#include "platform/text/mazovia.h"

namespace {

using platform::KeyPress;

// Checks that key names turn into the character and scan code a PC keyboard would give, or are
// rejected. A single table pairs each name with its expected KeyPress, or with nothing for a
// rejected name, and one loop runs ParseKeyName over it. Letters outside ASCII are written with
// the _mz literal, so the expected byte comes from the same code page as the program's text.
struct KeyCase {
  std::string_view name;
  std::optional<KeyPress> press;  // none: rejected
};

// Expects a one-letter string in the code page and takes its byte. The cast keeps bytes above 127
// from turning negative where char is signed.
std::uint8_t Mz(std::string_view mazovia_letter) { return static_cast<std::uint8_t>(mazovia_letter[0]); }

// Keys without a character give 0 and are told apart by scan code: F1 is 59, so F10 is 59 + 9 =
// 68. Ctrl with a letter gives the letter's place in the alphabet, so X gives 24, and its case
// does not matter. Shift changes letters, Tab and function keys, leaves Esc and Up as they are,
// and is rejected with a digit.
const KeyCase kKeyCases[] = {
    {"a", KeyPress{'a', 30}},
    {"A", KeyPress{'A', 30}},
    {";", KeyPress{';', 39}},
    {"1", KeyPress{'1', 2}},
    {"#", KeyPress{'#', 4}},
    {"+", KeyPress{'+', 13}},
    {"ż", KeyPress{Mz("ż"_mz), 0}},
    {"Ł", KeyPress{Mz("Ł"_mz), 0}},
    {"Esc", KeyPress{27, 1}},
    {"esc", KeyPress{27, 1}},
    {"Enter", KeyPress{13, 28}},
    {"Tab", KeyPress{9, 15}},
    {"Backspace", KeyPress{8, 14}},
    {"Space", KeyPress{32, 57}},
    {"F1", KeyPress{0, 59}},
    {"F9", KeyPress{0, 67}},
    {"F10", KeyPress{0, 68}},
    {"Home", KeyPress{0, 71}},
    {"Up", KeyPress{0, 72}},
    {"PgUp", KeyPress{0, 73}},
    {"Left", KeyPress{0, 75}},
    {"Right", KeyPress{0, 77}},
    {"End", KeyPress{0, 79}},
    {"Down", KeyPress{0, 80}},
    {"PgDn", KeyPress{0, 81}},
    {"Ins", KeyPress{0, 82}},
    {"Del", KeyPress{0, 83}},
    {"Ctrl+A", KeyPress{1, 30}},
    {"Ctrl+q", KeyPress{17, 16}},
    {"Ctrl+X", KeyPress{24, 45}},
    {"Ctrl+Z", KeyPress{26, 44}},
    {"ctrl+x", KeyPress{24, 45}},
    {"Ctrl+Enter", KeyPress{10, 28}},
    {"Ctrl+Backspace", KeyPress{127, 14}},
    {"Ctrl+F1", KeyPress{0, 94}},
    {"Ctrl+Left", KeyPress{0, 115}},
    {"Ctrl+PgUp", KeyPress{0, 132}},
    {"Alt+Q", KeyPress{0, 16}},
    {"Alt+P", KeyPress{0, 25}},
    {"Alt+a", KeyPress{0, 30}},
    {"Alt+L", KeyPress{0, 38}},
    {"Alt+Z", KeyPress{0, 44}},
    {"Alt+M", KeyPress{0, 50}},
    {"Alt+1", KeyPress{0, 120}},
    {"Alt+0", KeyPress{0, 129}},
    {"Alt+-", KeyPress{0, 130}},
    {"Alt+=", KeyPress{0, 131}},
    {"Ctrl+[", KeyPress{27, 26}},
    {"Ctrl+\\", KeyPress{28, 43}},
    {"Ctrl+]", KeyPress{29, 27}},
    {"Ctrl+-", KeyPress{31, 12}},
    {"Alt+F10", KeyPress{0, 113}},
    {"Shift+a", KeyPress{'A', 30}},
    {"Shift+Tab", KeyPress{0, 15}},
    {"Shift+F1", KeyPress{0, 84}},
    {"", std::nullopt},
    {"Ctrl+", std::nullopt},
    {"Ctrl++", std::nullopt},
    {"Ctrl+Up", std::nullopt},
    {"Ctrl+Del", std::nullopt},
    {"Ctrl+1", std::nullopt},
    {"Ctrl+ą", std::nullopt},
    {"Ctrl+Alt+X", std::nullopt},
    {"Alt+;", std::nullopt},
    {"Alt+Esc", std::nullopt},
    {"Shift+1", std::nullopt},
    {"Shift+Esc", KeyPress{27, 1}},
    {"Shift+Up", KeyPress{0, 72}},
    {"F11", std::nullopt},
    {"F0", std::nullopt},
    {"Escape", std::nullopt},
    {"ab", std::nullopt},
    {"€", std::nullopt},  // not in the code page
    {"↑", std::nullopt},  // the glyph of control code 24
};

TEST(KeyNames, GiveThePcKeyboardBytes) {
  for (const KeyCase& c : kKeyCases) {
    const auto press = platform::ParseKeyName(c.name);
    // Stops at the first name accepted or rejected wrongly, since the comparisons below read both
    // values and need both to be present.
    ASSERT_EQ(press.has_value(), c.press.has_value()) << c.name;
    if (!press) continue;
    EXPECT_EQ(press->character, c.press->character) << c.name;
    EXPECT_EQ(press->scan_code, c.press->scan_code) << c.name;
  }
}

}  // namespace

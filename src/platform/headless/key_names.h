#pragma once
// Key names of replay scripts, and the bytes a PC keyboard gives for them.
//
// A name is one character as typed ("a", "A", ";", "ż"), or one of Esc
// Enter Space Tab Backspace F1 ... F10 Up Down Left Right Home End PgUp PgDn
// Ins Del (in any case). One of Ctrl+, Alt+ or Shift+ may stand before it
// where the BIOS gives the combination a code of its own:
//
//   Ctrl+letter        1 ... 26          Shift+letter     the capital
//   Ctrl+Enter         10                Shift+Tab        0, 15
//   Ctrl+Backspace     127               Shift+F1 ... F10 0, 84 ... 93
//   Ctrl+F1 ... F10    0, 94 ... 103     Alt+letter       0, its key's scan code
//   Ctrl+Left, Right   0, 115, 116       Alt+1 ... Alt+0  0, 120 ... 129
//   Ctrl+End, PgDn     0, 117, 118       Alt+F1 ... F10   0, 104 ... 113
//   Ctrl+Home, PgUp    0, 119, 132
//
// Every other combination is rejected: the BIOS gives it no code (Alt+;,
// Ctrl+Up and Ctrl+Del exist only in the enhanced keyboard services), or
// what it gives depends on the keyboard layout (Shift+1), or it gives the
// plain key's code (Shift+Esc), which is then the name to write.
//
// A key with a character arrives with scan code 0: the program reads only
// the character byte of such a key. Extended keys arrive as character 0
// with their scan code.

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

std::optional<KeyPress> ParseKeyName(std::string_view name);

// The press that types character c: its Mazovia code, when the code page has
// it and it is not a control code.
std::optional<KeyPress> CharacterKey(char32_t c);

}  // namespace platform

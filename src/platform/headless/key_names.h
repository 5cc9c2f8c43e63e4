// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key names of replay scripts, and the bytes a PC keyboard gives for them
// (pc_keys.h, the table the window host uses too).
//
// A name is one character as typed ("a", "A", ";", "ż"), or one of Esc
// Enter Space Tab Backspace F1 ... F10 Up Down Left Right Home End PgUp PgDn
// Ins Del (in any case). One of Ctrl+, Alt+ or Shift+ may stand before it
// where the BIOS gives the combination a code:
//
//   Ctrl+letter        1 ... 26          Shift+letter     the capital
//   Ctrl+[ \ ] 6 -     27 ... 31         Shift+Tab        0, 15
//   Ctrl+2             0, 3              Shift+F1 ... F10 0, 84 ... 93
//   Ctrl+Enter         10                Alt+letter       0, its key's scan code
//   Ctrl+Backspace     127               Alt+1 ... Alt+0  0, 120 ... 129
//   Ctrl+F1 ... F10    0, 94 ... 103     Alt+- Alt+=      0, 130 and 131
//   Ctrl+Left, Right   0, 115, 116       Alt+F1 ... F10   0, 104 ... 113
//   Ctrl+End, PgDn     0, 117, 118
//   Ctrl+Home, PgUp    0, 119, 132
//
// Where the BIOS gives a combination the plain key's code (Shift with Esc,
// Enter, Backspace or a cursor key; Ctrl+Esc; Ctrl or Alt with Space), the
// name gives it too. Every other combination is rejected: the BIOS gives it
// no code (Alt+;, Ctrl+Up and Ctrl+Del exist only in the enhanced keyboard
// services), or what it gives depends on the keyboard layout (Shift+1).
//
// A character arrives with the scan code of the US key that types it, 0 for
// the Polish letters; extended keys arrive as character 0 with their scan
// code.

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

std::optional<KeyPress> ParseKeyName(std::string_view name);

}  // namespace platform

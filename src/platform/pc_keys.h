// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of a PC keyboard and the bytes the BIOS keyboard service (the
// one ReadKey reads, interrupt 16h function 0) queues for each, alone and
// with Shift, Ctrl or Alt. One table for every host, so that a key gives the
// same bytes in the window and in a script.
//
// A combination the service gives no code for (Ctrl+Up, Alt+Esc and the
// like exist only in the enhanced keyboard services) gives nothing.
// Characters that a key types come from the host's layout (the window's
// text input, a script's text) and are queued as their Mazovia codes, with
// the scan code of the key that types them on a US keyboard.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

enum class Modifier { kNone, kShift, kCtrl, kAlt };

// A key that types no character of its own: Esc, Enter, Space, Tab,
// Backspace, F1 to F10 and the cursor keys. name is how a script names it.
struct ControlKey {
  std::string_view name;
  KeyPress plain, shift, ctrl, alt;  // {0, 0}: no code
};

// The control key of that name (compared ignoring the case of a-z); null
// when none is called so.
const ControlKey* FindControlKey(std::string_view name);

// What a control key gives with a modifier held.
std::optional<KeyPress> ControlKeyPress(const ControlKey& key, Modifier modifier);

// What the character key that types us_key on a US keyboard (unshifted:
// a-z, 0-9, - = [ ] \ and the rest) gives with Ctrl or Alt held: control
// codes 1 to 26 and 27 to 31, Alt+letter as its scan code, Alt+1 ... Alt+=
// as 120 ... 131. With Shift, a letter gives its capital. Nothing otherwise:
// the key then types its character.
std::optional<KeyPress> CharacterKeyPress(char us_key, Modifier modifier);

// The press that types character c: its Mazovia code, with the scan code of
// the US key that types it (0 when none does). None for a character the
// code page lacks, and for the IBM glyphs of the control codes (a typed "↑"
// would otherwise reach the program as 24, Ctrl+X).
std::optional<KeyPress> TypedKeyPress(char32_t c);

// The PC scan code of the key that types c on a US keyboard, 0 when none does.
std::uint8_t ScanCodeOf(char c);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's keys and typed text as the PC BIOS would have queued them: a
// character byte and a scan code, or 0 and the scan code for an extended key,
// by the PC key table (pc_keys.h) that scripts use too.
//
// A key either gives its press at once (control keys, extended keys, Ctrl
// and Alt combinations, or nothing where the BIOS gave no code) or types a
// character, which SDL reports separately
// as text input right after the key. Typed characters come from the text so
// that the user's layout, AltGr and dead keys work, and leave as Mazovia
// codes; a key that gave its press at once must not type its text too.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

struct KeyDown {
  // The press the key gives at once, if any.
  std::optional<KeyPress> press;
  // True when the key types through the text input that follows it; false
  // when that text, if any comes, is the key's too and must be dropped.
  bool types_text = false;
};

// One key going down: its SDL key (layout) and scancode (position) and the
// modifiers held. F11 belongs to the window and gives nothing.
KeyDown TranslateKeyDown(SDL_Keycode key, SDL_Scancode scancode, std::uint16_t modifiers);

// The key presses of typed text (UTF-8): each character as its Mazovia code,
// with its PC scan code on a US keyboard where it has one. Characters that
// Mazovia lacks, and control characters, are dropped.
std::vector<KeyPress> TranslateText(std::string_view utf8);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's key events as the PC BIOS would have queued them, by the PC
// key table (pc_keys.h) that the other hosts use too. A keydown names the
// key's position (code: "KeyA", "Digit1", "Space") and what it means on the
// user's layout (key: "a", "ą", "ArrowUp", "F1"); typed characters come
// from the latter, so a Polish layout's letters arrive as their Mazovia
// codes.

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

struct WebModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool alt_graph = false;  // AltGr, which types the Polish letters
};

// What one keydown gives: a press, or nothing (a modifier alone, F11, which
// belongs to the page, or a combination the BIOS gave no code for).
std::optional<KeyPress> TranslateWebKey(std::string_view code, std::string_view key, WebModifiers modifiers);

}  // namespace platform

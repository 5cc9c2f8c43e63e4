// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/key_names.h"

#include <array>
#include <utility>

#include "platform/pc_keys.h"
#include "platform/text/mazovia.h"
#include "platform/text/short_text.h"

namespace platform {
namespace {

// Takes a modifier and its "+" off the front of name, when something follows.
Modifier TakeModifier(std::string_view& name) {
  constexpr std::array<std::pair<std::string_view, Modifier>, 3> kPrefixes{
      {{"Ctrl+", Modifier::kCtrl}, {"Alt+", Modifier::kAlt}, {"Shift+", Modifier::kShift}}};
  for (const auto& [prefix, modifier] : kPrefixes) {
    if (name.size() > prefix.size() && StartsWithIgnoringCase(name, prefix)) {
      name.remove_prefix(prefix.size());
      return modifier;
    }
  }
  return Modifier::kNone;
}

// A modified character is named by its unshifted US key; a capital letter
// stands for its key too.
std::optional<KeyPress> ModifiedCharacter(char32_t c, Modifier modifier) {
  if (modifier == Modifier::kNone) return TypedKeyPress(c);
  if (c >= 0x80) return std::nullopt;
  const char us_key = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return CharacterKeyPress(us_key, modifier);
}

}  // namespace

std::optional<KeyPress> ParseKeyName(std::string_view name) {
  const Modifier modifier = TakeModifier(name);
  if (const ControlKey* key = FindControlKey(name)) return ControlKeyPress(*key, modifier);
  if (name.empty()) return std::nullopt;
  std::size_t end = 0;
  const char32_t c = mazovia::DecodeUtf8(name, end);
  if (end != name.size()) return std::nullopt;
  return ModifiedCharacter(c, modifier);
}

}  // namespace platform

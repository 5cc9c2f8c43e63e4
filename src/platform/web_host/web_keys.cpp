// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_host/web_keys.h"

#include "platform/pc_keys.h"
#include "platform/text/mazovia.h"

namespace platform {
namespace {

struct WebControlKey {
  std::string_view key;   // the DOM key value
  std::string_view name;  // in the PC key table
};

// By meaning, so that the keypad with Num Lock off gives its cursor keys.
constexpr WebControlKey kControlKeys[] = {
    {"Escape", "Esc"},   {"Enter", "Enter"}, {"Tab", "Tab"},        {"Backspace", "Backspace"},
    {"F1", "F1"},        {"F2", "F2"},       {"F3", "F3"},          {"F4", "F4"},
    {"F5", "F5"},        {"F6", "F6"},       {"F7", "F7"},          {"F8", "F8"},
    {"F9", "F9"},        {"F10", "F10"},     {"Home", "Home"},      {"ArrowUp", "Up"},
    {"PageUp", "PgUp"},  {"ArrowLeft", "Left"}, {"ArrowRight", "Right"}, {"End", "End"},
    {"ArrowDown", "Down"}, {"PageDown", "PgDn"}, {"Insert", "Ins"},  {"Delete", "Del"},
};

const ControlKey* ControlKeyOf(std::string_view code, std::string_view key) {
  if (code == "Space") return FindControlKey("Space");
  for (const WebControlKey& entry : kControlKeys)
    if (entry.key == key) return FindControlKey(entry.name);
  return nullptr;
}

// The unshifted character of the US key at a key's position, 0 for none.
char UsKeyAt(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit")) return code[5];
  constexpr std::pair<std::string_view, char> kPunctuation[] = {
      {"Minus", '-'}, {"Equal", '='}, {"BracketLeft", '['}, {"BracketRight", ']'}, {"Backslash", '\\'},
      {"Semicolon", ';'}, {"Quote", '\''}, {"Comma", ','}, {"Period", '.'}, {"Slash", '/'}, {"Backquote", '`'},
  };
  for (const auto& [name, c] : kPunctuation)
    if (name == code) return c;
  return 0;
}

// The one character a key value stands for, if it is one.
std::optional<char32_t> CharacterOf(std::string_view key) {
  std::size_t i = 0;
  const char32_t c = mazovia::DecodeUtf8(key, i);
  if (key.empty() || i != key.size()) return std::nullopt;
  return c;
}

}  // namespace

std::optional<KeyPress> TranslateWebKey(std::string_view code, std::string_view key, WebModifiers modifiers) {
  if (key == "F11") return std::nullopt;
  const bool alt = modifiers.alt && !modifiers.alt_graph;
  const bool ctrl = modifiers.ctrl && !modifiers.alt_graph;
  // The BIOS lets Alt win over Ctrl, and Ctrl over Shift.
  const Modifier modifier = alt ? Modifier::kAlt : ctrl ? Modifier::kCtrl
                                : modifiers.shift ? Modifier::kShift : Modifier::kNone;
  if (const ControlKey* control = ControlKeyOf(code, key)) return ControlKeyPress(*control, modifier);
  // Alt with a character key is known by the key's position, whatever the
  // layout puts there; Ctrl by the character the layout puts on it.
  if (alt) return CharacterKeyPress(UsKeyAt(code), Modifier::kAlt);
  const std::optional<char32_t> c = CharacterOf(key);
  if (!c) return std::nullopt;
  if (ctrl) {
    if (*c >= 0x80) return std::nullopt;
    const char ascii = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return CharacterKeyPress(ascii, Modifier::kCtrl);
  }
  return TypedKeyPress(*c);
}

}  // namespace platform

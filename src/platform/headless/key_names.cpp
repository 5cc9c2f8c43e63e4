#include "platform/headless/key_names.h"

#include <array>
#include <cstdint>

#include "platform/text/mazovia.h"
#include "platform/text/short_text.h"

namespace platform {
namespace {

enum class Modifier { kNone, kCtrl, kAlt, kShift };

// A combination the BIOS gives no code of its own is {0, 0}.
struct NamedKey {
  std::string_view name;
  KeyPress plain, shift, ctrl, alt;
};

constexpr KeyPress kNoCode{};

constexpr std::array<NamedKey, 25> kNamedKeys{{
    {"Esc", {27, 0}, kNoCode, kNoCode, kNoCode},
    {"Enter", {13, 0}, kNoCode, {10, 0}, kNoCode},
    {"Space", {32, 0}, kNoCode, kNoCode, kNoCode},
    {"Tab", {9, 0}, {0, 15}, kNoCode, kNoCode},
    {"Backspace", {8, 0}, kNoCode, {127, 0}, kNoCode},
    {"F1", {0, 59}, {0, 84}, {0, 94}, {0, 104}},
    {"F2", {0, 60}, {0, 85}, {0, 95}, {0, 105}},
    {"F3", {0, 61}, {0, 86}, {0, 96}, {0, 106}},
    {"F4", {0, 62}, {0, 87}, {0, 97}, {0, 107}},
    {"F5", {0, 63}, {0, 88}, {0, 98}, {0, 108}},
    {"F6", {0, 64}, {0, 89}, {0, 99}, {0, 109}},
    {"F7", {0, 65}, {0, 90}, {0, 100}, {0, 110}},
    {"F8", {0, 66}, {0, 91}, {0, 101}, {0, 111}},
    {"F9", {0, 67}, {0, 92}, {0, 102}, {0, 112}},
    {"F10", {0, 68}, {0, 93}, {0, 103}, {0, 113}},
    {"Home", {0, 71}, kNoCode, {0, 119}, kNoCode},
    {"Up", {0, 72}, kNoCode, kNoCode, kNoCode},
    {"PgUp", {0, 73}, kNoCode, {0, 132}, kNoCode},
    {"Left", {0, 75}, kNoCode, {0, 115}, kNoCode},
    {"Right", {0, 77}, kNoCode, {0, 116}, kNoCode},
    {"End", {0, 79}, kNoCode, {0, 117}, kNoCode},
    {"Down", {0, 80}, kNoCode, kNoCode, kNoCode},
    {"PgDn", {0, 81}, kNoCode, {0, 118}, kNoCode},
    {"Ins", {0, 82}, kNoCode, kNoCode, kNoCode},
    {"Del", {0, 83}, kNoCode, kNoCode, kNoCode},
}};

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Takes a modifier and its "+" off the front of name, when something follows.
Modifier TakeModifier(std::string_view& name) {
  constexpr std::array<std::pair<std::string_view, Modifier>, 3> kPrefixes{
      {{"Ctrl+", Modifier::kCtrl}, {"Alt+", Modifier::kAlt}, {"Shift+", Modifier::kShift}}};
  for (const auto& [prefix, modifier] : kPrefixes) {
    if (name.size() > prefix.size() && EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) {
      name.remove_prefix(prefix.size());
      return modifier;
    }
  }
  return Modifier::kNone;
}

std::optional<KeyPress> Present(KeyPress press) {
  if (press.character == 0 && press.scan_code == 0) return std::nullopt;
  return press;
}

std::optional<KeyPress> Named(const NamedKey& key, Modifier modifier) {
  switch (modifier) {
    case Modifier::kNone: return key.plain;
    case Modifier::kCtrl: return Present(key.ctrl);
    case Modifier::kAlt: return Present(key.alt);
    case Modifier::kShift: return Present(key.shift);
  }
  return std::nullopt;
}

std::optional<KeyPress> ModifiedCharacter(char32_t c, Modifier modifier) {
  if (modifier == Modifier::kNone) return CharacterKey(c);
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const char capital = Upper(static_cast<char>(c));
  if (letter && modifier == Modifier::kCtrl) return KeyPress{static_cast<std::uint8_t>(capital - 64), 0};
  if (letter && modifier == Modifier::kShift) return KeyPress{static_cast<std::uint8_t>(capital), 0};
  if (letter && modifier == Modifier::kAlt) return KeyPress{0, ScanCodeOf(capital)};
  if (c >= '0' && c <= '9' && modifier == Modifier::kAlt)  // Alt+1 is 120 ... Alt+0 is 129
    return KeyPress{0, static_cast<std::uint8_t>(c == '0' ? 129 : 119 + (c - '0'))};
  return std::nullopt;
}

}  // namespace

std::optional<KeyPress> CharacterKey(char32_t c) {
  const std::optional<std::uint8_t> code = TypedCode(c);
  if (!code) return std::nullopt;
  return KeyPress{*code, 0};
}

std::optional<KeyPress> ParseKeyName(std::string_view name) {
  const Modifier modifier = TakeModifier(name);
  for (const NamedKey& key : kNamedKeys)
    if (EqualIgnoringCase(name, key.name)) return Named(key, modifier);
  if (name.empty()) return std::nullopt;
  std::size_t end = 0;
  const char32_t c = mazovia::DecodeUtf8(name, end);
  if (end != name.size()) return std::nullopt;
  return ModifiedCharacter(c, modifier);
}

}  // namespace platform

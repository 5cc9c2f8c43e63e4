// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/keys.h"

#include "platform/pc_keys.h"
#include "platform/text/mazovia.h"

namespace platform {
namespace {

struct SdlControlKey {
  SDL_Keycode key;
  std::string_view name;  // in the PC key table
};

constexpr SdlControlKey kControlKeys[] = {
    {SDLK_ESCAPE, "Esc"},   {SDLK_RETURN, "Enter"}, {SDLK_KP_ENTER, "Enter"}, {SDLK_SPACE, "Space"},
    {SDLK_TAB, "Tab"},      {SDLK_BACKSPACE, "Backspace"},
    {SDLK_F1, "F1"},        {SDLK_F2, "F2"},        {SDLK_F3, "F3"},          {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},        {SDLK_F6, "F6"},        {SDLK_F7, "F7"},          {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},        {SDLK_F10, "F10"},
    {SDLK_HOME, "Home"},    {SDLK_UP, "Up"},        {SDLK_PAGEUP, "PgUp"},    {SDLK_LEFT, "Left"},
    {SDLK_RIGHT, "Right"},  {SDLK_END, "End"},      {SDLK_DOWN, "Down"},      {SDLK_PAGEDOWN, "PgDn"},
    {SDLK_INSERT, "Ins"},   {SDLK_DELETE, "Del"},
};

// The keypad with Num Lock off is a second set of cursor keys; with Num Lock
// on it types digits.
constexpr SdlControlKey kKeypadCursorKeys[] = {
    {SDLK_KP_7, "Home"}, {SDLK_KP_8, "Up"},  {SDLK_KP_9, "PgUp"}, {SDLK_KP_4, "Left"},
    {SDLK_KP_6, "Right"}, {SDLK_KP_1, "End"}, {SDLK_KP_2, "Down"}, {SDLK_KP_3, "PgDn"},
    {SDLK_KP_0, "Ins"},  {SDLK_KP_PERIOD, "Del"},
};

const ControlKey* Find(const auto& table, SDL_Keycode key) {
  for (const SdlControlKey& entry : table)
    if (entry.key == key) return FindControlKey(entry.name);
  return nullptr;
}

const ControlKey* ControlKeyOf(SDL_Keycode key, std::uint16_t modifiers) {
  if (const ControlKey* control = Find(kControlKeys, key)) return control;
  if ((modifiers & KMOD_NUM) == 0) return Find(kKeypadCursorKeys, key);
  return nullptr;
}

// The unshifted character of the US key at a key's position, 0 for none.
char UsKeyAt(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
    return "1234567890"[scancode - SDL_SCANCODE_1];
  switch (scancode) {
    case SDL_SCANCODE_MINUS: return '-';
    case SDL_SCANCODE_EQUALS: return '=';
    case SDL_SCANCODE_LEFTBRACKET: return '[';
    case SDL_SCANCODE_RIGHTBRACKET: return ']';
    case SDL_SCANCODE_BACKSLASH: return '\\';
    default: return 0;
  }
}

// The character the layout puts on a key, when it is plain ASCII.
char LayoutKey(SDL_Keycode key) { return key > 0 && key < 0x7F ? static_cast<char>(key) : 0; }

}  // namespace

KeyDown TranslateKeyDown(SDL_Keycode key, SDL_Scancode scancode, std::uint16_t modifiers) {
  if (key == SDLK_F11) return {};
  // Right Alt is AltGr, which types the Polish letters; it is no Alt or Ctrl.
  const bool alt_gr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
  const bool alt = (modifiers & KMOD_LALT) != 0 && !alt_gr;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0 && !alt_gr;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  // The BIOS lets Alt win over Ctrl, and Ctrl over Shift.
  const Modifier modifier = alt ? Modifier::kAlt : ctrl ? Modifier::kCtrl : shift ? Modifier::kShift : Modifier::kNone;

  if (const ControlKey* control = ControlKeyOf(key, modifiers)) return {ControlKeyPress(*control, modifier), false};
  // Alt with a character key is known by the key's position, whatever the
  // layout puts there; Ctrl by the character the layout puts on it.
  if (alt) return {CharacterKeyPress(UsKeyAt(scancode), Modifier::kAlt), false};
  if (ctrl) return {CharacterKeyPress(LayoutKey(key), Modifier::kCtrl), false};
  return {std::nullopt, true};
}

std::vector<KeyPress> TranslateText(std::string_view utf8) {
  std::vector<KeyPress> presses;
  std::size_t i = 0;
  while (i < utf8.size())
    if (const auto press = TypedKeyPress(mazovia::DecodeUtf8(utf8, i))) presses.push_back(*press);
  return presses;
}

}  // namespace platform

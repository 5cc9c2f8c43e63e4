#include "platform/window_host/keys.h"

#include "platform/text/mazovia.h"

namespace platform {
namespace {

// The letter at a key's position, or 0 when the key is not a letter key.
char LetterAt(SDL_Scancode scancode) {
  if (scancode < SDL_SCANCODE_A || scancode > SDL_SCANCODE_Z) return 0;
  return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
}

struct SpecialKey {
  SDL_Keycode key;
  KeyPress press;
};

// Keys that give their press at once whatever the modifiers.
constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_ESCAPE, {27, 1}},   {SDLK_RETURN, {13, 28}},  {SDLK_KP_ENTER, {13, 28}},
    {SDLK_TAB, {9, 15}},      {SDLK_BACKSPACE, {8, 14}}, {SDLK_F1, {0, 59}},
    {SDLK_F2, {0, 60}},       {SDLK_F3, {0, 61}},       {SDLK_F4, {0, 62}},
    {SDLK_F5, {0, 63}},       {SDLK_F6, {0, 64}},       {SDLK_F7, {0, 65}},
    {SDLK_F8, {0, 66}},       {SDLK_F9, {0, 67}},       {SDLK_F10, {0, 68}},
    {SDLK_HOME, {0, 71}},     {SDLK_UP, {0, 72}},       {SDLK_PAGEUP, {0, 73}},
    {SDLK_LEFT, {0, 75}},     {SDLK_RIGHT, {0, 77}},    {SDLK_END, {0, 79}},
    {SDLK_DOWN, {0, 80}},     {SDLK_PAGEDOWN, {0, 81}}, {SDLK_INSERT, {0, 82}},
    {SDLK_DELETE, {0, 83}},
};

// The keypad with Num Lock off is a second set of cursor keys; with Num Lock
// on it types digits.
constexpr SpecialKey kKeypadCursorKeys[] = {
    {SDLK_KP_7, {0, 71}}, {SDLK_KP_8, {0, 72}}, {SDLK_KP_9, {0, 73}}, {SDLK_KP_4, {0, 75}},
    {SDLK_KP_6, {0, 77}}, {SDLK_KP_1, {0, 79}}, {SDLK_KP_2, {0, 80}}, {SDLK_KP_3, {0, 81}},
    {SDLK_KP_0, {0, 82}}, {SDLK_KP_PERIOD, {0, 83}},
};

std::optional<KeyPress> Find(const auto& table, SDL_Keycode key) {
  for (const SpecialKey& special : table)
    if (special.key == key) return special.press;
  return std::nullopt;
}

}  // namespace

KeyDown TranslateKeyDown(SDL_Keycode key, SDL_Scancode scancode, std::uint16_t modifiers) {
  // Right Alt is AltGr, which types the Polish letters; it is no Alt or Ctrl.
  const bool alt_gr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
  const bool alt = (modifiers & KMOD_LALT) != 0 && !alt_gr;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0 && !alt_gr;

  if (key == SDLK_TAB && (modifiers & KMOD_SHIFT) != 0) return {KeyPress{0, 15}, false};
  if (auto press = Find(kSpecialKeys, key)) return {press, false};
  if ((modifiers & KMOD_NUM) == 0) {
    if (auto press = Find(kKeypadCursorKeys, key)) return {press, false};
  }
  const char letter = LetterAt(scancode);
  // Alt with a letter is an extended key: the scan code of the letter's
  // position, whatever the layout puts there.
  if (alt && letter != 0) return {KeyPress{0, ScanCodeOf(letter)}, false};
  // Ctrl with a letter is control code 1 to 26, the letter as the layout has it.
  if (ctrl && key >= SDLK_a && key <= SDLK_z)
    return {KeyPress{static_cast<std::uint8_t>(key - SDLK_a + 1), ScanCodeOf(letter)}, false};
  // Other keys type their character, except with Alt or Ctrl, where they
  // gave nothing on the PC, and F11, which is the window's.
  return {std::nullopt, !alt && !ctrl && key != SDLK_F11};
}

std::vector<KeyPress> TranslateText(std::string_view utf8) {
  std::vector<KeyPress> presses;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<std::uint8_t> character = TypedCode(mazovia::DecodeUtf8(utf8, i));
    if (character) presses.push_back({*character, ScanCodeOf(static_cast<char>(*character))});
  }
  return presses;
}

}  // namespace platform

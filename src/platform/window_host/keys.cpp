#include "platform/window_host/keys.h"

#include "platform/text/mazovia.h"

namespace platform {
namespace {

// A row of the US PC keyboard: its keys unshifted and shifted, and the scan
// code of its first key; the scan codes run on along the row.
struct KeyRow {
  std::string_view keys;
  std::string_view shifted;
  std::uint8_t first_scan_code;
};

constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
    {" ", " ", 57},
};

// The scan code of the key that types c on a US keyboard, 0 when none does.
std::uint8_t ScanCodeOf(char c) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.keys, row.shifted}) {
      const std::size_t at = keys.find(c);
      if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan_code + at);
    }
  }
  return 0;
}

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
    const int code = mazovia::FromUnicode(mazovia::DecodeUtf8(utf8, i));
    // FromUnicode also takes the IBM glyphs of the control codes: a typed
    // "↑" would reach the program as 24, Ctrl+X, so it is dropped like a
    // character that Mazovia lacks.
    if (code < 32 || code == 127) continue;
    const auto character = static_cast<std::uint8_t>(code);
    presses.push_back({character, ScanCodeOf(static_cast<char>(character))});
  }
  return presses;
}

}  // namespace platform

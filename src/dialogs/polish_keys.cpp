// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/polish_keys.h"

#include <cstddef>
#include <string_view>

#include "platform/text/mazovia.h"

namespace {

// Alt+A, C, E, L, N, O, S, Z, X (scan codes), then Ctrl+A, B, E, L, N, U,
// S, V, Z; each gives the letter at the same place below.
constexpr KeyCode kKeys[] = {30, 46, 18, 38, 49, 24, 31, 44, 45, 1, 2, 5, 12, 14, 21, 19, 22, 26};
constexpr std::string_view kLetters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz;
static_assert(std::size(kKeys) == kLetters.size());

}  // namespace

KeyCode PolishLetter(KeyCode key) {
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (kKeys[i] == key) return static_cast<KeyCode>(kLetters[i]);
  return key;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/random_numbers.h"

#include <cstdint>
#include <string>

#include "platform/clock.h"

// Draws one number per call; the guard keeps a negative n from turning into a huge unsigned bound.
int RandomBelow(int n) {
  platform::Randomize();
  return n > 0 ? static_cast<int>(platform::Random(static_cast<std::uint32_t>(n))) : 0;
}

ShortText RandomText(int n) { return ShortText(std::to_string(RandomBelow(n))); }

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the program looks up in the reference file, for finding those a
// line equals (letters a-z compared without case) in a few operations a
// line: a line whose length and first and last letters no key has is
// passed over at once, without being upper-cased.

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/short_text.h"

struct KeyLookup {
  std::vector<ShortText> keys;
  std::unordered_map<std::string, std::vector<int>> by_capitals;  // indexes into keys, by the key in capitals
  std::bitset<1 << 16> shapes;                                    // of the keys' lengths and end letters
};

KeyLookup MakeKeyLookup(std::vector<ShortText> keys);

// The indexes of the keys the line equals, in the order of the keys.
std::span<const int> KeysEqualTo(const KeyLookup& lookup, std::string_view line);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/key_lookup.h"

#include <cstdint>
#include <utility>

namespace {

// A hash of a non-empty text's length and of its first and last bytes, the
// letters a-z in capitals: the top 16 bits of their product with a large
// odd number, which spreads texts of one pattern over the whole table.
std::size_t Shape(std::string_view text) {
  const std::uint32_t first = UpperCase(static_cast<std::uint8_t>(text.front()));
  const std::uint32_t last = UpperCase(static_cast<std::uint8_t>(text.back()));
  const auto size = static_cast<std::uint32_t>(text.size());
  return ((size << 16 | first << 8 | last) * 0x9E37'79B1u) >> 16;
}

}  // namespace

KeyLookup MakeKeyLookup(std::vector<ShortText> keys) {
  KeyLookup lookup;
  lookup.keys = std::move(keys);
  for (int k = 0; k < static_cast<int>(lookup.keys.size()); ++k) {
    const ShortText& key = lookup.keys[static_cast<std::size_t>(k)];
    if (key.Empty()) continue;
    lookup.by_capitals[UpperCase(key).String()].push_back(k);
    lookup.shapes.set(Shape(key));
  }
  return lookup;
}

std::span<const int> KeysEqualTo(const KeyLookup& lookup, std::string_view line) {
  if (line.empty() || !lookup.shapes.test(Shape(line))) return {};
  const auto found = lookup.by_capitals.find(UpperCase(line).String());
  if (found == lookup.by_capitals.end()) return {};
  return found->second;
}

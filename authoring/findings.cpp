// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/findings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool IsControlByte(unsigned char c) { return c < 32 || c == 127; }

// Whether a byte of the word is a control code. A byte below n (at most
// 128) leaves the high bit of its place set in (word - n...) & ~word; 7F is
// the one byte that 7F xor-ed makes below 1.
bool HasControlByte(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;
  constexpr std::uint64_t kHigh = kOnes * 0x80;
  const auto below = [](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHigh; };
  return (below(word, 32) | below(word ^ (kOnes * 0x7F), 1)) != 0;
}

template <typename Word>
std::uint64_t Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

bool HasControlBytes(std::string_view line) {
  // Eight bytes at a time; the last word, and a line of under eight bytes,
  // read in loads that overlap rather than byte by byte.
  const char* bytes = line.data();
  const std::size_t size = line.size();
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 <= size; i += 8)
      if (HasControlByte(Load<std::uint64_t>(bytes + i))) return true;
    return HasControlByte(Load<std::uint64_t>(bytes + size - 8));
  }
  if (size >= 4) return HasControlByte(Load<std::uint32_t>(bytes) | Load<std::uint32_t>(bytes + size - 4) << 32);
  if (size == 0) return false;
  // One to three bytes: the first, the middle and the last are all of them;
  // spaces fill the rest of the word.
  const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])}; };
  return HasControlByte(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16 | 0x2020'2020'2000'0000);
}

void FindControlBytes(int line_number, std::string_view line, const FindingSink& report) {
  if (!HasControlBytes(line)) return;
  for (std::size_t c = 0; c < line.size(); ++c) {
    const auto byte = static_cast<unsigned char>(line[c]);
    if (!IsControlByte(byte)) continue;
    char code[8];
    std::snprintf(code, sizeof code, "%02X", byte);
    report({line_number, std::string("bajt ") + code + " (znak " + std::to_string(c + 1) +
                             ") nie jest znakiem tekstu w kodzie Mazovii"});
  }
}

void SortByLine(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

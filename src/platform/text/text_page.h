// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared page of 111 lines, numbered 0 to 110, that several windows fill
// in turn. A line number past 110 reads as an empty line.

#include <array>

#include "platform/text/short_text.h"

struct TextPage {
  static constexpr int kLastLine = 110;

  const ShortText& Line(int n) const {
    static const ShortText empty;
    if (n < 0 || n > kLastLine) return empty;
    return lines[static_cast<std::size_t>(n)];
  }
  // Writing past the last line is ignored.
  void SetLine(int n, const ShortText& text) {
    if (n >= 0 && n <= kLastLine) lines[static_cast<std::size_t>(n)] = text;
  }

  std::array<ShortText, kLastLine + 1> lines{};
};

inline TextPage text_page;

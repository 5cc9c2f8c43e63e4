// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hot_key_label.h"

#include <string_view>

#include "platform/graphics/graphics.h"
#include "ui/text.h"

// Finds, tests and draws the letter marked by "&" in a label. DrawHotKeyLabel builds on
// HotKeyPosition, whose 1-based result is also the 0-based index of the letter after the "&".
std::size_t HotKeyPosition(const ShortText& label) {
  const std::size_t at = label.View().find('&');
  return at == std::string_view::npos ? label.Size() : at + 1;
}

bool HasHotKey(const ShortText& label, KeyCode key) {
  const char hot[] = {'&', static_cast<char>(key)};
  return UpperCase(label).View().find(std::string_view(hot, 2)) != std::string_view::npos;
}

void DrawHotKeyLabel(int x, int y, int textColour, int hotColour, const ShortText& label) {
  const std::size_t k = HotKeyPosition(label);
  // k is 0 just for an empty label, where k - 1 would wrap round.
  const std::size_t before = k == 0 ? 0 : k - 1;
  // Without an "&", k is the last character, which is left out like the "&".
  ShortText shown = label.View().substr(0, before);
  shown.Append(label.View().substr(k, 66));
  const int at = 8 * static_cast<int>(k);
  SetTextStyleColour(0, bgi::kHorizontal, 1, textColour);
  DrawText(x + 12, y - 1, shown);
  DrawText(x + at + 3, y + 5, "-");
  DrawText(x + at + 5, y + 5, "-");
  bgi::setcolor(hotColour);
  // Drawn last, over the same letter: for "&OK" k is 1 and at is 8, so the "O" lands on x + 12
  // again.
  DrawText(x + at + 4, y - 1, shown.View().substr(before, 1));
}

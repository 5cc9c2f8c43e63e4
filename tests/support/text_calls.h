// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every outtextxy recorded through the graphics component's text observer.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// One outtextxy: where, in which style and colour, and its Mazovia bytes.
struct TextCall {
  int x, y, font, direction, size, colour;
  std::string text;
  bool operator==(const TextCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TextCall& call);

// Empties texts (and times), then adds every outtextxy to texts and, when
// times is given, the host's time of day at it to times, until
// StopRecordingTexts. Resetting the graphics state stops it too.
void RecordTexts(std::vector<TextCall>& texts, std::vector<std::uint32_t>* times = nullptr);
void StopRecordingTexts();

// The last text drawn at (x, y), or "(none)".
std::string LastTextAt(const std::vector<TextCall>& texts, int x, int y);
// How many times the text was drawn at (x, y).
int CountTextAt(const std::vector<TextCall>& texts, int x, int y, std::string_view text);

}  // namespace test_support

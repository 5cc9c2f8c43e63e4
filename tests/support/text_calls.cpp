// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/text_calls.h"

#include "platform/graphics/graphics.h"
#include "platform/host.h"

namespace test_support {

namespace {

// The observer is a plain function: it finds the record here.
std::vector<TextCall>* recorded_texts = nullptr;
// Null when no times are wanted; otherwise it grows in step with recorded_texts, so entry i of
// both belongs to the same call.
std::vector<std::uint32_t>* recorded_times = nullptr;

void Record(const bgi::TextDrawn& drawn) {
  if (!recorded_texts) return;
  recorded_texts->push_back(
      {drawn.x, drawn.y, drawn.font, drawn.direction, drawn.size, drawn.colour, std::string(drawn.text)});
  // Needs platform::host set while times are recorded.
  if (recorded_times) recorded_times->push_back(platform::host->TimeOfDayMs());
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TextCall& c) {
  return out << "{" << c.x << "," << c.y << " font " << c.font << " dir " << c.direction << " size " << c.size
             << " colour " << c.colour << " \"" << c.text << "\"}";
}

void RecordTexts(std::vector<TextCall>& texts, std::vector<std::uint32_t>* times) {
  texts.clear();
  if (times) times->clear();
  // Only the addresses are kept, so both vectors must live until StopRecordingTexts.
  recorded_texts = &texts;
  recorded_times = times;
  bgi::graphics.text_observer = Record;
}

void StopRecordingTexts() {
  // The observer goes first, then the pointers it reads.
  bgi::graphics.text_observer = nullptr;
  recorded_texts = nullptr;
  recorded_times = nullptr;
}

std::string LastTextAt(const std::vector<TextCall>& texts, int x, int y) {
  // Searched from the end, so a text drawn over an earlier one at the same point wins.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    if (it->x == x && it->y == y) return it->text;
  return "(none)";
}

int CountTextAt(const std::vector<TextCall>& texts, int x, int y, std::string_view text) {
  int count = 0;
  // The comparison adds 1 or 0; the whole text must match, not just its beginning.
  for (const TextCall& t : texts) count += t.x == x && t.y == y && t.text == text;
  return count;
}

}  // namespace test_support

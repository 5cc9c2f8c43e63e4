// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_file.h"

#include "platform/dos/text_file.h"
#include "platform/text/text_page.h"

namespace {

// Reads the file up to the line that begins with the key; none at the
// first empty line.
std::optional<std::string_view> SeekKey(platform::TextFile& file, const ShortText& key) {
  return platform::ScanToLine(file, [&](std::string_view line) { return StartsWithIgnoringCase(line, key); });
}

ShortText HeaderColumns(std::string_view key) {
  const ShortText line = FindKeyLine(kQuizFile, key);
  // Offset 4 is column 5, so "Pyt:25" gives "25". Taking the smaller of 4 and the length keeps
  // substr from throwing on a short line, and a missing header gives an empty text.
  return line.View().substr(std::min<std::size_t>(4, line.Size()), 2);
}

}  // namespace

ShortText FindKeyLine(const ShortText& file_name, const ShortText& key) {
  platform::TextFile file;
  platform::ResetTextFile(file, file_name);
  const std::optional<std::string_view> line = SeekKey(file, key);
  return line ? UpperCase(*line) : ShortText();
}

ShortText QuestionCountText() { return HeaderColumns("Pyt:"); }
ShortText TestLengthText() { return HeaderColumns("Odp:"); }

int HeaderValue(const ShortText& columns) {
  std::string_view digits = columns.View();
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  if (digits.empty()) return 0;
  int value = 0;
  for (const char c : digits) {
    // " 7" gives 7 but "7 " gives 0, since only leading blanks were skipped; a sign or a letter
    // also turns the whole value to 0.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool LoadQuizRecord(const ShortText& file_name, const ShortText& number) {
  platform::TextFile file;
  platform::ResetTextFile(file, file_name);
  if (!SeekKey(file, number)) return false;
  // The scan has already consumed the key line, so reading goes on with the name, the formula and
  // the line not used. Returning before the first SetLine is what leaves the page unchanged when
  // no record is found.
  for (int l = 0; l < 3; ++l) text_page.SetLine(l, platform::ReadLine(file));
  return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/encoding_check.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "authoring/code_pages.h"

namespace {

// Eight bytes are tested at a time, the rest singly: a line of 19 bytes takes two words and then
// bytes 16 to 18.
bool HasHighBytes(std::string_view line) {
  constexpr std::uint64_t kHigh = 0x8080'8080'8080'8080;
  std::size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t word;
    // Copying avoids a misaligned read, since a line may start at any address; byte order does not
    // matter, as the mask is the same for each byte.
    std::memcpy(&word, line.data() + i, sizeof word);
    if ((word & kHigh) != 0) return true;
  }
  for (; i < line.size(); ++i)
    if (static_cast<unsigned char>(line[i]) >= 0x80) return true;
  return false;
}

}  // namespace

void NoteForeignLetters(EncodingSurvey& survey, int index, std::string_view line) {
  // Lines of pure ASCII leave here, before the per-letter lookups.
  if (!HasHighBytes(line)) return;
  bool foreign = false;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // A byte that is a Polish letter in Mazovia is no evidence against it, even if another page
    // has one there too.
    if (byte < 0x80 || IsPolishLetter(CodePage::kMazovia, byte)) continue;
    const bool windows = IsPolishLetter(CodePage::kWindows1250, byte);
    const bool iso = IsPolishLetter(CodePage::kIso8859_2, byte);
    // Only telling bytes are counted: B9 is ą in Windows-1250 alone, B1 is ą in ISO 8859-2 alone.
    // B3 is ł in both, so it marks the line as foreign but favours neither page.
    survey.windows_letters += windows && !iso;
    survey.iso_letters += iso && !windows;
    foreign = foreign || windows || iso;
  }
  if (!foreign) return;
  // Kept from the first such line only, so lines must be passed in file order.
  if (survey.first_foreign < 0) survey.first_foreign = index;
  ++survey.foreign_lines;
}

void AddEncodingFindings(const EncodingSurvey& survey, std::vector<Finding>& findings) {
  // In a UTF-8 file such bytes are parts of characters, so the counts would mean nothing.
  if (survey.encoding == platform::TextEncoding::kUtf8 || survey.first_foreign < 0) return;
  const std::string page = survey.iso_letters > survey.windows_letters ? "ISO 8859-2" : "Windows-1250";
  const std::string option = survey.iso_letters > survey.windows_letters ? "iso-8859-2" : "windows-1250";
  const std::string others =
      survey.foreign_lines > 1 ? " (takich linii jest " + std::to_string(survey.foreign_lines) + ")" : "";
  findings.push_back({survey.first_foreign + 1,
                      "polskie litery stoją w tej linii tam, gdzie ma je kodowanie " + page +
                          ", a program czyta plik w kodzie Mazovii i pokaże zamiast nich inne znaki" + others +
                          "; zapisz plik w UTF-8 albo przekoduj go: alembo-convert --from " + option +
                          " --to mazovia PLIK NOWY_PLIK"});
}

std::string_view EncodingName(platform::TextEncoding encoding) {
  switch (encoding) {
    case platform::TextEncoding::kUtf8: return "UTF-8";
    case platform::TextEncoding::kMazovia: return "Mazovia";
    case platform::TextEncoding::kAscii: return "ASCII (bez polskich liter; tak samo w Mazovii i w UTF-8)";
  }
  return "";
}

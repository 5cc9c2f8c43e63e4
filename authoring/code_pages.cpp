// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/code_pages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/text/mazovia.h"

namespace {

// Windows-1250 from 80 to BF hex; from C0 on it is ISO 8859-2.
constexpr std::array<char32_t, 64> kWindows1250From80 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
};

// ISO 8859-2 from A0 hex; below, from 80, are the C1 controls, their own
// code points.
constexpr std::array<char32_t, 96> kIso8859_2FromA0 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The table starts at A0, so its index runs from 0 to 95: B1 gives index 17, which is U+0105 (ą).
// Lower bytes are returned unchanged, the C1 controls among them.
char32_t Iso8859_2(unsigned char byte) { return byte < 0xA0 ? byte : kIso8859_2FromA0[byte - 0xA0]; }

// Nine small letters and their capitals. The view leaves out the literal's terminating zero, so
// searching it for character 0 finds nothing; IsPolishLetter relies on that for undefined bytes.
constexpr std::u32string_view kPolishLetters = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

}  // namespace

std::optional<CodePage> CodePageNamed(std::string_view name) {
  std::string lower(name);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char from a non-ASCII argument could be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "mazovia") return CodePage::kMazovia;
  if (lower == "utf-8" || lower == "utf8") return CodePage::kUtf8;
  if (lower == "windows-1250" || lower == "cp1250") return CodePage::kWindows1250;
  if (lower == "iso-8859-2" || lower == "latin2") return CodePage::kIso8859_2;
  return std::nullopt;
}

std::string_view CodePageName(CodePage page) {
  switch (page) {
    case CodePage::kMazovia: return "Mazovia";
    case CodePage::kUtf8: return "UTF-8";
    case CodePage::kWindows1250: return "Windows-1250";
    case CodePage::kIso8859_2: return "ISO 8859-2";
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return "";
}

char32_t CharacterOf(CodePage page, unsigned char byte) {
  // Besides answering ASCII for every page, UTF-8 included, this keeps the subtraction of 80 hex
  // below from going under zero.
  if (byte < 0x80) return byte;
  switch (page) {
    case CodePage::kMazovia: return mazovia::kGlyphs[byte];
    // The two pages differ only below C0, so the upper part is shared. B9 gives index 57, U+0105
    // (ą), here, while ISO 8859-2 has that letter at B1; 81 gives 0, undefined.
    case CodePage::kWindows1250: return byte < 0xC0 ? kWindows1250From80[byte - 0x80] : Iso8859_2(byte);
    case CodePage::kIso8859_2: return Iso8859_2(byte);
    case CodePage::kUtf8: break;
  }
  // In UTF-8 a byte from 80 up is only a piece of a character, so it has none of its own.
  return 0;
}

bool IsPolishLetter(CodePage page, unsigned char byte) {
  // The range test comes first and saves the lookup for ASCII, which holds none of these letters.
  // For UTF-8 the answer is false for any byte, because CharacterOf gives 0 from 80 up.
  return byte >= 0x80 && kPolishLetters.find(CharacterOf(page, byte)) != std::u32string_view::npos;
}

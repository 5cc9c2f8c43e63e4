// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader's encodings: UTF-8 files read in Mazovia, every other file
// as it stands.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/text_file.h"
#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::TextEncoding;

// Writes byte strings to a file, reads them back through the line reader and compares both the
// lines and the encoding it settled on. Cases supplies the table, ReadAll does the round trip and
// the first test compares the two. Plain ASCII is reported as such, UTF-8 is converted to Mazovia,
// and other bytes pass through unchanged. A second test checks the conversion functions directly,
// without a file.
struct Read {
  TextEncoding encoding;
  std::vector<std::string> lines;
};

// Every line of the bytes as a file, and the encoding it was read in.
Read ReadAll(const std::string& bytes) {
  std::ofstream("LINES.TXT", std::ios::binary) << bytes;
  platform::TextFile file;
  platform::ResetTextFile(file, "LINES.TXT");
  Read read{};
  while (!platform::AtEndOfFile(file)) read.lines.emplace_back(platform::NextLine(file));
  read.encoding = file.encoding;
  return read;
}

std::string Times(std::string_view piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

struct EncodingCase {
  const char* what;
  std::string bytes;
  TextEncoding encoding;
  std::vector<std::string> lines;
};

const std::string kBom = "\xEF\xBB\xBF";
const std::string kPolish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
// The same 18 letters take 36 bytes in UTF-8 but 18 here, one byte each.
const std::string kPolishMazovia("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz);

// Without a byte-order mark, one invalid sequence before Ctrl-Z makes the whole file Mazovia, so
// its valid UTF-8 stays unconverted too. With the mark the file is UTF-8 regardless, and bad bytes
// become "?". The 255-byte cut comes after conversion: unconverted "xą" is 3 bytes and fits 85
// times, while converted it is 2 bytes and fits 127 times with one "x" over.
std::vector<EncodingCase> Cases() {
  // Longer than one buffer, so a decision made on the first buffer alone would wrongly say ASCII.
  const std::string ascii_buffer(platform::TextFile::kBufferSize + 100, 'a');
  return {
      {"ASCII alone", "Tlen\r\nWodor\n", TextEncoding::kAscii, {"Tlen", "Wodor"}},
      {"Mazovia", std::string("Wodór\r\nżółć\r\n"_mz), TextEncoding::kMazovia,
       {std::string("Wodór"_mz), std::string("żółć"_mz)}},
      {"UTF-8, CR LF", "Wodór\r\n" + kPolish + "\r\n", TextEncoding::kUtf8,
       {std::string("Wodór"_mz), kPolishMazovia}},
      {"UTF-8, LF, no last end", "Żelazo\nżółć", TextEncoding::kUtf8,
       {std::string("Żelazo"_mz), std::string("żółć"_mz)}},
      {"a byte-order mark, then ASCII", kBom + "Tlen\r\n", TextEncoding::kUtf8, {"Tlen"}},
      {"a byte-order mark, then Polish", kBom + kPolish, TextEncoding::kUtf8, {kPolishMazovia}},
      {"a byte-order mark, then bytes not UTF-8", kBom + "a\xA2" "b", TextEncoding::kUtf8, {"a?b"}},
      {"characters Mazovia lacks", "a€b „c”\n", TextEncoding::kUtf8, {"a?b ?c?"}},
      {"UTF-8, then a Mazovia letter", "żółć\n" + std::string("ó"_mz) + "\n", TextEncoding::kMazovia,
       {"żółć", std::string("ó"_mz)}},
      {"UTF-8 cut at the end", "ó\xC5", TextEncoding::kMazovia, {"ó\xC5"}},
      {"UTF-8 up to a Ctrl-Z, anything after it", "ó\n\x1A\xA2\xFF", TextEncoding::kUtf8,
       {std::string("ó"_mz)}},
      {"a Mazovia letter after a Ctrl-Z", "o\x1A" + std::string("ó"_mz), TextEncoding::kAscii, {"o"}},
      {"a long UTF-8 line, cut after the conversion", Times("ą", 300) + "\nx", TextEncoding::kUtf8,
       {Times("ą"_mz, 255), "x"}},
      {"the first Polish letter beyond the first buffer", ascii_buffer + "\nó", TextEncoding::kUtf8,
       {std::string(255, 'a'), std::string("ó"_mz)}},
      // Two-byte letters across the checks' chunks, some of them cut at a
      // chunk's end, and a Mazovia letter far beyond.
      {"a Mazovia letter a megabyte on", "ó\n" + Times("xą", 400'000) + std::string("ó"_mz),
       TextEncoding::kMazovia, {"ó", Times("xą", 85)}},
      {"UTF-8 for a megabyte", "ó\n" + Times("xą", 400'000), TextEncoding::kUtf8,
       {std::string("ó"_mz), Times("xą"_mz, 127) + "x"}},
  };
}

TEST(TextFileEncoding, EachFileReadsInItsEncoding) {
  // One folder serves the whole table, since each case overwrites the same LINES.TXT.
  test_support::ScratchFolder folder;
  for (const EncodingCase& c : Cases()) {
    const Read read = ReadAll(c.bytes);
    EXPECT_EQ(read.encoding, c.encoding) << c.what;
    EXPECT_EQ(read.lines, c.lines) << c.what;
  }
}

TEST(TextFileEncoding, MazoviaLinesFromUtf8MarkWhatTheCodePageLacks) {
  // The smiley and the half sign have Mazovia codes and survive; the euro sign has none and
  // becomes "?".
  EXPECT_EQ(mazovia::MazoviaLineFromUtf8("Żółw ☺ ½ €").View(), "Żółw ☺ ½ ?"_mz);
  EXPECT_EQ(mazovia::MazoviaLineFromUtf8("\xC5").View(), "?");
  // Code 0 is left out. Each other code goes to its glyph and back, and the two lookups must agree
  // on it.
  for (int code = 1; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    EXPECT_EQ(mazovia::MazoviaCode(mazovia::kGlyphs[code]), mazovia::FromUnicode(mazovia::kGlyphs[code])) << code;
    EXPECT_EQ(mazovia::MazoviaLineFromUtf8(mazovia::ToUtf8(byte)).View(), byte) << code;
  }
}

}  // namespace

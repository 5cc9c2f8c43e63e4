// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/text/mazovia.h"
#include "platform/text/short_text.h"
#include "platform/text/text_page.h"
#include "platform/text/utf8.h"

namespace {

// Pins down the text building blocks: Mazovia conversion, the 255-byte ShortText, upper-casing and
// the bounds of TextPage. The conversion is checked while compiling as well as at run time, so a
// wrong letter code in these literals stops the build.
TEST(Mazovia, PolishLettersConvertAtCompileTime) {
  static_assert("ąćęłńóśźż"_mz == "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7");
  static_assert("ĄĆĘŁŃÓŚŹŻ"_mz == "\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1");
  static_assert("Żelazo"_mz.size() == 6);
  static_assert("↑↓▲▼"_mz == "\x18\x19\x1E\x1F");
  SUCCEED();
}

TEST(Mazovia, EveryCodeRoundTripsThroughUtf8) {
  for (int code = 1; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    EXPECT_EQ(mazovia::FromUtf8(mazovia::ToUtf8(byte)), byte) << code;
  }
}

TEST(Mazovia, CharactersOutsideTheCodePageAreDroppedAtRunTime) {
  // The euro sign vanishes without a "?" in its place, so the result can have fewer characters
  // than the input.
  EXPECT_EQ(mazovia::FromUtf8("a€b"), "ab");
  EXPECT_EQ(mazovia::FromUtf8("zółw"), "zółw"_mz);
}

TEST(ShortText, IsCutTo255BytesOnAssignmentAndAppend) {
  const std::string long_text(300, 'x');
  ShortText text(long_text);
  EXPECT_EQ(text.Size(), 255u);
  text = "abc";
  // 3 + 300 bytes would make 303; the start is kept and the end is cut.
  text.Append(long_text);
  EXPECT_EQ(text.Size(), 255u);
  EXPECT_EQ(text.View().substr(0, 4), "abcx");
}

TEST(ShortText, UpperCaseChangesOnlyAsciiLetters) {
  // The Mazovia code of "ż" lies outside a to z, so it stays lower case here.
  EXPECT_EQ(UpperCase("żelazo 1a"_mz).View(), "żELAZO 1A"_mz);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const bool ascii_lower = b >= 'a' && b <= 'z';
    EXPECT_EQ(UpperCase(byte), ascii_lower ? b - 32 : b) << b;
  }
}

TEST(ShortText, UpperCaseWithPolishChangesThePolishLettersToo) {
  EXPECT_EQ(UpperCaseWithPolish("ąćęłńóśźż wodór ĄŻ 1a"_mz).View(), "ĄĆĘŁŃÓŚŹŻ WODÓR ĄŻ 1A"_mz);
}

// Valid lines end at 110. Reading outside them, below zero included, gives empty text rather than
// an error.
TEST(TextPage, LinesPast110ReadAsEmptyAndIgnoreWrites) {
  TextPage page;
  page.SetLine(110, "last");
  page.SetLine(111, "beyond");
  EXPECT_EQ(page.Line(110).View(), "last");
  EXPECT_TRUE(page.Line(111).Empty());
  EXPECT_TRUE(page.Line(-1).Empty());
}

}  // namespace

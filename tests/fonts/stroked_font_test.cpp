// SPDX-License-Identifier: GPL-3.0-or-later
// Stroked fonts: the files parse, corrupt or truncated ones are refused
// without harm, fonts take their numbers in registration order, and text is
// drawn from the right file in both directions.
#include "platform/fonts/stroked_font.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fonts/stroked_font_format.h"
#include "platform/graphics/graphics.h"
#include "tests/fonts/font_screen.h"
#include "tests/support/font_files.h"

namespace {

namespace format = bgi::stroked_format;
using font_test::BoxOf;
using font_test::TextInk;
using test_support::FontFile;
using test_support::kFontNames;
using Bytes = std::vector<std::uint8_t>;

bool Parses(const Bytes& bytes) { return bgi::ParseStrokedFont(bytes).has_value(); }

std::size_t GlyphAt(int index) {
  return format::kHeaderSize + static_cast<std::size_t>(index) * format::kGlyphSize;
}

void Put16(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

int Get16(const Bytes& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

TEST(StrokedFontFiles, AllParseWithTheAsciiGlyphs) {
  for (const char* name : kFontNames) {
    const auto font = bgi::ParseStrokedFont(FontFile(name));
    ASSERT_TRUE(font.has_value()) << name;
    EXPECT_EQ(font->first_code, ' ') << name;
    EXPECT_EQ(font->first_code + font->glyph_count - 1, '~') << name;
  }
}

// A glyph without width lets the next character be drawn over it.
TEST(StrokedFontFiles, EveryGlyphAdvances) {
  for (const char* name : kFontNames) {
    const auto font = bgi::ParseStrokedFont(FontFile(name));
    ASSERT_TRUE(font.has_value()) << name;
    for (int code = ' '; code <= '~'; ++code)
      EXPECT_GT(bgi::GlyphOf(*font, static_cast<std::uint8_t>(code)).advance, 0)
          << name << " '" << static_cast<char>(code) << "'";
  }
}

TEST(StrokedFontFiles, CorruptionsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> corrupt;
  };
  const Case cases[] = {
      {"magic", [](Bytes& b) { b[0] = 'X'; }},
      {"version", [](Bytes& b) { b[format::kVersionAt] = format::kVersion + 1; }},
      {"reserved byte", [](Bytes& b) { b[format::kReservedAt] = 1; }},
      {"no glyphs", [](Bytes& b) { b[format::kGlyphCountAt] = 0; }},
      {"codes past 255", [](Bytes& b) { b[format::kFirstCodeAt] = 200; }},
      {"zero top", [](Bytes& b) { b[format::kTopAt] = 0; }},
      {"zero scale", [](Bytes& b) { b[format::kScaleNumAt] = 0; }},
      {"zero scale denominator", [](Bytes& b) { b[format::kScaleDenAt] = 0; }},
      {"scale too large", [](Bytes& b) { b[format::kScaleNumAt] = 255, b[format::kScaleDenAt] = 1; }},
      {"more points than the file holds",
       [](Bytes& b) { Put16(b, format::kPointCountAt, Get16(b, format::kPointCountAt) + 1); }},
      {"fewer points than the file holds",
       [](Bytes& b) { Put16(b, format::kPointCountAt, Get16(b, format::kPointCountAt) - 1); }},
      {"a byte after the points", [](Bytes& b) { b.push_back(0); }},
      {"glyph past the points", [](Bytes& b) { Put16(b, GlyphAt(94), Get16(b, format::kPointCountAt)); }},
      {"glyph longer than the points", [](Bytes& b) { b[GlyphAt(94) + 2] = 255; }},
      {"glyph starting with a draw",
       [](Bytes& b) {
         b[GlyphAt(95) + static_cast<std::size_t>(Get16(b, GlyphAt('A' - ' '))) * format::kPointSize] =
             format::kDraw;
       }},
      {"unknown operation", [](Bytes& b) { b[GlyphAt(95) + 5 * format::kPointSize] = 2; }},
  };
  const Bytes& original = FontFile("TRIP");
  ASSERT_TRUE(Parses(original));
  for (const Case& c : cases) {
    Bytes bytes = original;
    c.corrupt(bytes);
    EXPECT_FALSE(Parses(bytes)) << c.what;
  }
}

// Each prefix is copied to a buffer of its own size, so that a read past it
// is caught when the tests run under the address sanitizer.
TEST(StrokedFontFiles, EveryTruncationIsRefused) {
  for (const char* name : {"TRIP", "LITT"}) {
    const Bytes& original = FontFile(name);
    for (std::size_t size = 0; size < original.size(); ++size)
      ASSERT_FALSE(Parses(Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(size))))
          << name << " cut to " << size;
  }
}

// The largest file the format can describe: 255 glyphs over 65535 points,
// every glyph one move. Larger files are refused unread, so this one must
// still be a font.
TEST(StrokedFontFiles, TheLargestFileTheFormatAllowsParses) {
  Bytes bytes(FontFile("TRIP").begin(), FontFile("TRIP").begin() + format::kHeaderSize);
  bytes[format::kFirstCodeAt] = 1;
  bytes[format::kGlyphCountAt] = 255;
  Put16(bytes, format::kPointCountAt, 0xFFFF);
  for (int i = 0; i < 255; ++i) bytes.insert(bytes.end(), {0, 0, 1, 1});  // first point, count, advance
  bytes.resize(bytes.size() + std::size_t{0xFFFF} * format::kPointSize, format::kMove);
  EXPECT_EQ(bytes.size(), format::kLargestFileSize);
  EXPECT_TRUE(Parses(bytes));
}

class StrokedText : public font_test::FontScreen {};

// Every byte of the header and the glyph table, and a sample of the points,
// set to values that break counts, offsets and operations: each file is
// refused or, if it still parses, drawn without harm.
TEST_F(StrokedText, CorruptedBytesAreRefusedOrDrawnSafely) {
  const Bytes& original = FontFile("TRIP");
  std::string all_codes;
  for (int c = 1; c < 256; ++c) all_codes += static_cast<char>(c);
  int refused = 0, accepted = 0;
  for (std::size_t at = 0; at < original.size(); at += at < GlyphAt(95) ? 1 : 7)
    for (const int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      Bytes bytes = original;
      bytes[at] = static_cast<std::uint8_t>(value);
      const auto font = bgi::ParseStrokedFont(bytes);
      if (!font) {
        ++refused;
        continue;
      }
      ++accepted;
      bgi::DrawStrokedText(*font, 320, 240, bgi::kHorizontal, 10, all_codes, 15);
      bgi::DrawStrokedText(*font, 320, 240, bgi::kVertical, 10, all_codes, 15);
    }
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0);
}

TEST_F(StrokedText, RefusedFontsGetAnErrorAndNoNumber) {
  bgi::graphics = bgi::GraphicsState{};
  const Bytes& trip = FontFile("TRIP");
  const Bytes truncated(trip.begin(), trip.end() - 1);
  EXPECT_EQ(bgi::registerbgifont(truncated.data(), truncated.size()), bgi::kGrInvalidFont);
  EXPECT_EQ(bgi::registerbgifont(nullptr, 0), bgi::kGrInvalidFont);
  EXPECT_EQ(bgi::registerbgifont(trip.data(), trip.size()), 1);
}

TEST_F(StrokedText, FontsAreNumberedInRegistrationOrder) {
  bgi::graphics = bgi::GraphicsState{};
  int expected = 1;
  for (const char* name : kFontNames) {
    const Bytes& bytes = FontFile(name);
    EXPECT_EQ(bgi::registerbgifont(bytes.data(), bytes.size()), expected++) << name;
  }
  const Bytes& extra = FontFile("TRIP");
  EXPECT_LT(bgi::registerbgifont(extra.data(), extra.size()), 0) << "an eleventh font";
  // Font n draws what its file holds.
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  for (int n = 1; n <= 10; ++n) {
    const auto file = bgi::ParseStrokedFont(FontFile(kFontNames[n - 1]));
    ASSERT_TRUE(file.has_value());
    bgi::cleardevice();
    bgi::DrawStrokedText(*file, 0, 10, bgi::kHorizontal, 1, printable, 15);
    EXPECT_EQ(TextInk(n, bgi::kHorizontal, 1, 0, 10, printable), font_test::ScreenInk())
        << kFontNames[n - 1];
  }
}

TEST_F(StrokedText, AnUnregisteredFontIsAnErrorAndKeepsTheStyle) {
  bgi::graphics = bgi::GraphicsState{};
  bgi::settextstyle(0, bgi::kHorizontal, 2);
  bgi::settextstyle(1, bgi::kHorizontal, 4);
  EXPECT_LT(bgi::graphresult(), 0);
  EXPECT_EQ(bgi::graphics.font, 0);
  EXPECT_EQ(bgi::graphics.char_size, 2);
}

TEST_F(StrokedText, CodesOutsideTheFontAdvanceLikeABlank) {
  for (const int font : {font_test::kTriplex, font_test::kSmall})
    EXPECT_EQ(TextInk(font, bgi::kHorizontal, 4, 10, 10,
                      "A\x86\x01"
                      "B"),
              TextInk(font, bgi::kHorizontal, 4, 10, 10, "A  B"));
}

TEST_F(StrokedText, VerticalTextIsHorizontalTextTurnedAQuarterLeft) {
  for (const int size : {1, 4, 7}) {
    const auto across = BoxOf(TextInk(font_test::kTriplex, bgi::kHorizontal, size, 100, 100, "Tg"));
    const auto up = BoxOf(TextInk(font_test::kTriplex, bgi::kVertical, size, 300, 50, "Tg"));
    EXPECT_NEAR(up.Width(), across.Height(), 1) << size;
    EXPECT_NEAR(up.Height(), across.Width(), 1) << size;
    EXPECT_LT(up.right, 300) << size;
    EXPECT_GE(up.top, 50) << size;
    // The T reads first, at the bottom: its bar is the lowest ink, and its
    // top faces left, so the bar is at the leftmost columns.
    const auto t = BoxOf(TextInk(font_test::kTriplex, bgi::kVertical, size, 300, 50, "T "));
    EXPECT_GT(t.top, up.top) << size;
    EXPECT_EQ(t.left, up.left) << size;
  }
}

TEST_F(StrokedText, TheObserverHearsOfEveryOuttextxy) {
  static std::vector<std::string> heard;
  heard.clear();
  bgi::graphics.text_observer = [](const bgi::TextDrawn& t) {
    heard.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " f" + std::to_string(t.font) + " d" +
                    std::to_string(t.direction) + " s" + std::to_string(t.size) + " c" +
                    std::to_string(t.colour) + " " + std::string(t.text));
  };
  bgi::setcolor(4);
  bgi::settextstyle(font_test::kTriplex, bgi::kHorizontal, 3);
  bgi::outtextxy(5, 6, "Hg");
  bgi::settextstyle(0, bgi::kVertical, 1);
  bgi::outtextxy(7, 8, "");
  EXPECT_EQ(heard, (std::vector<std::string>{"5,6 f1 d0 s3 c4 Hg", "7,8 f0 d1 s1 c4 "}));
}

}  // namespace

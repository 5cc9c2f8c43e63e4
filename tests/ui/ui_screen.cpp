// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/ui_screen.h"

#include <cstddef>
#include <string_view>

#include "platform/fonts/bitmap_font.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"

namespace ui_test {

namespace {

// Gives each toolkit test a fresh headless screen and turns what is drawn there into values that
// can be compared. SetUp makes the host first, because opening the screen needs it, then paints
// the paper and starts the text log. ArtAt reads a rectangle as lines of characters, and both
// ScreenShows and SameRegion compare such strings, so a failure prints the two pictures.
// GlyphsShow instead checks single pixels against the set that GlyphInk builds from the font.
char ArtChar(int colour) { return colour == kPaper ? '.' : "0123456789ABCDEF"[colour & 15]; }

}  // namespace

void UiScreen::SetUp() {
  StartClockAt(platform::HeadlessOptions{}.start_time_of_day_ms);
  ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
  ASSERT_TRUE(test_support::RegisterFonts());
  Paint(kPaper);
  test_support::RecordTexts(texts_, &text_times_);
}

void UiScreen::TearDown() {
  // Stopped here, while the two vectors the log was given are still alive.
  test_support::StopRecordingTexts();
  test_support::CloseHeadlessScreen();
}

// host_ owns the host and platform::host only points at it, so a second call destroys the former
// host and must set the global pointer again.
void UiScreen::StartClockAt(std::uint32_t time_of_day_ms) {
  host_ = std::make_unique<test_support::RecordingHost>(platform::HeadlessOptions{true, time_of_day_ms});
  host_->keep_pauses = false;
  platform::host = host_.get();
}

Canvas PanelAt(int x, int y, int w, int h, int frame) {
  Canvas canvas;
  SetPanel(canvas, x, y, w, h, frame);
  return canvas;
}

std::string ArtAt(int x, int y, int w, int h, const bgi::Page* page) {
  const bgi::Page& p = page ? *page : bgi::graphics.pages[0];
  std::string art;
  for (int row = y; row < y + h; ++row) {
    art += '\n';
    for (int column = x; column < x + w; ++column) art += ArtChar(PixelAt(p, column, row));
  }
  return art;
}

::testing::AssertionResult ScreenShows(int x, int y, const std::vector<std::string>& rows,
                                       const bgi::Page* page) {
  // The first row sets the width, so rows must not be empty, and a row of another length can never
  // match.
  const int w = static_cast<int>(rows.front().size());
  const int h = static_cast<int>(rows.size());
  // Built in ArtAt's format, each line led by a newline: the single row "F" becomes
  // "\n...\n.F.\n...".
  std::string expected = '\n' + std::string(static_cast<std::size_t>(w + 2), '.');
  for (const std::string& row : rows) expected += "\n." + row + ".";
  expected += '\n' + std::string(static_cast<std::size_t>(w + 2), '.');
  const std::string actual = ArtAt(x - 1, y - 1, w + 2, h + 2, page);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << x - 1 << "," << y - 1 << " expected:" << expected
                                       << "\nscreen shows:" << actual;
}

void ReferenceBead(int cx, int cy, int dark, int light) {
  const auto slice = [](int x, int y, int end, int radius, int colour) {
    bgi::setcolor(colour);
    bgi::setfillstyle(bgi::kSolidFill, colour);
    bgi::pieslice(x, y, 0, end, radius);
  };
  // Order matters: each slice paints over the one before, so the dot must come last.
  slice(cx, cy, 360, 4, dark);
  slice(cx, cy, 180, 4, light);
  slice(cx, cy - 3, 360, 1, 15);
}

::testing::AssertionResult SameRegion(int ax, int ay, int bx, int by, int w, int h) {
  const std::string a = ArtAt(ax, ay, w, h);
  const std::string b = ArtAt(bx, by, w, h);
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << ax << "," << ay << ":" << a << "\nat " << bx << "," << by
                                       << ":" << b;
}

std::set<std::pair<int, int>> GlyphInk(int x, int y, std::string_view text) {
  std::set<std::pair<int, int>> ink;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps codes above 127 from becoming negative indexes where char is signed.
    const bgi::BitmapGlyph& glyph = bgi::kBitmapFont[static_cast<std::uint8_t>(text[i])];
    // The top bit is the leftmost pixel. A row byte 0x81 in the second character of a text at x =
    // 10 gives columns 18 and 25.
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column))
          ink.insert({x + 8 * static_cast<int>(i) + column, y + row});
  }
  return ink;
}

::testing::AssertionResult GlyphsShow(int x, int y, std::string_view text, int colour) {
  // Only set pixels are checked, so stray ink between them goes unnoticed and a text without ink
  // passes.
  for (const auto& [px, py] : GlyphInk(x, y, text))
    if (At(px, py) != colour)
      return ::testing::AssertionFailure() << "\"" << text << "\" at " << x << "," << y << ": pixel " << px
                                           << "," << py << " is " << At(px, py) << ", not " << colour;
  return ::testing::AssertionSuccess();
}

}  // namespace ui_test

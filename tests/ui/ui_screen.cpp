#include "tests/ui/ui_screen.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

#include "platform/dos/dos_files.h"
#include "platform/fonts/bitmap_font.h"
#include "platform/keyboard.h"

namespace ui_test {

namespace {

std::vector<TextCall>* text_log = nullptr;
std::vector<std::uint32_t>* text_times = nullptr;

void LogText(const bgi::TextDrawn& drawn) {
  if (!text_log) return;
  text_log->push_back(
      {drawn.x, drawn.y, drawn.font, drawn.direction, drawn.size, drawn.colour, std::string(drawn.text)});
  text_times->push_back(platform::host->TimeOfDayMs());
}

constexpr std::array<const char*, 10> kFontNames = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                                    "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};

// Read once: the graphics component keeps pointers into the bytes.
const std::vector<std::uint8_t>& FontFile(std::size_t i) {
  static std::array<std::vector<std::uint8_t>, kFontNames.size()> files;
  if (files[i].empty())
    files[i] = platform::ReadWholeFile(std::string(ALEMBO_DATA_DIR) + "/" + kFontNames[i] + ".CHR");
  return files[i];
}

char ArtChar(int colour) { return colour == kPaper ? '.' : "0123456789ABCDEF"[colour & 15]; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const TextCall& c) {
  return out << "{" << c.x << "," << c.y << " font " << c.font << " dir " << c.direction << " size " << c.size
             << " colour " << c.colour << " \"" << c.text << "\"}";
}

void TestHost::PollInput(platform::InputDevice device) {
  inner_.PollInput(device);
  if (key_at_ms && device == platform::InputDevice::kKeyboard && inner_.ElapsedMs() >= *key_at_ms) {
    platform::PushKeyPress({'a', 30});
    key_at_ms.reset();
  }
}

void TestHost::Delay(std::uint32_t delay_ms) {
  if (keep_pauses) pauses.push_back({delay_ms, bgi::graphics.pages[0]});
  inner_.Delay(delay_ms);
}

void UiScreen::SetUp() {
  StartClockAt(platform::HeadlessOptions{}.start_time_of_day_ms);
  bgi::graphics = bgi::GraphicsState{};
  int driver = bgi::kDetect, mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  ASSERT_EQ(bgi::graphresult(), bgi::kGrOk);
  for (std::size_t i = 0; i < kFontNames.size(); ++i)
    ASSERT_GT(bgi::registerbgifont(FontFile(i).data(), FontFile(i).size()), 0) << kFontNames[i];
  Paint(kPaper);
  text_log = &texts_;
  text_times = &text_times_;
  bgi::graphics.text_observer = LogText;
}

void UiScreen::TearDown() {
  text_log = nullptr;
  bgi::closegraph();
  platform::host = nullptr;
}

void UiScreen::StartClockAt(std::uint32_t time_of_day_ms) {
  host_ = std::make_unique<TestHost>(platform::HeadlessOptions{true, time_of_day_ms});
  platform::host = host_.get();
}

int At(const bgi::Page& page, int x, int y) {
  return page.pixels[static_cast<std::size_t>(y * bgi::kScreenWidth + x)];
}

int At(int x, int y) { return At(bgi::graphics.pages[0], x, y); }

void Paint(int colour) {
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
}

std::string ArtAt(int x, int y, int w, int h, const bgi::Page* page) {
  const bgi::Page& p = page ? *page : bgi::graphics.pages[0];
  std::string art;
  for (int row = y; row < y + h; ++row) {
    art += '\n';
    for (int column = x; column < x + w; ++column) art += ArtChar(At(p, column, row));
  }
  return art;
}

::testing::AssertionResult ScreenShows(int x, int y, const std::vector<std::string>& rows,
                                       const bgi::Page* page) {
  const int w = static_cast<int>(rows.front().size());
  const int h = static_cast<int>(rows.size());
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
    const bgi::BitmapGlyph& glyph = bgi::kBitmapFont[static_cast<std::uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column))
          ink.insert({x + 8 * static_cast<int>(i) + column, y + row});
  }
  return ink;
}

::testing::AssertionResult GlyphsShow(int x, int y, std::string_view text, int colour) {
  for (const auto& [px, py] : GlyphInk(x, y, text))
    if (At(px, py) != colour)
      return ::testing::AssertionFailure() << "\"" << text << "\" at " << x << "," << y << ": pixel " << px
                                           << "," << py << " is " << At(px, py) << ", not " << colour;
  return ::testing::AssertionSuccess();
}

}  // namespace ui_test

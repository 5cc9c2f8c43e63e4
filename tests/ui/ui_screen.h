#pragma once
// The toolkit tests' screen: the headless host's virtual clock and a
// 640 x 480 screen painted in a colour the toolkit never uses, with the
// fonts registered, every outtextxy logged and, on request, the screen kept
// at every pause.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"

namespace ui_test {

// Cyan: the toolkit draws in 0, 1, 2, 4, 7, 8, 9, 10, 12, 14 and 15 only.
inline constexpr int kPaper = 3;

struct TextCall {
  int x, y, font, direction, size, colour;
  std::string text;
  bool operator==(const TextCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TextCall& call);

struct Pause {
  std::uint32_t ms;
  bgi::Page screen;  // as it was when the pause began
};

// The headless host with two additions for the tests: it keeps the screen
// at each Delay while keep_pauses is set, and pushes one key at the first
// keyboard poll from key_at_ms on.
class TestHost final : public platform::Host {
 public:
  explicit TestHost(platform::HeadlessOptions options) : inner_(options) {}
  bool OpenScreen() override { return inner_.OpenScreen(); }
  void CloseScreen() override { inner_.CloseScreen(); }
  void PollInput(platform::InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  std::uint32_t TimeOfDayMs() override { return inner_.TimeOfDayMs(); }
  std::uint64_t ElapsedMs() const { return inner_.ElapsedMs(); }

  bool keep_pauses = false;
  std::vector<Pause> pauses;
  std::optional<std::uint64_t> key_at_ms;

 private:
  platform::HeadlessHost inner_;
};

class UiScreen : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh host (and keyboard) whose clock starts at the time of day.
  void StartClockAt(std::uint32_t time_of_day_ms);

  std::uint64_t ElapsedMs() const { return host_->ElapsedMs(); }

  std::unique_ptr<TestHost> host_;
  std::vector<TextCall> texts_;  // every outtextxy since SetUp
  std::vector<std::uint32_t> text_times_;  // the time of day of each
};

template <typename Param>
class UiScreenWith : public UiScreen, public ::testing::WithParamInterface<Param> {};

int At(int x, int y);
int At(const bgi::Page& page, int x, int y);
// Fills the whole screen with one colour.
void Paint(int colour);

// The pixels of the rectangle (x, y)-(x + w - 1, y + h - 1) as rows of
// characters: a hex digit per colour, "." for kPaper.
std::string ArtAt(int x, int y, int w, int h, const bgi::Page* page = nullptr);
// Compares the screen with rows of such characters placed at (x, y), and
// checks that the one-pixel ring round them is still paper.
::testing::AssertionResult ScreenShows(int x, int y, const std::vector<std::string>& rows,
                                       const bgi::Page* page = nullptr);
// A bead drawn straight with the graphics component, for comparison: a
// dark disc of radius 4, its upper half light, a white dot 3 pixels up.
void ReferenceBead(int cx, int cy, int dark, int light);
// Whether two rectangles of the screen hold the same colours.
::testing::AssertionResult SameRegion(int ax, int ay, int bx, int by, int w, int h);
// The pixels the 8 x 8 glyphs of text cover when drawn at (x, y).
std::set<std::pair<int, int>> GlyphInk(int x, int y, std::string_view text);
// Whether every set pixel of the 8 x 8 glyphs of text, drawn at (x, y),
// has the colour.
::testing::AssertionResult GlyphsShow(int x, int y, std::string_view text, int colour);

}  // namespace ui_test

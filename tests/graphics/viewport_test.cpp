// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/graphics/graphics_fixture.h"
#include "platform/host.h"

namespace {

// Checks how a viewport shifts and clips drawing, and how drawing is counted as a change of the
// visual page. Tests set a viewport, draw in coordinates relative to its corner, then compare
// absolute screen pixels with kView through InView. A shared list of drawings that cross the
// viewport's edges runs clipped, unclipped and under the change counter. Further tests cover
// refused viewports, the hidden page and starting graphics with and without a screen. Much of the
// state lives in bgi::graphics, so the order of calls inside a test matters.
constexpr bgi::ViewPort kView{100, 50, 199, 149, true};

// Takes absolute screen coordinates, as DrawnPixels gives them. Both edges belong to the viewport,
// so kView is 100 by 100 pixels.
bool InView(Point p) { return p.x >= kView.left && p.x <= kView.right && p.y >= kView.top && p.y <= kView.bottom; }

TEST_F(GraphicsTest, CoordinatesAreRelativeToTheViewport) {
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, 1);
  bgi::putpixel(0, 0, 5);
  // The last pixel inside: 100 + 99 = 199 across and 50 + 99 = 149 down.
  bgi::putpixel(99, 99, 6);
  EXPECT_EQ(ScreenAt(100, 50), 5);
  EXPECT_EQ(ScreenAt(199, 149), 6);
  EXPECT_EQ(bgi::getpixel(0, 0), 5);
  EXPECT_EQ(bgi::getpixel(99, 99), 6);
  EXPECT_EQ(DrawnPixels().size(), 2u);
}

// The position is relative to kView's corner; drawn says whether a pixel should reach the screen.
struct PixelCase {
  int x, y;
  bool clip;
  bool drawn;
};

void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << c.x << "," << c.y << (c.clip ? " clipped" : " unclipped");
}

using GraphicsViewportPixelTest = GraphicsParamTest<PixelCase>;

TEST_P(GraphicsViewportPixelTest, PutpixelClipsOnlyWhenAsked) {
  const PixelCase c = GetParam();
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, c.clip);
  bgi::putpixel(c.x, c.y, 7);
  EXPECT_EQ(DrawnPixels().size(), c.drawn ? 1u : 0u);
  if (c.drawn) {
    EXPECT_EQ(ScreenAt(kView.left + c.x, kView.top + c.y), 7);
  }
}

// Without clipping only the screen itself limits drawing. Relative x -1 is screen x 99 and is
// drawn, but -101 is screen x -1, and relative y 430 is screen y 480, one row below the last.
INSTANTIATE_TEST_SUITE_P(Pixels, GraphicsViewportPixelTest,
                         ::testing::Values(PixelCase{-1, 0, true, false}, PixelCase{0, -1, true, false},
                                           PixelCase{100, 0, true, false}, PixelCase{0, 100, true, false},
                                           PixelCase{-1, 0, false, true}, PixelCase{100, 99, false, true},
                                           PixelCase{-101, 0, false, false}, PixelCase{0, 430, false, false}));

// The name is there for failure messages, since a std::function cannot be printed usefully.
struct DrawCase {
  std::string name;
  std::function<void()> draw;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// Each drawing starts inside kView or passes through it and also reaches beyond an edge, so the
// same list serves the clipped and unclipped tests. The line, for example, runs from screen x 80
// to 250 while the viewport spans 100 to 199.
std::vector<DrawCase> DrawingsAcrossTheViewportEdges() {
  // Static, so the putimage drawing can use the bytes without capturing them and they outlive this
  // function.
  static const std::vector<std::uint8_t> image = [] {
    std::vector<std::uint8_t> bytes(bgi::imagesize(0, 0, 299, 9), 0xFF);
    // The header holds width and height less one, each as two bytes with the low one first: 43 + 1
    // * 256 = 299 and 9. The remaining bytes stay 0xFF, so the image has no blank pixels to hide a
    // clipping error.
    bytes[0] = 43, bytes[1] = 1, bytes[2] = 9, bytes[3] = 0;  // 300 x 10
    return bytes;
  }();
  return {
      {"line", [] { bgi::line(-20, 30, 150, 30); }},
      {"rectangle", [] { bgi::rectangle(-5, 10, 120, 50); }},
      {"bar", [] { bgi::bar(-10, -10, 500, 500); }},
      {"bar3d", [] { bgi::bar3d(50, 10, 150, 200, 20, 1); }},
      {"circle", [] { bgi::circle(0, 50, 60); }},
      {"ellipse", [] { bgi::ellipse(99, 0, 0, 360, 120, 20); }},
      {"pieslice", [] { bgi::pieslice(50, 99, 0, 360, 70); }},
      {"putimage", [] { bgi::putimage(-100, 95, image.data(), bgi::kCopyPut); }},
  };
}

using GraphicsClippingTest = GraphicsParamTest<DrawCase>;

TEST_P(GraphicsClippingTest, DrawsOnlyInsideAClippingViewport) {
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, 1);
  bgi::setcolor(15);
  GetParam().draw();
  const auto drawn = DrawnPixels();
  // Without this, a drawing that was dropped entirely would pass the loop below.
  EXPECT_FALSE(drawn.empty());
  for (const Point p : drawn) ASSERT_TRUE(InView(p)) << p.x << "," << p.y;
}

TEST_P(GraphicsClippingTest, DrawsOutsideTheViewportWithoutClipping) {
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, 0);
  bgi::setcolor(15);
  GetParam().draw();
  const auto drawn = DrawnPixels();
  // One pixel outside is enough, as parts of these shapes lie inside the viewport or off the
  // screen.
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](Point p) { return !InView(p); }));
}

// A shape built from many strokes, such as bar3d or pieslice, must still raise the counter by one
// and not once per stroke.
TEST_P(GraphicsClippingTest, CountsAsOneChangeOfTheVisualPage) {
  const auto before = bgi::graphics.visual_changes;
  GetParam().draw();
  EXPECT_EQ(bgi::graphics.visual_changes, before + 1);
}

INSTANTIATE_TEST_SUITE_P(Drawings, GraphicsClippingTest, ::testing::ValuesIn(DrawingsAcrossTheViewportEdges()));

// setvisualpage comes last because it shows page 1 while drawing still goes to page 0; a drawing
// after it would no longer count.
TEST_F(GraphicsTest, OtherChangesCountOnceEach) {
  const std::vector<std::function<void()>> changes = {
      [] { bgi::putpixel(1, 1, 2); },           [] { bgi::lineto(9, 9); },
      [] { bgi::cleardevice(); },               [] { bgi::clearviewport(); },
      [] { bgi::pieslice(320, 240, 0, 180, 1); }, [] { bgi::setvisualpage(1); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto before = bgi::graphics.visual_changes;
    changes[i]();
    EXPECT_EQ(bgi::graphics.visual_changes, before + 1) << i;
  }
}

// The bar asks for screen columns 600 to 700 and rows 400 to 500. Only 600 to 639 and 400 to 479
// exist, which gives 40 * 80 pixels. A column that ran past 639 into the next row would show up at
// an x below 600.
TEST_F(GraphicsTest, ClipOffStopsAtTheScreenEdgeWithoutWrapping) {
  bgi::setviewport(600, 400, 639, 479, 0);
  bgi::setfillstyle(bgi::kSolidFill, 4);
  bgi::bar(0, 0, 100, 100);
  for (const Point p : DrawnPixels()) ASSERT_TRUE(p.x >= 600 && p.y >= 400) << p.x << "," << p.y;
  EXPECT_EQ(DrawnPixels().size(), 40u * 80u);
}

TEST_F(GraphicsTest, ClearviewportPaintsOnlyTheViewportInColourZero) {
  bgi::setfillstyle(bgi::kSolidFill, 5);
  bgi::bar(0, 0, 639, 479);
  bgi::setbkcolor(3);  // what colour 0 shows as, not what is written
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, 0);
  // Moves off the origin so that the reset to 0,0 checked at the end is visible.
  bgi::moveto(10, 10);
  bgi::clearviewport();
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) ASSERT_EQ(ScreenAt(x, y), InView({x, y}) ? 0 : 5) << x << "," << y;
  EXPECT_EQ(bgi::graphics.current_x, 0);
  EXPECT_EQ(bgi::graphics.current_y, 0);
}

TEST_F(GraphicsTest, GetviewsettingsReturnsTheViewportSet) {
  bgi::setviewport(3, 4, 5, 6, 0);
  bgi::ViewPort v;
  bgi::getviewsettings(&v);
  EXPECT_EQ(v.left, 3);
  EXPECT_EQ(v.top, 4);
  EXPECT_EQ(v.right, 5);
  EXPECT_EQ(v.bottom, 6);
  EXPECT_FALSE(v.clip);
}

TEST_F(GraphicsTest, AViewportOffTheScreenIsRefused) {
  bgi::setviewport(kView.left, kView.top, kView.right, kView.bottom, 1);
  // In turn: left below 0, right one past 639, bottom one past 479, and left greater than right.
  for (const bgi::ViewPort bad : {bgi::ViewPort{-1, 0, 10, 10}, bgi::ViewPort{0, 0, 640, 10},
                                  bgi::ViewPort{0, 0, 10, 480}, bgi::ViewPort{20, 0, 10, 10}}) {
    bgi::setviewport(bad.left, bad.top, bad.right, bad.bottom, 1);
    // Reading the result also clears it, so each round sees the error of its own call. The
    // viewport set before the loop must survive every refusal.
    EXPECT_EQ(bgi::graphresult(), bgi::kGrError);
    EXPECT_EQ(bgi::graphics.viewport.left, kView.left);
    EXPECT_EQ(bgi::graphics.viewport.right, kView.right);
  }
}

TEST_F(GraphicsTest, TheOneModeIsVgaHighResolution) {
  EXPECT_EQ(bgi::getmaxx(), 639);
  EXPECT_EQ(bgi::getmaxy(), 479);
  EXPECT_EQ(bgi::getmaxcolor(), 15);
  EXPECT_EQ(bgi::getmodename(bgi::getgraphmode()), "640 x 480 VGA");
}

TEST_F(GraphicsTest, DrawingOnTheHiddenPageLeavesTheVisualPage) {
  bgi::setactivepage(1);
  const auto before = bgi::graphics.visual_changes;
  bgi::setfillstyle(bgi::kSolidFill, 2);
  bgi::bar(10, 10, 20, 20);
  EXPECT_EQ(bgi::graphics.visual_changes, before);
  EXPECT_TRUE(DrawnPixels(0).empty());
  // Both corners are included, so the bar is 11 * 11 = 121 pixels.
  EXPECT_EQ(DrawnPixels(1).size(), 121u);
  EXPECT_EQ(bgi::getpixel(10, 10), 2);

  bgi::setvisualpage(1);
  EXPECT_EQ(bgi::graphics.visual_page, 1);
  bgi::putpixel(0, 0, 1);
  // One change for showing page 1 and one for the pixel, which now lands on the visible page
  // because page 1 is still the active one.
  EXPECT_EQ(bgi::graphics.visual_changes, before + 2);
}

TEST_F(GraphicsTest, InitgraphKeepsTheHostsTextObserver) {
  // The plus turns the lambda into a plain function pointer, which can be stored and compared.
  const auto observer = +[](const bgi::TextDrawn&) {};
  bgi::graphics.text_observer = observer;
  int driver = bgi::kDetect, mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  EXPECT_EQ(bgi::graphics.text_observer, observer);
}

// A host whose screen never opens; the other members do nothing, being needed only to make the
// class concrete.
struct NoScreen final : platform::Host {
  bool OpenScreen() override { return false; }
  void CloseScreen() override {}
  void PollInput(platform::InputDevice) override {}
  void Delay(std::uint32_t) override {}
  std::uint32_t TimeOfDayMs() override { return 0; }
};

TEST_F(GraphicsTest, InitgraphWithoutAScreenReportsNoAdapter) {
  NoScreen no_screen;
  platform::host = &no_screen;
  // Starts from a fresh state, so the closed flag and the error below come from this initgraph
  // call.
  bgi::graphics = bgi::GraphicsState{};
  int driver = bgi::kDetect, mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  EXPECT_EQ(driver, bgi::kGrNotDetected);
  EXPECT_EQ(bgi::graphresult(), bgi::kGrNotDetected);
  // The first read took the error and reset it to kGrOk.
  EXPECT_EQ(bgi::graphresult(), bgi::kGrOk);
  EXPECT_FALSE(bgi::graphics.open);
}

}  // namespace

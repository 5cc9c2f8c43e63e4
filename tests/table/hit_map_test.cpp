// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "input/mouse.h"
#include "platform/text/mazovia.h"
#include "reference/text_viewer.h"
#include "table/element_catalogue.h"
#include "table/hit_map.h"

namespace {

using Opened = std::vector<std::pair<std::string, std::string>>;  // kind, topic

// Filled by QuickInfo below and emptied before each click.
Opened opened;
// Run inside QuickInfo, as the window's own polling of the mouse would.
std::function<void()> inside_window = [] {};

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

// Takes the window's place: a topic that HitTestTable opens is noted here instead of being shown.
void QuickInfo(const ShortText& kind, const ShortText& key) {
  opened.push_back({kind.String(), key.String()});
  // Runs after the topic is noted, so a change it makes to the mouse can only affect the
  // rectangles tested later.
  inside_window();
}

namespace {

class HitMap : public ::testing::Test {
 protected:
  void SetUp() override {
    opened.clear();
    inside_window = [] {};
    // Set again for each test, since one of them moves the origin.
    SetHitOrigin(-4, 0);
  }
  // Puts the mouse at the point, runs one hit test and returns a copy of what it opened. The
  // button state is set directly, so no host or polling is needed.
  static Opened ClickAt(int x, int y, int buttons = 1) {
    mouse.X = static_cast<std::int16_t>(x);
    mouse.Y = static_cast<std::int16_t>(y);
    mouse.Buttons = static_cast<std::int16_t>(buttons);
    opened.clear();
    HitTestTable();
    return opened;
  }
};

// Kind and topic that every B group heading shares.
const std::pair<std::string, std::string> kTransition = {"2", Text("Przejściowe"_mz)};

TEST_F(HitMap, HasARectangleForEachElementPeriodAndGroup) {
  const std::vector<HitRectangle>& rectangles = HitRectangles();
  // 110 elements, 7 periods and 16 groups, in this order; the order decides which topic opens
  // first where rectangles overlap.
  ASSERT_EQ(rectangles.size(), 133u);
  for (int n = 1; n <= 110; ++n) {
    EXPECT_EQ(rectangles[static_cast<std::size_t>(n - 1)].Kind, ShortText("4"));
    EXPECT_EQ(rectangles[static_cast<std::size_t>(n - 1)].Topic, kElements[static_cast<std::size_t>(n - 1)].Name);
  }
  for (std::size_t i = 110; i < 117; ++i) EXPECT_EQ(rectangles[i].Kind, ShortText("3"));
  for (std::size_t i = 117; i < 133; ++i) EXPECT_EQ(rectangles[i].Kind, ShortText("2"));
}

TEST_F(HitMap, StoresTheOriginAsSignedBytes) {
  // An unsigned byte would read back as 252.
  EXPECT_EQ(hit_origin.X, -4);
  EXPECT_EQ(hit_origin.Y, 0);
}

// Points are reported positions; the rectangles lie 4 pixels left of the
// drawn cells.
TEST_F(HitMap, OpensTheTopicsOfEveryRectangleUnderALeftClickInOrder) {
  struct Case {
    int x, y;
    Opened topics;
  };
  // Edges belong to their rectangles. Wodór is drawn from x = 30 to 63 and so answers from 26 to
  // 59: x = 25 finds only the period. At (59, 95) its corner touches Lit, Beryl and the Berylowce
  // heading, and all four open. Cez and Bar do not follow the grid: Cez still answers at x = 62,
  // Bar not yet at 64, and Bar already answers at y = 273 though its cell is drawn from 275.
  const std::vector<Case> cases = {
      {40, 70, {{"4", Text("Wodór"_mz)}}},
      {25, 70, {{"3", "Okres 1"}}},
      {26, 70, {{"4", Text("Wodór"_mz)}, {"3", "Okres 1"}}},
      {59, 95, {{"4", Text("Wodór"_mz)}, {"4", "Lit"}, {"4", "Beryl"}, {"2", "Berylowce"}}},
      {62, 300, {{"4", "Cez"}}},
      {64, 300, {}},
      {66, 300, {{"4", "Bar"}}},
      {91, 300, {}},
      {88, 321, {{"4", "Rad"}}},
      {80, 273, {{"4", "Stront"}, {"4", "Bar"}}},
      {63, 320, {{"4", "Cez"}, {"4", "Rad"}}},
      {280, 185, {{"4", Text("Żelazo"_mz)}, kTransition}},
      {170, 400, {{"4", "Cer"}}},
      {620, 470, {{"4", "Lorens"}}},
      {621, 470, {}},
      {340, 340, {{"4", "Ununnilium"}}},
      {20, 95, {{"3", "Okres 1"}, {"3", "Okres 2"}}},
      {20, 200, {{"3", "Okres 4"}}},
      {20, 340, {{"3", "Okres 7"}}},
      {40, 40, {{"2", "Litowce"}}},
      {75, 80, {{"2", "Berylowce"}}},
      {435, 80, {{"2", "Borowce"}}},
      {470, 80, {{"2", Text("Węglowce"_mz)}}},
      {500, 80, {{"2", "Azotowce"}}},
      {535, 80, {{"2", "Tlenowce"}}},
      {565, 80, {{"2", "Fluorowce"}}},
      {600, 40, {{"2", "Gazy szlachetne"}}},
      {5, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClickAt(c.x, c.y), c.topics) << c.x << ", " << c.y;
}

TEST_F(HitMap, LeadsAllEightBGroupsToTheTransitionMetals) {
  struct Case {
    int x, y;
    Opened topics;
  };
  // VIIIB is drawn from x = 261 to 360 and IB from 360 on; 4 pixels to the left, the shared edge
  // becomes 356.
  const std::vector<Case> cases = {
      {110, 170, {kTransition}},  // IIIB
      {140, 170, {kTransition}},  // IVB
      {175, 170, {kTransition}},  // VB
      {205, 170, {kTransition}},  // VIB
      {240, 170, {kTransition}},  // VIIB
      {300, 170, {kTransition}},  // VIIIB
      {370, 170, {kTransition}},  // IB
      {400, 175, {kTransition}},  // IIB
      {356, 170, {kTransition, kTransition}},  // VIIIB and IB share x = 356
      {300, 159, {kTransition}},  // VIIIB starts one row below its top edge
      {300, 158, {}},
      {240, 164, {kTransition}},  // and so do the others
      {240, 163, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClickAt(c.x, c.y), c.topics) << c.x << ", " << c.y;
}

TEST_F(HitMap, CountsOnlyTheLeftButtonAlone) {
  // Bit 1 is the left button and bit 2 the right one, so 3 is both held together.
  for (int buttons : {0, 2, 3}) EXPECT_EQ(ClickAt(26, 70, buttons), Opened{}) << buttons;
}

TEST_F(HitMap, TestsTheLaterRectanglesWithTheMouseAsTheWindowLeftIt) {
  // Moves the pointer while the first topic is open. Okres 1, later in the list, is then missed
  // although the click was on it, and the heading at (300, 170) opens instead.
  inside_window = [] {
    mouse.X = 300;
    mouse.Y = 170;
  };
  EXPECT_EQ(ClickAt(26, 70), (Opened{{"4", Text("Wodór"_mz)}, kTransition}));
  // With the button released inside the first window, the second heading at x = 356 stays closed.
  inside_window = [] { mouse.Buttons = 0; };
  EXPECT_EQ(ClickAt(356, 170), (Opened{kTransition}));
}

TEST_F(HitMap, TakesTheRectanglesRelativeToTheOrigin) {
  SetHitOrigin(0, 10);
  // Without the shift to the left Wodór starts at x = 30, and 10 pixels down it starts at y = 60.
  // The period's right edge is at x = 30 too, so both open.
  EXPECT_EQ(ClickAt(30, 61), (Opened{{"4", Text("Wodór"_mz)}, {"3", "Okres 1"}}));
  // One pixel above the cell lies the IA heading, whose lower edge has moved from 50 to 60.
  EXPECT_EQ(ClickAt(30, 59), (Opened{{"2", "Litowce"}}));
}

}  // namespace

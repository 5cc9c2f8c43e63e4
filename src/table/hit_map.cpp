// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hit_map.h"

#include <iterator>
#include <string>

#include "input/mouse.h"
#include "platform/text/mazovia.h"
#include "reference/text_viewer.h"
#include "table/element_catalogue.h"
#include "table/table_grid.h"

namespace {

// Turns a left click on the table into information windows. The rectangles are built once, from
// the element data, a formula for the periods and fixed figures for the groups, all relative to
// the table's origin. SetHitOrigin stores that origin and HitTestTable adds it at each test, so
// moving the table needs no rebuilding.
constexpr int kCaesium = 55;
constexpr int kBarium = 56;

HitRectangle ElementRectangle(const Element& element) {
  // These two elements have fixed bounds and must be picked out before the general case, which
  // takes the rectangle from the cell's corner and size.
  if (element.Number == kCaesium) return {30, 67, 275, 320, "4", element.Name};
  if (element.Number == kBarium) return {69, 94, 273, 318, "4", element.Name};
  const ScreenPoint corner = CellCorner(element);
  return {corner.X, corner.X + kCellWidth, corner.Y, corner.Y + kCellHeight, "4", element.Name};
}

HitRectangle PeriodRectangle(int period) {
  ShortText topic = "Okres ";
  topic.Append(std::to_string(period));
  // Period 1 starts at row 50 and each later one a cell height lower. As bounds are included, the
  // row where two periods meet belongs to both.
  const int top = 50 + kCellHeight * (period - 1);
  return {15, 30, top, top + kCellHeight, "3", topic};
}

std::vector<HitRectangle> BuildHitRectangles() {
  std::vector<HitRectangle> rectangles;
  for (const Element& element : kElements) rectangles.push_back(ElementRectangle(element));
  for (int period = 1; period <= 7; ++period) rectangles.push_back(PeriodRectangle(period));
  // The eight B groups all lead to the transition metals; their rectangles
  // start one pixel below their drawn headings.
  const ShortText transition = "Przejściowe"_mz;
  // A column is 33 pixels wide; the entry from 261 to 360 covers three of them under one heading.
  const HitRectangle groups[] = {
      {30, 63, 28, 50, "2", "Litowce"},
      {63, 96, 73, 95, "2", "Berylowce"},
      {96, 129, 164, 185, "2", transition},
      {129, 162, 164, 185, "2", transition},
      {162, 195, 164, 185, "2", transition},
      {195, 228, 164, 185, "2", transition},
      {228, 261, 164, 185, "2", transition},
      {261, 360, 159, 185, "2", transition},
      {360, 393, 164, 185, "2", transition},
      {393, 426, 164, 185, "2", transition},
      {426, 459, 73, 95, "2", "Borowce"},
      {459, 492, 73, 95, "2", "Węglowce"_mz},
      {492, 525, 73, 95, "2", "Azotowce"},
      {525, 558, 73, 95, "2", "Tlenowce"},
      {558, 591, 73, 95, "2", "Fluorowce"},
      {591, 624, 28, 50, "2", "Gazy szlachetne"},
  };
  rectangles.insert(rectangles.end(), std::begin(groups), std::end(groups));
  return rectangles;
}

}  // namespace

void SetHitOrigin(int x, int y) {
  // The origin is held in signed bytes, so x and y must stay within -128 to 127.
  hit_origin.X = static_cast<std::int8_t>(x);
  hit_origin.Y = static_cast<std::int8_t>(y);
}

const std::vector<HitRectangle>& HitRectangles() {
  static const std::vector<HitRectangle> rectangles = BuildHitRectangles();
  return rectangles;
}

// Every rectangle is tested, not only the first that matches, and each test
// reads MouseState afresh: a window opened by one polls the mouse itself.
void HitTestTable() {
  for (const HitRectangle& r : HitRectangles())
    if (LeftButtonIn(r.X1 + hit_origin.X, r.X2 + hit_origin.X, r.Y1 + hit_origin.Y, r.Y2 + hit_origin.Y))
      QuickInfo(r.Kind, r.Topic);
}

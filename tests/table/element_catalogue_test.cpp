// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "table/element_catalogue.h"
#include "table/table_grid.h"

namespace {

// Checks the element table and the list lines built from it. The first test proves that numbers
// run from 1 without gaps, and ElementNo relies on this when it turns a number into the index one
// below it. The ElementLines tests read the shared text_page, so each calls BuildElementList first
// and does not depend on what an earlier test left there. ElementNo does no range check: n must be
// between 1 and the table's size.
const Element& ElementNo(int n) { return kElements[static_cast<std::size_t>(n - 1)]; }

// Scans the whole table, so an element moved to a wrong category shows up as a missing number in
// one set and an extra one in another.
std::set<int> NumbersOf(Category category) {
  std::set<int> numbers;
  for (const Element& element : kElements)
    if (element.Kind == category) numbers.insert(element.Number);
  return numbers;
}

// Drops the blanks that pad a column; a text of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

TEST(ElementCatalogue, ListsTheElementsInAtomicNumberOrder) {
  for (std::size_t i = 0; i < kElements.size(); ++i) EXPECT_EQ(kElements[i].Number, static_cast<int>(i) + 1);
}

TEST(ElementCatalogue, PutsEachElementInOneCategory) {
  const std::set<int> gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
  const std::set<int> nonmetals = {6, 15, 16, 34, 35, 53, 85};
  const std::set<int> metalloids = {5, 14, 32, 33, 51, 52};
  EXPECT_EQ(NumbersOf(Category::kGas), gases);
  EXPECT_EQ(NumbersOf(Category::kNonmetal), nonmetals);
  EXPECT_EQ(NumbersOf(Category::kMetalloid), metalloids);
  // The three sets above hold 11, 7 and 6 numbers; with 86 metals that accounts for all 110
  // elements.
  EXPECT_EQ(NumbersOf(Category::kMetal).size(), 86u);
  for (int metal : {13, 84}) EXPECT_EQ(ElementNo(metal).Kind, Category::kMetal) << metal;
}

TEST(ElementCatalogue, GivesEveryElementAPlaceOfItsOwn) {
  std::set<std::pair<int, int>> places;
  for (const Element& element : kElements) {
    // The insert reports false when an earlier element already has the same column and row.
    EXPECT_TRUE(places.insert({element.Column, element.Row}).second) << element.Number;
    EXPECT_GE(element.Column, 1);
    EXPECT_LE(element.Column, 18);
  }
  // The column is n - 53, so 58 stands in column 5 and 71 in column 18.
  for (int n = 58; n <= 71; ++n) {
    EXPECT_EQ(ElementNo(n).Row, kLanthanideRow) << n;
    EXPECT_EQ(ElementNo(n).Column, n - 53) << n;
  }
  // The same columns as the row above it: 90 - 85 = 5 and 103 - 85 = 18.
  for (int n = 90; n <= 103; ++n) {
    EXPECT_EQ(ElementNo(n).Row, kActinideRow) << n;
    EXPECT_EQ(ElementNo(n).Column, n - 85) << n;
  }
}

TEST(ElementCatalogue, PlacesTheCellsOnTheScreenGrid) {
  struct Case {
    int number, x, y;
  };
  // Cells are 33 wide and 45 high from (30, 50). Element 57 in column 3 of row 6 gives x = 30 + 2
  // * 33 = 96 and y = 50 + 5 * 45 = 275.
  const std::vector<Case> cases = {{1, 30, 50},    {2, 591, 50},   {57, 96, 275}, {72, 129, 275},
                                   {58, 162, 380}, {103, 591, 425}, {89, 96, 320}, {104, 129, 320}};
  for (const Case& c : cases) {
    const ScreenPoint corner = CellCorner(ElementNo(c.number));
    EXPECT_EQ(corner.X, c.x) << c.number;
    EXPECT_EQ(corner.Y, c.y) << c.number;
  }
  // Row 7 ends at y = 365 and the actinide row at 470.
  EXPECT_EQ(CellCorner(ElementNo(110)).Y + kCellHeight, 365);
  EXPECT_EQ(CellCorner(ElementNo(90)).Y + kCellHeight, 470);
}

TEST(ElementCatalogue, KeepsTheMassTextsAsShown) {
  std::set<int> without_mass;
  for (const Element& element : kElements) {
    EXPECT_LE(element.Mass.Size(), 6u) << element.Number;
    if (element.Mass == ShortText("-")) without_mass.insert(element.Number);
  }
  // 107 is not in the set, so it must have a mass text other than the dash.
  EXPECT_EQ(without_mass, (std::set<int>{106, 108, 109, 110}));
  // Masses are compared as texts: the decimal comma and the brackets are part of what is shown.
  EXPECT_EQ(ElementNo(59).Mass, ShortText("140,9"));
  EXPECT_EQ(ElementNo(53).Mass, ShortText("126,92"));
  EXPECT_EQ(ElementNo(43).Mass, ShortText("(99)"));
}

TEST(ElementCatalogue, HasTheMendedMassesAndLatinNames) {
  struct Case {
    int number;
    std::string_view mass, latin_name;
  };
  const std::vector<Case> cases = {
      {7, "14,01", "Nitrogenium"}, {69, "168,9", "Thulium"},   {77, "192,2", "Iridium"},
      {78, "195,23", "Platinum"},  {85, "(210)", "Astatium"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementNo(c.number).Mass.View(), c.mass) << c.number;
    EXPECT_EQ(ElementNo(c.number).LatinName.View(), c.latin_name) << c.number;
  }
}

TEST(ElementLines, HoldNameSymbolAndLatinNameInTheirColumns) {
  BuildElementList();
  for (const Element& element : kElements) {
    const std::string_view line = text_page.Line(element.Number).View();
    // Stops the test before the substr calls on a line that is too short, and demands at least one
    // character of Latin name after column 19.
    ASSERT_GT(line.size(), 19u) << element.Number;
    EXPECT_LE(element.Name.Size(), 12u) << element.Number;
    EXPECT_LE(element.LatinName.Size(), 12u) << element.Number;
    // The name has 14 columns and at most 12 characters, so at least two blanks part it from the
    // symbol.
    EXPECT_EQ(Trimmed(line.substr(0, 14)), element.Name.View()) << element.Number;
    EXPECT_EQ(Trimmed(line.substr(14, 5)), element.Symbol.View()) << element.Number;
    // Not trimmed, so blanks after the Latin name fail the test.
    EXPECT_EQ(line.substr(19), element.LatinName.View()) << element.Number;
  }
}

TEST(ElementLines, ReadAsWritten) {
  struct Case {
    int line;
    std::string_view text;
  };
  // The _mz texts are in Mazovia, where a Polish letter is one byte; in UTF-8 the ó of the first
  // line would push the symbol one column to the right.
  const std::vector<Case> cases = {
      {1, "Wodór         H    Hydrogenium"_mz},
      {26, "Żelazo        Fe   Ferrum"_mz},
      {53, "Jod           J    Jodum"},
      {103, "Lorens        Lw   Lawrencium"},
      {104, "Unnilquadium  Unq  Unnilquadium"},
      {110, "Ununnilium    Unn  Ununnilium"},
  };
  BuildElementList();
  for (const Case& c : cases) EXPECT_EQ(text_page.Line(c.line).View(), c.text) << c.line;
}

TEST(ElementLines, AreWrittenAgainOverAnotherTextButLeaveLineZero) {
  // Fills every line with a foreign text, so that a line the build skips is seen.
  for (int n = 0; n <= TextPage::kLastLine; ++n) text_page.SetLine(n, "*END");
  BuildElementList();
  EXPECT_EQ(text_page.Line(0).View(), "*END");
  EXPECT_EQ(text_page.Line(1).View(), "Wodór         H    Hydrogenium"_mz);
  EXPECT_EQ(text_page.Line(110).View(), "Ununnilium    Unn  Ununnilium");
}

TEST(ElementLines, AreFoundByTheirFirstLetters) {
  BuildElementList();
  std::set<int> found;
  for (int n = 1; n <= 110; ++n)
    if (text_page.Line(n).View().starts_with("Rad")) found.insert(n);
  // Case counts in the match, and both names begin with the same three letters.
  EXPECT_EQ(found, (std::set<int>{86, 88}));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The topic list window over the three lists: stepping, the thumb, finding,
// choosing with the keyboard and the mouse.
#include "reference/topic_browser.h"

#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "reference/topic_lists.h"
#include "tests/reference/reference_fixture.h"

namespace reference_test {
namespace {

// The pointer scripts below mix offsets from X and Y with plain screen numbers, such as the close
// box at 425 198, which is X + 259, Y + 15. Moving the window means changing those numbers too.
constexpr int X = 166;
constexpr int Y = 183;

class TopicBrowser : public ReferenceScreen {
 protected:
  void Fill(std::span<const std::string_view> items) {
    // An empty item empties the list instead of joining it. Restart does not touch topic_list, so
    // without this call a second Fill would add to the items of the first.
    AddTopicItem("");
    for (const std::string_view item : items) AddTopicItem(item);
  }
  // The item chosen, -1 for none, or -2 when the script ran out in the window.
  std::int16_t Browse(std::span<const std::string_view> items, const std::string& script) {
    Fill(items);
    Play(script);
    // BrowseTopics assigns only if it returns, so -2 survives when the script runs out and stays
    // distinct from the -1 of a cancelled window.
    std::int16_t chosen = -2;
    Returns([&] { chosen = BrowseTopics(X, Y, 0, "Lista", "Znajdź"_mz); });
    return chosen;
  }
  static std::string Repeat(const std::string& line, int times) {
    std::string lines;
    // Every line gets its own line end, so a further command can be appended directly.
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
  }
  // The text in row k (1 to 5) as last drawn.
  std::string Row(int k) const { return LastTextAt(X + 34, Y + 43 + 16 * (k - 1)); }
};

// The cursor is ListTop + ListRow, counted from 1: 109 Downs from item 1 give 105 + 5 = 110, the
// last item. The thumb has then moved 109 div 13 = 8 times, 8 * 3 = 24 pixels. With 130 Downs the
// item stays, and the thumb stops at 27 although 130 div 13 = 10 moves would make 30.
TEST_F(TopicBrowser, DownsReachTheLastItemWhileTheThumbMovesOnToItsEnd) {
  EXPECT_EQ(Browse(ElementListItems(), Repeat("key Down", 109) + "wait 1"), -2);
  EXPECT_EQ(topic_list.ListTop, 105);
  EXPECT_EQ(topic_list.ListRow, 5);
  EXPECT_EQ(topic_list.ListCursor, 110);
  EXPECT_EQ(Row(5), "Żelazo"_mz);
  EXPECT_EQ(topic_list.ThumbOffset, 24) << "3 pixels every 13th step";
  Restart();
  EXPECT_EQ(Browse(ElementListItems(), Repeat("key Down", 130) + "wait 1"), -2);
  EXPECT_EQ(topic_list.ListTop, 105);
  EXPECT_EQ(topic_list.ThumbOffset, 27);
}

TEST_F(TopicBrowser, UpAtTheFirstItemKeepsItAndTheThumbAtZero) {
  EXPECT_EQ(Browse(ElementListItems(), "key Up\nkey Up\nwait 1"), -2);
  EXPECT_EQ(topic_list.ListRow, 1);
  EXPECT_EQ(topic_list.ListTop, 0);
  EXPECT_EQ(topic_list.ThumbOffset, 0);
  EXPECT_EQ(Row(1), "Aktyn");
}

struct ThumbCase {
  int items;
  int steps;
  // The total offset in pixels after all the steps, not the size of one move: 26 items give 5
  // after 4 steps and 10 after 8.
  int offset;
};

TEST_F(TopicBrowser, TheThumbStepIsTunedToTheListsLength) {
  const ThumbCase cases[] = {{5, 1, 7}, {10, 2, 6}, {15, 3, 6}, {26, 4, 5}, {26, 8, 10},
                             {40, 5, 3}, {70, 12, 4}, {101, 13, 3}};
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << c.steps << " steps");
    // Only the count is set, with no items behind it. The offset and the ticks are cleared as
    // well, since topic_list outlives each case and leftovers would shift the next result.
    topic_list.TopicItemCount = static_cast<std::int16_t>(c.items);
    topic_list.ThumbOffset = 0;
    topic_list.ThumbTicks = 0;
    for (int i = 0; i < c.steps; ++i) StepListThumb(1);
    EXPECT_EQ(topic_list.ThumbOffset, c.offset);
  }
}

struct ChoiceCase {
  const char* name;
  std::span<const std::string_view> items;
  std::string script;
  // Counted from 1, so it is one more than the index in items; -1 when nothing is chosen.
  int chosen;
};

TEST_F(TopicBrowser, EnterAClickOrAFindChooseAnItem) {
  // The key that opens the find dialog is not part of the text sought: b and then "bor" finds Bor.
  // H and P step instead of opening it. Rows are 16 pixels high from Y + 39, so row 3 starts at Y
  // + 71 and the click lands 5 pixels into it.
  const ChoiceCase cases[] = {
      {"Enter on the first", ElementListItems(), "key Enter", 1},
      {"three Downs, Enter", ElementListItems(), "key Down\nkey Down\nkey Down\nkey Enter", 4},
      {"P and H move too", ElementListItems(), "key P\nkey P\nkey H\nkey Enter", 2},
      {"BOR finds Bor", ElementListItems(), "key b\ntype bor\nkey Enter", 12},
      // Ż is no letter Z: Z finds Złoto.
      {"Z finds Złoto", ElementListItems(), "key z\ntype z\nkey Enter", 109},
      {"F1 opens the find dialog", ElementListItems(), "key F1\ntype ce\nkey Enter", 14},
      {"Del opens it too", ElementListItems(), "key Del\ntype lu\nkey Enter", 51},
      {"MASA finds the first Masa atomowa", GlossaryItems(), "key m\ntype masa\nkey Enter", 41},
      {"a find of nothing starts again at 1", ElementListItems(), "key Down\nkey x\ntype qq\nkey Enter\nkey Enter", 1},
      {"Esc in the find dialog chooses nothing", DefinitionItems(), "key r\ntype re\nkey Esc\nkey Down\nkey Enter", 2},
      // ListTop 40 after 44 Downs; row 3 is item 43.
      {"a click on row 3", ElementListItems(), Repeat("key Down", 44) + "click 200 " + std::to_string(Y + 39 + 32 + 5), 43},
      {"a click on row 1", DefinitionItems(), "click 200 " + std::to_string(Y + 44), 1},
      {"Esc", ElementListItems(), "key Esc", -1},
      {"the close box", ElementListItems(), "click 425 198", -1},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    EXPECT_EQ(Browse(c.items, c.script), c.chosen);
  }
}

// Stepping under the pointer leaves no trace of it on the rows.
TEST_F(TopicBrowser, SteppingUnderThePointerLeavesNoTraceOfIt) {
  const auto rows_after = [&](const std::string& at) {
    Restart();
    // Both runs end with the pointer at 400 280. That point lies inside the area read below, so
    // the pointer's own pixels are the same in both, and a difference can only come from where it
    // stood during the Downs.
    Browse(ElementListItems(), "move " + at + "\nwait 1\nkey Down\nkey Down\nmove 400 280\nwait 1");
    std::vector<int> pixels;
    for (int y = Y + 39; y < Y + 39 + 80; ++y)
      for (int x = X + 17; x <= X + 17 + 222; ++x) pixels.push_back(bgi::getpixel(x, y));
    return pixels;
  };
  const std::vector<int> away = rows_after("400 280");
  EXPECT_EQ(rows_after("210 240"), away) << "the pointer over the first rows";
}

TEST_F(TopicBrowser, CtrlXAndCtrlQEndTheProgram) {
  for (const std::string_view key : {"Ctrl+X", "Ctrl+Q"}) {
    Restart();
    Fill(DefinitionItems());
    Play("key " + std::string(key));
    try {
      // Called directly, not through Browse, so that the ProgramExit is caught here and its code
      // can be checked.
      BrowseTopics(X, Y, 0, "Lista", "Znajdź"_mz);
      ADD_FAILURE() << key << " did not end the program";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
}

TEST_F(TopicBrowser, TheListsHoldTheirItemsInOrder) {
  EXPECT_EQ(ElementListItems().size(), 110u);
  EXPECT_EQ(GlossaryItems().size(), 101u);
  EXPECT_EQ(DefinitionItems().size(), 26u);
  EXPECT_EQ(ElementListItems()[71], "Protaktyn");
  EXPECT_EQ(ElementListItems()[77], "Rubid");
  // The glossary holds this name twice. Index 40 is item 41, the one a find of "masa" must choose
  // before the one at index 48.
  EXPECT_EQ(GlossaryItems()[40], "Masa atomowa");
  EXPECT_EQ(GlossaryItems()[48], "Masa atomowa");
  EXPECT_EQ(DefinitionItems()[1], "Definicja Bronsteda i Lowry'ego");
}

TEST_F(TopicBrowser, AddTopicItemKeepsTheItemsThatFitTextPage) {
  AddTopicItem("");
  for (int i = 0; i < 120; ++i) AddTopicItem(ShortText("x" + std::to_string(i)));
  EXPECT_EQ(topic_list.TopicItemCount, 111);
  EXPECT_EQ(text_page.Line(110).View(), "x110");
  AddTopicItem("");
  EXPECT_EQ(topic_list.TopicItemCount, 0);
  EXPECT_TRUE(text_page.Line(0).Empty());
}

}  // namespace
}  // namespace reference_test

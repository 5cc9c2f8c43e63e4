// SPDX-License-Identifier: GPL-3.0-or-later
// The text viewer: its window, its scrolling, the ways to close it, and the
// catalogue flash without the reference file.
#include "reference/text_viewer.h"

#include <filesystem>
#include <string>

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "table/element_catalogue.h"
#include "tests/reference/reference_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_pixels.h"

namespace reference_test {
namespace {

constexpr int X = TopicViewer::kX;
constexpr int Y = TopicViewer::kY;

class TextViewer : public ReferenceScreen {
 protected:
  // Opens the topic with the script; true when the viewer returned.
  bool Show(std::string_view key, const std::string& script, std::string_view kind = "4") {
    Play(script);
    return Returns([&] { QuickInfo(kind, key); });
  }
  // The text in row r (0 to 11) as last drawn in black over its white.
  std::string Row(int r) const { return LastTextAt(X + 22, Y + 111 + 10 * r); }
  // Whether the scroll bar's upper arrow stands at its place.
  static bool BarShown() { return bgi::getpixel(X + 460, Y + 80) == 0; }
};

struct ScrollCase {
  std::string_view key;
  std::string_view script;
  bool bar;
  int top_line;
  int thumb;
};

const ScrollCase kScrollCases[] = {
    // 12 lines fit: no bar, and the arrows do nothing.
    {"Dwanaście"_mz, "key Down\nkey Down", false, 1, 0},
    // 13 lines: one step down shows lines 2 to 13; the thumb steps 110 div 14.
    {"Trzynaście"_mz, "key Down", true, 2, 7},
    {"Trzynaście"_mz, "key Down\nkey Down\nkey Down", true, 4, 21},
    {"Trzynaście"_mz, "key P\nkey P\nkey H", true, 2, 7},  // H and P are Up and Down
    {"Pięćdziesiąt pięć"_mz, "key Down\nkey Down\nkey Down", true, 4, 3},  // 110 div 56
    // Up on the first line keeps it and puts the thumb at 0.
    {"Trzynaście"_mz, "key Down\nkey Up\nkey Up", true, 1, 0},
    // Down on the last line keeps it first and the thumb at 110.
    {"Trzynaście"_mz, std::string_view("key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                                       "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down"),
     true, 13, 110},
    // An empty body line stops scrolling at the line before it.
    {"Przerwa", "key Down\nkey Down\nkey Down\nkey Down", true, 2, 110},
};

TEST_F(TextViewer, ArrowsScrollLineByLineAndTheThumbByItsStep) {
  for (const ScrollCase& c : kScrollCases) {
    SCOPED_TRACE(std::string(c.key) + ": " + std::string(c.script));
    Restart();
    EXPECT_FALSE(Show(c.key, std::string(c.script) + "\nwait 1"));
    EXPECT_EQ(BarShown(), c.bar);
    EXPECT_EQ(topic_viewer.TopLine, c.top_line);
    EXPECT_EQ(topic_viewer.ThumbOffset, c.thumb);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(Row(r), text_page.Line(c.top_line + r).String()) << "row " << r;
  }
}

TEST_F(TextViewer, TheMouseScrollsWithTheBarsArrowsAndClosesWithItsButtons) {
  Play("click 566 320\nclick 566 320\nclick 566 175\nwait 1");  // lower arrow twice, upper once
  EXPECT_FALSE(Returns([] { QuickInfo("4", "Trzynaście"_mz); }));
  EXPECT_EQ(topic_viewer.TopLine, 2);
  for (const std::string_view close : {"click 580 112", "click 150 150"}) {  // close box, "Zamknij"
    Restart();
    Play(std::string(close));
    EXPECT_TRUE(Returns([] { QuickInfo("4", "Lit"); })) << close;
  }
}

TEST_F(TextViewer, EscZSpaceAndEnterCloseItAndTheKeyStaysInLastKey) {
  for (const std::string_view key : {"Esc", "z", "Z", "Space", "Enter"}) {
    SCOPED_TRACE(std::string(key));
    Restart();
    EXPECT_TRUE(Show("Lit", "key " + std::string(key)));
    EXPECT_EQ(shell.LastKey, key == "Esc" ? 27 : key == "Space" ? 32 : key == "Enter" ? 13 : 'Z');
  }
}

TEST_F(TextViewer, CtrlXAndCtrlQEndTheProgram) {
  for (const std::string_view key : {"Ctrl+X", "Ctrl+Q"}) {
    Restart();
    Play("key " + std::string(key));
    try {
      QuickInfo("4", "Lit");
      ADD_FAILURE() << key << " did not end the program";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
}

struct NameCase {
  std::string_view name;
  int size;
  int y;
  std::string_view shown;
};

TEST_F(TextViewer, TheNameIsDrawnLargerTheShorterItIs) {
  const NameCase cases[] = {
      {"Dwanaście 12"_mz, 4, Y + 72, "Dwanaście 12"_mz},
      {"Trzynaście 13"_mz, 3, Y + 79, "Trzynaście 13"_mz},
      {"Siedemnaście 1234"_mz, 3, Y + 79, "Siedemnaście 1234"_mz},
      {"Osiemnaście 123456"_mz, 2, Y + 82, "Osiemnaście 123456"_mz},
      {"Trzydzieści znaków w nazwie 30"_mz, 2, Y + 82, "Trzydzieści znaków w nazwi"_mz},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    Restart();
    Show(c.name, "wait 1");
    bool drawn = false;
    for (const test_support::TextCall& call : texts_)
      if (call.x == X + 22 && call.y == c.y && call.size == c.size && call.colour == 1) drawn = call.text == c.shown;
    EXPECT_TRUE(drawn);
  }
}

TEST_F(TextViewer, TheTitleNamesTheKindOfInformation) {
  EXPECT_EQ(TopicTitle("4").View(), "Alembo: Informacja o pierwiastku");
  EXPECT_EQ(TopicTitle("0").View(), "Alembo: Szybka informacja");
  EXPECT_EQ(TopicTitle("6").View(), "Alembo: Słowniczek"_mz);
  EXPECT_EQ(TopicTitle("8").View(), "8");
  EXPECT_EQ(TopicTitle("07").View(), "07");
}

// The typed search gives "wodór" as WODóR, which finds the heading WODóR and
// not WODÓR; the typed search's window alone shows it all in capitals.
TEST_F(TextViewer, TheTypedSearchsNameIsShownInCapitalsAndFoundAsGiven) {
  const struct {
    std::string_view kind, shown;
  } cases[] = {{"0", "WODÓR"_mz}, {"4", "WODóR"_mz}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    Restart();
    EXPECT_FALSE(Show("WODóR"_mz, "wait 1", c.kind));
    EXPECT_EQ(LastTextAt(X + 22, Y + 72), c.shown);
    EXPECT_EQ(Row(0), "Wodór jest najlżejszym pierwiastkiem."_mz);
  }
}

TEST_F(TextViewer, ATopicNotInTheFileShowsOneLineSayingSoNotAStalePage) {
  BuildElementList();
  EXPECT_FALSE(Show("LITO", "key Down\nwait 1", "0"));
  EXPECT_EQ(Row(0), "Brak tekstu dla tego hasła."_mz);
  for (int r = 1; r < 12; ++r) EXPECT_EQ(Row(r), "") << r;
  EXPECT_FALSE(BarShown());
}

TEST_F(TextViewer, ATopicWithoutATerminatorShowsItsLinesScrollingToTheLast) {
  std::string downs;
  for (int i = 0; i < 120; ++i) downs += "key Down\n";
  EXPECT_FALSE(Show("Bez końca"_mz, downs + "wait 1"));
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(topic_viewer.TopLine, 110);
  EXPECT_EQ(Row(0), "Ciąg 110"_mz);
  EXPECT_EQ(topic_viewer.ThumbOffset, 110);
}

TEST_F(TextViewer, LongLinesAreCutAt53Characters) {
  EXPECT_FALSE(Show("Żelazo"_mz, "key Down\nkey Down\nkey Down\nkey Down\nwait 1"));
  EXPECT_EQ(Row(10), std::string("Ta linia ma ponad pięćdziesiąt trzy znaki, więc okno utnie jej koniec."_mz).substr(0, 53));
}

// Scrolling under the pointer leaves no trace of it on the rows.
TEST_F(TextViewer, ScrollingUnderThePointerLeavesNoTraceOfIt) {
  const auto rows_after = [&](const std::string& at) {
    Restart();
    Show("Trzynaście"_mz, "move " + at + "\nwait 1\nkey Down\nkey Down\nmove 560 140\nwait 1");
    std::vector<int> pixels;
    for (int y = Y + 111; y < Y + 231; ++y)
      for (int x = X + 22; x < X + 22 + 8 * 53; ++x) pixels.push_back(bgi::getpixel(x, y));
    return pixels;
  };
  const std::vector<int> away = rows_after("560 140");
  EXPECT_EQ(rows_after("166 212"), away) << "the pointer over the line numbers";
}

struct FlashCase {
  std::string_view name;
  std::vector<std::string> flashed;  // the first 12 characters of each line flashed
};

TEST_F(TextViewer, WithoutTheFileAnElementsCatalogueLinesFlash) {
  std::filesystem::remove("KOLBEX.PTC");
  const FlashCase cases[] = {
      {"Rad", {"Radon       ", "Rad         "}},
      {"Żelazo"_mz, {std::string("Żelazo      "_mz)}},
      {"Okres 1", {}},
  };
  for (const FlashCase& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    test_support::RecordingHost recorder;
    ASSERT_TRUE(test_support::OpenHeadlessScreen(recorder));
    test_support::RecordTexts(texts_);
    QuickInfo("4", c.name);
    std::vector<std::string> flashed;
    for (const test_support::TextCall& call : texts_)
      if (call.x == 22 && call.y == 405) flashed.push_back(call.text);
    EXPECT_EQ(flashed, c.flashed);
    EXPECT_EQ(recorder.PauseLengths(), std::vector<std::uint32_t>(c.flashed.size(), 99));
    test_support::CloseHeadlessScreen();
  }
}

}  // namespace
}  // namespace reference_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell_state.h"
#include "tests/app/shell_fixture.h"
#include "tests/app/window_stand_ins.h"

namespace {

using Windows = std::vector<std::string>;

// What a run opens before it handles its first key, in this order. WindowsOf checks for these
// entries and strips them, and the exit-key test expects nothing beyond them.
const Windows kStartUp = {"ShowSplash 66,66", "DrawTableScreen", "CheckMouseDriver 143,143",
                          "SetHitOrigin -4,0", "BuildElementList"};

class MainLoop : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LinkFonts();
    // window_calls is a global that outlives a test, so the texts, answers and hook set by an
    // earlier one are dropped here.
    window_calls = WindowCalls{};
  }
  // The windows opened after start-up, by a script that ends with Ctrl+X.
  static Windows WindowsOf(const std::string& script) {
    // Clears just the list: search_text, search_finds and inside must keep what the test has set
    // for this run.
    window_calls.opened.clear();
    const ProgramRun run = Run(script + "\nkey Ctrl+X\n");
    // Run gives -1 when the script runs out first, so 0 shows that the program ended by itself.
    EXPECT_EQ(run.exit_code, 0) << script;
    Windows opened = window_calls.opened;
    EXPECT_TRUE(std::equal(kStartUp.begin(), kStartUp.end(), opened.begin())) << script;
    // Leaves what the script itself opened: after "key c" with a reference file, six entries
    // shrink to {"ShowElementList"}.
    opened.erase(opened.begin(), opened.begin() + static_cast<long>(kStartUp.size()));
    return opened;
  }
};

// One script and the windows it should open with and without KOLBEX.PTC in the folder. An empty
// list means that the key opens nothing.
struct KeyCase {
  const char* script;
  Windows with_file;
  Windows without_file;
};

const Windows kSearchFor(const std::string& text) {
  return {"SearchDialog 121,176 Szukaj", "ShowWaitBox 165,165", "FindTopicText KOLBEX.PTC " + text};
}

TEST_F(MainLoop, KeysOpenTheirWindowsAndTheFileRowsNeedTheReferenceFile) {
  const std::vector<KeyCase> cases = {
      {"key Esc", {"ConfirmExit 154,165"}, {"ConfirmExit 154,165"}},
      {"key a", kSearchFor(""), {}},
      {"key A", kSearchFor(""), {}},
      {"key }", kSearchFor(""), {}},
      {"key Up", kSearchFor(""), {}},  // scan code 72, the code of "H"
      {"key ~", {}, {}},
      {"type ą", {}, {}},
      {"key c", {"ShowElementList"}, {}},
      {"key F9", {"ShowElementList"}, {}},
      {"key d", {"RunMainMenu 99,132"}, {"RunMainMenu 99,132"}},
      {"key F10", {"RunMainMenu 99,132"}, {"RunMainMenu 99,132"}},
      {"key ;", {"ShowHelp 99,99 Pomoc"}, {"ShowHelp 99,99 Pomoc"}},
      {"key F1", {"ShowHelp 99,99 Pomoc"}, {"ShowHelp 99,99 Pomoc"}},
      {"key Backspace", {"ShowHelp 99,99 Pomoc"}, {"ShowHelp 99,99 Pomoc"}},
      {"key Tab", {"ShowInformation 113,99"}, {"ShowInformation 113,99"}},
      {"key Ctrl+G", {"RunTestMenu"}, {"RunTestMenu"}},
      {"key Ctrl+V", {"ShowGlossaryList"}, {}},
      {"key Alt+U", {"ShowGlossaryList"}, {}},
      {"key Ctrl+D", {"ShowDefinitionList"}, {}},
      {"key Ctrl+C", {"ShowSystemInfo 99,99"}, {"ShowSystemInfo 99,99"}},
      {"key Ctrl+A", {"ShowAbout 165,121"}, {"ShowAbout 165,121"}},
      {"key Ctrl+T", {"RunTemperatureConverter 198,99"}, {"RunTemperatureConverter 198,99"}},
      {"key Alt+T", {"RunTemperatureConverter 198,99"}, {"RunTemperatureConverter 198,99"}},
      {"key Ctrl+K", {"RunMolarMass 99,99"}, {"RunMolarMass 99,99"}},
      {"key Enter", {}, {}},
  };
  // The cases without the file must run first: once written, it stays in the test's folder for the
  // runs that follow.
  for (const KeyCase& c : cases) EXPECT_EQ(WindowsOf(c.script), c.without_file) << c.script;
  WriteFile("KOLBEX.PTC", "Wodór\r\n*END\r\n");
  for (const KeyCase& c : cases) EXPECT_EQ(WindowsOf(c.script), c.with_file) << c.script;
}

TEST_F(MainLoop, ExitKeysEndAtOnceWithoutAsking) {
  for (const char* key : {"Ctrl+X", "Ctrl+Q", "Alt+O", "Alt+W"}) {
    window_calls = WindowCalls{};
    // The Esc is there to catch a program that is still running: it would add a ConfirmExit entry,
    // and the list would no longer equal kStartUp.
    const ProgramRun run = Run(std::string("key ") + key + "\nkey Esc\n");
    EXPECT_EQ(run.exit_code, 0) << key;
    EXPECT_EQ(window_calls.opened, kStartUp) << key;
  }
}

TEST_F(MainLoop, TypedSearchOpensTheTopicOnlyWhenFound) {
  WriteFile("KOLBEX.PTC", "Wodór\r\n*END\r\n");
  window_calls.search_text = "WOD";
  EXPECT_EQ(WindowsOf("key w"), kSearchFor("WOD"));
  window_calls.search_text = "WOD";
  window_calls.search_finds = true;
  Windows found = kSearchFor("WOD");
  // The topic window follows the search only when FindTopicText returns true, and gets the same
  // text as its key.
  found.push_back("QuickInfo 0 WOD");
  EXPECT_EQ(WindowsOf("key w"), found);
}

TEST_F(MainLoop, CommandsSeeLastKeyAsTheWindowLeftIt) {
  WriteFile("KOLBEX.PTC", "Wodór\r\n*END\r\n");
  window_calls.inside = [](const std::string& name) {
    // Acts as a window that leaves another key behind. The recorded name also holds position and
    // title, so only its beginning is compared.
    if (name.rfind("ShowHelp", 0) == 0) shell.LastKey = 'C';
  };
  // F1 opens the help; the 'C' left in LastKey is then taken in the same round as if it had been
  // typed, and opens the element list.
  EXPECT_EQ(WindowsOf("key F1"), (Windows{"ShowHelp 99,99 Pomoc", "ShowElementList"}));
}

TEST_F(MainLoop, ClicksOpenTheExitQuestionTheLegendAndTheMenu) {
  struct Case {
    const char* script;
    Windows windows;
  };
  // Several cases sit on either side of an edge: at y = 20 a click at x = 33 asks about leaving,
  // while x = 34 does nothing. No reference file is written, so these windows open without one.
  const std::vector<Case> cases = {
      {"click 0 0", {"ConfirmExit 154,165"}},
      {"click 33 20", {"ConfirmExit 154,165"}},
      {"click 34 20", {}},
      {"rclick 0 0", {"RunMainMenu 99,132"}},
      {"bclick 0 0", {}},
      {"click 159 54", {"QuickInfo 1 Metale"}},
      {"click 357 69", {"QuickInfo 1 Metale"}},
      {"click 200 73", {"QuickInfo 1 Niemetale"}},
      {"click 200 107", {"QuickInfo 1 Metaloidy"}},
      {"click 200 115", {"QuickInfo 1 Gazy"}},
      {"click 200 125", {}},
      {"click 358 115", {}},
      {"rclick 300 300", {"RunMainMenu 99,132"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsOf(c.script), c.windows) << c.script;
}

}  // namespace

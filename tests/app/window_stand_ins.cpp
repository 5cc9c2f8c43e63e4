// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window_stand_ins.h"

#include "app/opening_screens.h"
#include "dialogs/main_menu.h"
#include "dialogs/text_input.h"
#include "help/help_window.h"
#include "help/information.h"
#include "quiz/test_menu.h"
#include "reference/reference_file.h"
#include "reference/text_viewer.h"
#include "reference/topic_lists.h"
#include "table/element_catalogue.h"
#include "table/hit_map.h"
#include "table/table_screen.h"
#include "tools/molar_mass_window.h"
#include "tools/system_info.h"
#include "tools/temperature_converter.h"

namespace {
// Replaces the program's windows with functions that draw nothing and note their name and main
// arguments in window_calls.opened. Each recording one goes through Opened, which adds the entry
// first and then calls the test's inside hook, so the hook already sees its own window in the
// list. The two search functions also return values that the test has set. Tests compare the
// entries as exact strings, so a change of wording here must be made in their lists too.
void Opened(const std::string& name) {
  window_calls.opened.push_back(name);
  window_calls.inside(name);
}
// Starts with a space so that it can follow a name directly: "ShowSplash" + At(66, 66) gives
// "ShowSplash 66,66".
std::string At(int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); }
}  // namespace

void ShowSplash(int x, int y) { Opened("ShowSplash" + At(x, y)); }
void CheckMouseDriver(int x, int y) { Opened("CheckMouseDriver" + At(x, y)); }
void ShowWaitBox(int x, int y) { Opened("ShowWaitBox" + At(x, y)); }
// Simply returns, as if the question had been answered with no, so the program runs on and the
// script needs a further key to end it.
void ConfirmExit(int x, int y, int, int, const ShortText&, const ShortText&, const ShortText&,
                 const ShortText&, ButtonBox&) {
  Opened("ConfirmExit" + At(x, y));
}
void DrawTableScreen(const ShortText&) { Opened("DrawTableScreen"); }
void BuildElementList() { Opened("BuildElementList"); }
void SetHitOrigin(int x, int y) { Opened("SetHitOrigin" + At(x, y)); }
// Leaves no entry, so a call to it does not show up in the lists that tests compare.
void HitTestTable() {}
bool FindTopicText(const ShortText& file_name, const ShortText& text) {
  Opened("FindTopicText " + file_name.String() + " " + text.String());
  // Read after Opened, so a hook that runs inside this call can still change the answer.
  return window_calls.search_finds;
}
// Both arguments are recorded, since they tell the topics apart: a click on the legend gives
// "QuickInfo 1 Metale", a found search "QuickInfo 0 WOD".
void QuickInfo(const ShortText& kind, const ShortText& key) {
  Opened("QuickInfo " + kind.String() + " " + key.String());
}
void ShowElementList() { Opened("ShowElementList"); }
void ShowGlossaryList() { Opened("ShowGlossaryList"); }
void ShowDefinitionList() { Opened("ShowDefinitionList"); }
// Only position and title enter the record; sizes, colours and the other texts can change without
// breaking a test.
ShortText SearchDialog(int, int x, int y, int, int, int, int, const ShortText& title,
                       const ShortText&, const ShortText&) {
  Opened("SearchDialog" + At(x, y) + " " + title.String());
  // Stands for what the user typed. It is empty unless a test sets it, and the caller searches for
  // it even then.
  return ShortText(window_calls.search_text);
}
void RunMainMenu(int x, int y) { Opened("RunMainMenu" + At(x, y)); }
void ShowHelp(int x, int y, const ShortText& title) { Opened("ShowHelp" + At(x, y) + " " + title.String()); }
void ShowInformation(int x, int y) { Opened("ShowInformation" + At(x, y)); }
void ShowAbout(int x, int y) { Opened("ShowAbout" + At(x, y)); }
void RunTestMenu() { Opened("RunTestMenu"); }
// The last two numbers are left out of the entry, so tests check only where the window opens.
void RunTemperatureConverter(int x, int y, int, int) { Opened("RunTemperatureConverter" + At(x, y)); }
void ShowSystemInfo(int x, int y, int, int) { Opened("ShowSystemInfo" + At(x, y)); }
void RunMolarMass(int x, int y, int, int) { Opened("RunMolarMass" + At(x, y)); }

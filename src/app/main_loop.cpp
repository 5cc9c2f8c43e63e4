// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_loop.h"

#include "app/file_exists.h"
#include "app/opening_screens.h"
#include "app/saved_screen.h"
#include "app/shell_state.h"
#include "app/shutdown.h"
#include "dialogs/main_menu.h"
#include "dialogs/text_input.h"
#include "help/help_window.h"
#include "help/information.h"
#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "quiz/test_menu.h"
#include "reference/reference_file.h"
#include "reference/text_viewer.h"
#include "reference/topic_lists.h"
#include "table/element_catalogue.h"
#include "table/hit_map.h"
#include "table/legend.h"
#include "tools/molar_mass_window.h"
#include "tools/system_info.h"
#include "tools/temperature_converter.h"

namespace {

void AskBeforeExit() {
  ConfirmExit(154, 165, 0, 7, "Do widzenia!"_mz, "Czy jesteś pewien?"_mz, "&Tak"_mz, "&Nie"_mz,
              exit_box);
}

// Each test reads MouseState as it is then: a window opened by an earlier
// step polls the mouse itself, so later steps see the state it left.
void MousePass() {
  PollMouse();
  HitTestTable();
  if (LeftButtonIn(0, 33, 0, 20)) {  // the title bar's close box
    HidePointer();
    AskBeforeExit();
    RestoreScreen();
  }
  for (const LegendRow& row : kLegendRows)
    if (LeftButtonIn(159, 357, row.Y1, row.Y2)) QuickInfo("1", row.Topic);
  if (mouse.Buttons == 2) {
    HidePointer();
    RunMainMenu(99, 132);
    RestoreScreen();
  }
}

void TypedSearch() {
  HidePointer();
  const ShortText text = SearchDialog(0, 121, 176, 49, 0, -1, 1, "Szukaj", "Tekst:", "");
  HidePointer();  // the dialog leaves it shown, and the wait box covers it
  shell.WaitBoxOnLoad = false;
  ShowWaitBox(165, 165);
  const bool found = FindTopicText("KOLBEX.PTC", text);
  ShowPointer();
  if (found && !text.Empty()) QuickInfo("0", text);
  RestoreScreen();
}

// Codes 32 to 125 but those of F1, F9 and F10, which open windows.
bool StartsSearch(KeyCode key) {
  return key >= keys::kSpace && key <= 125 && key != keys::kF1 && key != keys::kF9 && key != keys::kF10;
}

// Hides the pointer, runs one window and puts the table back.
template <typename Window>
void OpenWindow(Window window) {
  HidePointer();
  window();
  RestoreScreen();
}

// The rows are tested one after another against LastKey as each window
// leaves it, so a window closed with the mouse after a key that matches a
// later row is followed by that row's command.
void RunKeyCommand(bool has_reference_file) {
  const KeyCode& key = shell.LastKey;
  if (key == keys::kEsc) OpenWindow(AskBeforeExit);
  if (has_reference_file && StartsSearch(key)) TypedSearch();
  if (key == keys::kTab) OpenWindow([] { ShowInformation(113, 99); });
  if (key == keys::kF10) OpenWindow([] { RunMainMenu(99, 132); });
  if (key == keys::kBackspace || key == keys::kF1) OpenWindow([] { ShowHelp(99, 99, "Pomoc"); });
  if (has_reference_file && key == keys::kF9) OpenWindow(ShowElementList);
  if (key == keys::kCtrlG) OpenWindow(RunTestMenu);
  if (has_reference_file && key == keys::kCtrlV) OpenWindow(ShowGlossaryList);
  if (has_reference_file && key == keys::kCtrlD) OpenWindow(ShowDefinitionList);
  if (key == keys::kCtrlC) OpenWindow([] { ShowSystemInfo(99, 99, 0, 7); });
  if (key == keys::kCtrlA) OpenWindow([] { ShowAbout(165, 121); });
  if (key == keys::kCtrlT) OpenWindow([] { RunTemperatureConverter(198, 99, 0, 7); });
  if (key == keys::kCtrlK) OpenWindow([] { RunMolarMass(99, 99, 0, 7); });
}

}  // namespace

void MainLoop() {
  SetHitOrigin(-4, 0);
  const bool has_reference_file = FileExists("KOLBEX.PTC");
  BuildElementList();
  ShowPointer();
  do {
    shell.WaitBoxOnLoad = true;
    do {
      MousePass();
    } while (!platform::KeyPressed());
    shell.LastKey = ReadKeyCode();
    RunKeyCommand(has_reference_file);
  } while (shell.LastKey != keys::kCtrlX && shell.LastKey != keys::kCtrlQ);
  ShutDown();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/main_menu.h"

#include <array>

#include "app/file_exists.h"
#include "app/saved_screen.h"
#include "app/shutdown.h"
#include "help/help_window.h"
#include "help/information.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "quiz/test_menu.h"
#include "reference/reference_file.h"
#include "reference/topic_lists.h"
#include "tools/temperature_converter.h"
#include "ui/panels.h"
#include "ui/primitives.h"
#include "ui/text.h"

namespace {

// The shortcuts are text: inside the menu only the list's keys act.
constexpr std::array<std::string_view, 9> kItems = {
    "&About...        Ctrl+A",
    "&Temperatura...  Ctrl+T",
    "Pie&rwiastki...  Ctrl+P",
    "&Słowniczek...   Ctrl+V"_mz,
    "&Definicje...    Ctrl+D",
    "T&esty...        Ctrl+G",
    "&Informacja...   Ctrl+I",
    "Pomo&c           F1",
    "&Wyjście         Ctrl+X"_mz,
};

// Fills main_menu as well as drawing the panel: the colours, place and labels must be set before
// the list is handed to ChooseOfNine.
void DrawMenu(int x, int y) {
  Canvas& canvas = main_menu.Window;
  SetConfinedPanel(canvas, x, y, 249, 160, 4);
  DrawRaisedPanel(canvas);
  Bar(x + 5, y + 4, x + 29, y + 156, 8);
  SetTextStyleColour(0, bgi::kVertical, 2, 7);
  DrawText(x + 26, y + 46, "ALEMBO");
  SetListColours(main_menu, 14, 15, 7);
  SetListPlace(main_menu, 263, y - 54, x + 29, y + 4, 22);
  // Counting upwards matters: SetListItem makes the number it is given the item count, so the last
  // call leaves it at nine.
  for (std::size_t i = 0; i < kItems.size(); ++i) SetListItem(main_menu, static_cast<int>(i) + 1, kItems[i]);
}

// Runs a window the menu opens and puts the table back after it.
template <typename Window>
void OpenAndRestore(Window window) {
  window();
  RestoreScreen();
}

}  // namespace

// Each pass draws the menu afresh and waits for one choice. Opening a window ends the menu as
// well; only the cases that break come round again.
void RunMainMenu(int x, int y) {
  // Checked once per call, so a file that appears or vanishes while the menu is open goes
  // unnoticed.
  const bool has_reference_file = FileExists(kReferenceFile);
  for (;;) {
    DrawMenu(x, y);
    const std::uint8_t chosen = ChooseOfNine(main_menu);
    switch (chosen) {
      case kListCancelled:
      case kListLeft:
        return;
      case 1:
        return OpenAndRestore([] { ShowAbout(99, 99); });
      case 2:
        return OpenAndRestore([] { RunTemperatureConverter(99, 99, 0, 7); });
      case 3:
      case 4:
      case 5:
        // This break leaves the switch, not the loop: without the file, items 3 to 5 just bring
        // the menu back.
        if (!has_reference_file) break;
        if (chosen == 3) return OpenAndRestore(ShowElementList);
        if (chosen == 4) return OpenAndRestore(ShowGlossaryList);
        return OpenAndRestore(ShowDefinitionList);
      case 6:
        return OpenAndRestore(RunTestMenu);
      case 7:
        // Items 7 and 8 do not go through OpenAndRestore, so putting the screen back after them is
        // left to the caller, while items 1 to 6 do it here.
        ShowInformation(x, y - 33);
        return;
      case 8:
        ShowHelp(99, 99, "Pomoc");
        return;
      case 9:
        // No return follows, so the case relies on ShutDown not coming back; otherwise control
        // would run into default and show the menu again.
        ShutDown();
      default:
        break;  // F1, Backspace, Right, or a list without the reference file: the menu again
    }
  }
}

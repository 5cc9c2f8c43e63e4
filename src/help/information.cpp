// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/information.h"

#include <array>

#include "app/shell_state.h"
#include "app/shutdown.h"
#include "dialogs/random_numbers.h"
#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/primitives.h"
#include "ui/text.h"
#include "ui/text_effects.h"

namespace {

// Draws two windows that animate while they wait for input. Each loop pass draws one animation
// step with its delay, looks at the mouse, then takes a key only if one is ready, so the delay
// also sets how soon input is answered. A closing click or key breaks the loop, and the window's
// button is drawn once more on the way out.
constexpr std::string_view kInformationTitle = "Alembo v2.3";
constexpr int kSweepSteps = 11;  // ten lit letters, then one step with none
constexpr std::array<int, 4> kSweepColours = {14, 15, 12, 10};

// The window's lines, at their places; the last two groups say what the
// program is, naming no person and no school.
struct Line {
  int x, y;
  std::string_view text;
};

constexpr std::array<Line, 10> kInformationLines = {{
    {44, 66, "Układ okresowy pierwiastków"_mz},
    {44, 99, "Program do nauki chemii"},
    {68, 114, "dla uczniów i nauczycieli"_mz},
    {22, 144, "Jest to kontynuacja starszej wersji"},
    {22, 155, "programu \"Alembo\", która jest pracą"_mz},
    {22, 166, "dyplomową."_mz},
    {22, 188, "Wersja 2.3 dla systemu Linux,"},
    {99, 199, "wydana w roku 2026."},
    {22, 211, "Program jest bezpłatny i służy"_mz},
    {55, 222, "do nauki w szkołach."_mz},
}};

constexpr std::string_view kAboutNotice = "Wersja 2.3, rok 2026";
constexpr std::string_view kAboutAuthor = "Nauka chemii dla szkół"_mz;

// The title's character positions (0-based) lit in the steps 1 to 10.
int LitPosition(int k) { return k <= 6 ? k - 1 : k; }

// Key codes arrive upper-cased, so 'Z' also answers a typed "z".
bool InformationKeyCloses(KeyCode key) {
  if (key == keys::kCtrlX || key == keys::kCtrlQ) ShutDown();
  return key == keys::kEsc || key == keys::kSpace || key == keys::kEnter || key == 'Z';
}

void DrawOrbit(int cx, int cy, int i, int ring_colour, int cross_colour) {
  bgi::setcolor(ring_colour);
  bgi::ellipse(cx, cy, 0, 360, 16, i);
  bgi::setcolor(cross_colour);
  bgi::ellipse(cx, cy, 0, 360, i, 16);
}

// One step of the about box's orbit, drawn (or erased in light grey) with
// the black ring over it, so that erasing never eats into the ring.
void DrawOrbitStep(int cx, int cy, int i, int ring_colour, int cross_colour) {
  // The ellipses touch the circle at its four extremes, 16 pixels from the centre, so this square
  // holds everything drawn.
  DrawUnderShownPointer(cx - 16, cy - 16, cx + 16, cy + 16, [&] {
    DrawOrbit(cx, cy, i, ring_colour, cross_colour);
    bgi::setcolor(0);
    bgi::circle(cx, cy, 16);
  });
}

}  // namespace

void HighlightTitleLetter(int x, int y, int k, int colour, const ShortText& title) {
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 4);
  DrawOverText(x, y, title, [&] {
    bgi::setcolor(1);
    DrawText(x, y, title);
    if (k >= 1 && k < kSweepSteps) {
      // The letter is lit where the whole title draws it: the title up to it
      // in the colour, then all before it in blue again.
      const std::size_t at = static_cast<std::size_t>(LitPosition(k));
      bgi::setcolor(colour);
      // Step 7 draws "Alembo v" in the colour, then "Alembo " in blue, which leaves only the "v"
      // lit.
      DrawText(x, y, title.View().substr(0, at + 1));
      bgi::setcolor(1);
      DrawText(x, y, title.View().substr(0, at));
    }
  });
  platform::Delay(111);
}

void ShowInformation(int x, int y) {
  Canvas& canvas = main_canvas;
  SetConfinedPanel(canvas, x, y, 399, 255, 0);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, "Informacja");
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 4);
  DrawShadowText(x + 44, y + 24, 1, kInformationTitle);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  for (const Line& line : kInformationLines) DrawText(x + line.x, y + line.y, line.text);
  DrawButton(x + 299, y + 44, 88, 0, 0, 1, 0, "&Zamknij");
  ShowPointer();
  int k = 0;
  int colour = kSweepColours[0];
  for (;;) {
    // Step 11 has been shown when this holds; the reset comes before the increment, so the next
    // step is 1. The new colour can be the same again.
    if (k > 10) {
      k = 0;
      colour = kSweepColours[static_cast<std::size_t>(RandomBelow(4))];
    }
    ++k;
    HighlightTitleLetter(x + 44, y + 24, k, colour, kInformationTitle);
    // LeftButtonIn tests the stored state, so the poll has to come first.
    PollMouse();
    // mouse.X is the left edge of the pointer image and the fingertip lies 4 to 5 pixels further
    // right; the area starts 6 pixels left of the button.
    if (LeftButtonIn(x + 293, x + 383, y + 44, y + 69)) break;
    if (LeftButtonIn(x + 363, x + 399, y, y + 22)) {
      DrawCloseBox(canvas, 1);
      break;
    }
    if (!platform::KeyPressed()) continue;
    // Set for each key read, closing or not; a click leaves the earlier value.
    shell.LastKey = ReadKeyCode();
    if (InformationKeyCloses(shell.LastKey)) break;
  }
  DrawButton(x + 299, y + 44, 88, 0, 0, 1, 1, "&Zamknij");
}

void ShowAbout(int x, int y) {
  Canvas canvas;
  SetPanel(canvas, x, y, 296, 179, 0);
  // For a width of 296 the pointer's left edge may go from x + 9 to x + 274, which keeps its 16
  // pixels inside the panel.
  ConfineMouse(x, y, 296, 178);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, "Autor");
  DrawEtchedLine(x + 5, y + 131, 285);
  DrawButton(x + 111, y + 139, 55, 0, 0, 1, 0, "&OK");
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 4);
  DrawShadowText(x + 8, y + 33, 1, "Alembo v2.3");
  SetTextStyle(0, bgi::kHorizontal, 1);
  TypeText(x + 73, y + 83, 0, kAboutNotice);
  TypeText(x + 66, y + 96, 0, kAboutAuthor.substr(0, 26));
  ShowPointer();
  const int cx = x + 39, cy = y + 99;
  // i runs from 0 to 15; at 16 both ellipses would coincide with the circle.
  for (int i = 0;; i = i == 15 ? 0 : i + 1) {
    DrawOrbitStep(cx, cy, i, 1, 4);
    platform::Delay(11);
    // Erased before input is tested, so each way out finds only the black circle left.
    DrawOrbitStep(cx, cy, i, 7, 7);
    if (mouse.MousePresent) {
      PollMouse();
      if (LeftButtonIn(x + 105, x + 163, y + 139, y + 163)) break;
      if (LeftButtonIn(x + 261, x + 296, y + 9, y + 22)) {
        DrawCloseBox(canvas, 1);
        break;
      }
    }
    if (!platform::KeyPressed()) continue;
    const KeyCode key = ReadKeyCode();
    if (key == keys::kCtrlQ || key == keys::kCtrlX) ShutDown();
    if (key == keys::kEnter || key == keys::kSpace || key == 'O' || key == keys::kEsc) {
      DrawUnderShownPointer(cx - 17, cy - 17, cx + 17, cy + 17, [&] { Disc(cx, cy, 17, 7); });
      break;
    }
  }
  DrawButton(x + 111, y + 139, 55, 0, 0, 1, 1, "&OK");
  FillPanel(canvas, 7);
}

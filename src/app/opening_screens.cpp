// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opening_screens.h"

#include <string_view>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "ui/beads.h"
#include "ui/canvas.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/pictures.h"
#include "ui/please_wait.h"
#include "ui/text.h"

namespace {

// Draws the opening picture, the missing-mouse warning, the please-wait box and the question asked
// before leaving. The public functions place their parts by offsets from the x and y they are
// given. Colour and text style are shared graphics state, so each setting holds for the drawing
// that follows until it is changed. CheckMouseDriver and ConfirmExit can end the program through
// ShutDown, which does not return.
ShortText FirstCharacters(const ShortText& text, std::size_t n) {
  ShortText first = text;
  first.Truncate(n);
  return first;
}

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
  bgi::setcolor(colour);
  bgi::line(x1, y1, x2, y2);
}

}  // namespace

// H2O: the bond as a shaded rod, the red oxygen between two blue hydrogens,
// and their letters.
void DrawWaterMolecule(int x, int y) {
  const WaterMolecule& m = kWaterMolecule;
  // The rod runs from x + 77 to x + 211, the centres of the two hydrogens, so it has to be drawn
  // before the discs, which then cover its ends.
  for (const BondRow& row : m.bond) DrawLine(x + m.bond_x1, y + row.y, x + m.bond_x2, y + row.y, row.colour);
  for (const MoleculeAtom& a : m.atoms) DrawShadedDisc(x + a.x, y + a.y, a.radius, a.dark, a.light, a.highlight, a.rise);
  SetTextStyleColour(1, bgi::kHorizontal, 4, 0);
  // A second pass puts the letters on top of the finished discs. The view is given length 1
  // because a single char has no terminating zero.
  for (const MoleculeAtom& a : m.atoms) DrawText(x + a.letter_x, y + a.letter_y, std::string_view(&a.letter, 1));
}

void ShowSplash(int x, int y) {
  bgi::cleardevice();
  bgi::setbkcolor(0);
  bgi::setfillstyle(bgi::kInterleaveFill, 7);
  bgi::bar(x - 6, y - 6, x + 505, y + 318);
  Canvas splash;
  SetPanel(splash, x, y, 499, 311, 12);
  DrawRaisedPanel(splash);
  SetInnerPanel(splash, x + 11, y + 11, 477, 288);
  DrawSunkenPanel(splash);
  SetTextStyle(1, bgi::kHorizontal, 3);
  DrawShadowText(x + 240, y + 257, 4, "(C) 2026 Alembo");
  SetTextStyle(0, bgi::kHorizontal, 1);
  DrawShadowText(x + 268, y + 201, 15, "Program:");
  DrawShadowText(x + 268, y + 218, 15, "Alembo - nauka chemii");
  DrawWaterMolecule(x, y);
  // Twenty copies, each a pixel right of and above the one before, give
  // the word its extruded look.
  SetTextStyle(1, bgi::kHorizontal, 10);
  for (int i = 0; i <= 19; ++i) DrawShadowText(x + 16 + i, y + 22 - i, 1, "Alembo");
  platform::Delay(999);
}

void CheckMouseDriver(int x, int y) {
  ResetMouse();
  if (mouse.MousePresent) return;
  Canvas& window = message_box.Window;
  SetPanel(window, x, y, 266, 122, 0);
  OpenPanel(window);
  DrawCaptionWithClose(window, 4, 15, "Uwaga !");
  DrawInfoSign(x + 44, y + 44);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 77, y + 49, "Brak sterownika");
  DrawText(x + 77, y + 61, "do myszy !!!!");
  WaitOneButton(message_box, x, y, x + 99, y + 84, 5, "&Enter");
  // ShutDown does not return, so a caller that gets control back from this function has a mouse.
  ShutDown();
}

void ShowWaitBox(int x, int y) {
  Canvas wait;
  ShowPleaseWait(wait, x, y, 299, 0, "Prosze", "czekac...");
  // The stroked font has no Polish letters: the tail of the last "e" and
  // the accent of the last "c" are drawn by hand.
  DrawShadowText(x + 212, y + 27, 1, "`");
  DrawShadowText(x + 234, y + 12, 1, ",");
}

void ConfirmExit(int x, int y, int frame_colour, int fill_colour, const ShortText& caption,
                 const ShortText& question, const ShortText& yes_label, const ShortText& no_label,
                 ButtonBox& box) {
  Canvas& window = box.Window;
  SetConfinedPanel(window, x, y, 277, 116, frame_colour);
  OpenPanel(window);
  DrawCaptionWithClose(window, 8, 15, FirstCharacters(caption, 26));
  DrawInfoSign(x + 39, y + 46);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  // The cut keeps the text inside the panel: at 8 pixels a character, 22 characters from x + 77
  // end at x + 253, and the panel is 277 wide.
  DrawText(x + 77, y + 53, FirstCharacters(question, 22));
  const std::uint8_t choice = ChooseTwoButtons(box, x + 241, y - 7, x + 77, y + 77, x + 166, y + 77, 3,
                                               yes_label, no_label);
  // Choice 1 goes no further than this line, so the redrawing below serves only the answers that
  // keep the program running.
  if (choice == 1) ShutDown();
  if (choice == 2 || choice == kBoxCancelled) DrawCloseBox(window, 1);
  FillPanel(window, fill_colour);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/molar_mass_window.h"

#include <algorithm>
#include <string>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/text.h"

namespace {

// At (99, 99) the window stays inside the screen that the main loop puts
// back after it (499 x 255).
constexpr int w = 470;
constexpr int h = 254;
constexpr std::size_t kLongestFormula = 30;
constexpr int kShownRows = 8;
constexpr int kRowHeight = 10;
constexpr int kBarLength = 104;
constexpr int kMessageChars = 52;  // as many as the result area holds

struct Button {
  int x, width, bead;
  std::string_view label;
};
constexpr int kButtonY = 44;
constexpr Button kCompute = {290, 76, 1, "&Oblicz"};
constexpr Button kClose = {374, 84, 0, "&Zamknij"};

// The white result area inside its well.
constexpr int kAreaX = 18, kAreaY = 86, kAreaRight = 452, kAreaBottom = 230;

// The table's columns: the symbol from its left edge, the numbers up to
// their right ones.
constexpr int kSymbolX = 26, kAtomsRight = 180, kMassRight = 300, kPercentRight = 400;
constexpr int kHeaderY = 128;
// Eight rows of 10 pixels end at 144 + 80 = 224, above the area's bottom at 230. More or taller
// rows need a larger area.
constexpr int kFirstRowY = 144;

// Extended keys' scan codes.
constexpr KeyCode kAltO = 24;
// Scan codes overlap character codes: 44 is also a comma. They may be compared only after the 0
// that announces an extended key.
constexpr KeyCode kAltZ = 44;
// A character code, unlike the two above, so KeyCloses tests it directly.
constexpr KeyCode kCtrlZ = 26;

void DrawButtonAt(int x, int y, const Button& button, int press) {
  DrawButton(x + button.x, y + kButtonY, button.width, 0, 0, button.bead, press, button.label);
}

bool Clicked(int x, int y, const Button& button) {
  return LeftButtonIn(x + button.x, x + button.x + button.width, y + kButtonY, y + kButtonY + 24);
}

// Counts 8 pixels to a character, which holds for text of size 1 only: "Masa [u]" ending at 300
// starts at 300 - 64 = 236.
void DrawRight(int right, int y, const ShortText& text) { DrawText(right - 8 * static_cast<int>(text.Size()), y, text); }

// Gives 0 before the first computation and after a refused formula, so nothing scrolls in either
// state.
int RowCount() {
  const auto* mass = molar_mass.Result ? std::get_if<FormulaMass>(&*molar_mass.Result) : nullptr;
  return mass ? static_cast<int>(mass->Elements.size()) : 0;
}

bool Scrolls() { return RowCount() > kShownRows; }

// The thumb travels 104 - 54 = 50 pixels. With 12 rows there are 4 steps, so TopRow 2 gives 2 * 50
// / 4 = 25 and TopRow 4 gives 50. The lower bound of 1 prevents a division by zero when exactly
// eight rows are present.
int ThumbOffset() { return molar_mass.TopRow * (kBarLength - 54) / std::max(RowCount() - kShownRows, 1); }

void DrawRows(int x, int y, const FormulaMass& mass) {
  // Scroll calls this without clearing the whole area, so the old rows are erased here. The strip
  // ends at x + 418, short of the scroll bar at x + 426.
  FillBox(x + kAreaX, y + kFirstRowY - 2, 400, kShownRows * kRowHeight + 2, 15);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  const int last = std::min(molar_mass.TopRow + kShownRows, RowCount());
  for (int i = molar_mass.TopRow; i < last; ++i) {
    const FormulaElement& element = mass.Elements[static_cast<std::size_t>(i)];
    const int row_y = y + kFirstRowY + kRowHeight * (i - molar_mass.TopRow);
    DrawText(x + kSymbolX, row_y, element.Symbol);
    DrawRight(x + kAtomsRight, row_y, ShortText(std::to_string(element.Atoms)));
    DrawRight(x + kMassRight, row_y, DecimalText(element.Mass, 2));
    // Dividing by 10.0 keeps the tenth: 453 becomes 45,3.
    DrawRight(x + kPercentRight, row_y, DecimalText(element.PercentTenths / 10.0, 1));
  }
}

void DrawMass(int x, int y, const FormulaMass& mass) {
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  // Shows the copy taken by Compute, since the field may have been edited after the result was
  // worked out.
  DrawText(x + 26, y + 92, molar_mass.Computed);
  ShortText total("M = ");
  total.Append(DecimalText(mass.MolarMass, 2));
  total.Append(" g/mol");
  SetTextStyleColour(0, bgi::kHorizontal, 2, 1);
  DrawText(x + 26, y + 104, total);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  if (mass.FromMassNumbers) DrawRight(x + kAreaRight - 8, y + 92, "(z liczb masowych)");
  DrawText(x + kSymbolX, y + kHeaderY, "Symbol");
  DrawRight(x + kAtomsRight, y + kHeaderY, "Atomy");
  DrawRight(x + kMassRight, y + kHeaderY, "Masa [u]");
  DrawRight(x + kPercentRight, y + kHeaderY, "% masy");
  DrawEtchedLine(x + 22, y + kHeaderY + 11, 396);
  DrawRows(x, y, mass);
}

// The message in red, and a red mark under its place in the field.
void DrawError(int x, int y, const FormulaError& error) {
  ShortText message = error.Message;
  message.Truncate(kMessageChars);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 4);
  DrawText(x + 26, y + 92, message);
  // Position counts bytes and each takes 8 pixels, so position 5 puts the mark at x + 66.
  FillBox(x + 26 + 8 * static_cast<int>(error.Position), y + 64, 7, 2, 4);
}

// Needs a stored Result, because it dereferences the optional unchecked; Compute sets it just
// before the call.
void DrawResult(int x, int y) {
  // The region starts at y + 50, above the white area, because DrawError also marks the formula
  // field at y + 64.
  DrawUnderShownPointer(x + kAreaX, y + 50, x + kAreaRight, y + kAreaBottom, [&] {
    FillBox(x + kAreaX, y + kAreaY, kAreaRight - kAreaX, kAreaBottom - kAreaY, 15);
    if (const auto* mass = std::get_if<FormulaMass>(&*molar_mass.Result)) DrawMass(x, y, *mass);
    if (const auto* error = std::get_if<FormulaError>(&*molar_mass.Result)) DrawError(x, y, *error);
  });
  // The thumb offset is 0 because Compute has just gone back to the first row.
  if (Scrolls()) DrawScrollBar(molar_mass.Bar, 0, 1, 0, 0, 0);
}

void Compute(int x, int y) {
  molar_mass.Computed = molar_mass.Editor.Text;
  molar_mass.Result = ParseFormula(molar_mass.Computed);
  // A shorter result could otherwise begin beyond its last row.
  molar_mass.TopRow = 0;
  // Drawn before the result, so that an error mark is painted after the field it lies on.
  DrawLine(molar_mass.Editor);
  DrawResult(x, y);
}

// One row up (step -1) or down (1), the arrow pressed when clicked.
void Scroll(int x, int y, int step, bool clicked) {
  // This also protects the std::get below: more than eight rows can only come from a FormulaMass,
  // never from an error or an empty Result.
  if (!Scrolls()) return;
  // With 12 rows TopRow stays within 0 to 4, so the last page is always full.
  molar_mass.TopRow = std::clamp(molar_mass.TopRow + step, 0, RowCount() - kShownRows);
  DrawScrollBar(molar_mass.Bar, ThumbOffset(), 1, clicked && step < 0, clicked && step > 0, 0);
  const FormulaMass& mass = std::get<FormulaMass>(*molar_mass.Result);
  DrawUnderShownPointer(x + kAreaX, y + kFirstRowY - 2, x + kAreaX + 400, y + kAreaBottom,
                        [&] { DrawRows(x, y, mass); });
}

// One pass of the mouse: true when it closes the window.
bool MouseCloses(int x, int y) {
  PollMouse();
  if (LeftButtonIn(x + w - 36, x + w, y + 9, y + 22)) {
    DrawCloseBox(molar_mass.Bar.Window, 1);
    return true;
  }
  if (Clicked(x, y, kClose)) return true;
  // The earlier state is kept before it is overwritten. Compute therefore runs once per press, and
  // a button pressed elsewhere and dragged onto "Oblicz" does not start it.
  const bool held = molar_mass.ButtonHeld;
  molar_mass.ButtonHeld = mouse.Buttons != 0;
  if (Clicked(x, y, kCompute) && !held) {
    DrawButtonAt(x, y, kCompute, 1);
    Compute(x, y);
  }
  const ScrollBar& bar = molar_mass.Bar;
  // The arrows ignore ButtonHeld, so holding one scrolls a row on each pass of the loop. These
  // areas are tested even when no bar is drawn; Scroll then returns at once.
  if (LeftButtonIn(bar.BarX, bar.BarX + 21, bar.BarY, bar.BarY + 18)) Scroll(x, y, -1, true);
  if (LeftButtonIn(bar.BarX, bar.BarX + 21, bar.BarY + bar.Length - 18, bar.BarY + bar.Length))
    Scroll(x, y, 1, true);
  return false;
}

// An extended key, from its scan code: true when it closes the window.
bool ExtendedKeyCloses(int x, int y, KeyCode scan_code) {
  switch (scan_code) {
    case keys::kUp:
    case keys::kDown:
      Scroll(x, y, scan_code == keys::kUp ? -1 : 1, false);
      return false;
    case kAltO:
      Compute(x, y);
      return false;
    case kAltZ:
      return true;
    default:
      return false;
  }
}

// One key as typed: true when it closes the window. Letters go into the
// field as they are, so the buttons' letters are typed with Ctrl or Alt.
bool KeyCloses(int x, int y) {
  const KeyCode key = platform::ReadKey();
  switch (key) {
    case 0:
      // An extended key arrives as 0 followed by its scan code. Both must be read here, or the
      // second would be taken as typed text: the up arrow's 72 is the letter H.
      return ExtendedKeyCloses(x, y, platform::ReadKey());
    case keys::kEsc:
    case kCtrlZ:
      return true;
    case keys::kEnter:
    case keys::kCtrlO:
      Compute(x, y);
      return false;
    case keys::kCtrlX:
    case keys::kCtrlQ:
      ShutDown();
    case keys::kBackspace:
      EditLine(molar_mass.Editor, key);
      return false;
    default:
      // Leaves out control characters, including 127, which lies above the space.
      if (key >= keys::kSpace && key != 127) EditLine(molar_mass.Editor, key);
      return false;
  }
}

void DrawWindow(int x, int y) {
  Canvas& canvas = molar_mass.Bar.Window;
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, "Masa molowa");
  SetInnerPanel(canvas, x + 14, y + 39, 266, 34);
  DrawSunkenPanel(canvas);
  DrawFrameLabel(canvas, "Wzór:"_mz);
  DrawWell(x + 18, y + 46, 258, 23, 0, 0, 0, 0, 15);
  DrawButtonAt(x, y, kCompute, 0);
  DrawButtonAt(x, y, kClose, 0);
  // The well reaches 4 pixels beyond the white area on each side, so clearing the area leaves its
  // edge alone.
  DrawWell(x + kAreaX - 4, y + kAreaY - 4, kAreaRight - kAreaX + 8, kAreaBottom - kAreaY + 8, 0, 0, 0, 0, 15);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 14, y + 240, "Masy atomowe: IUPAC 2021 (standardowe masy atomowe)");
  DrawLine(molar_mass.Editor);
}

}  // namespace

void RunMolarMass(int x, int y, int frame_colour, int fill_colour) {
  // The state is global, so the previous run's result, scroll position and button state are
  // dropped first.
  molar_mass = MolarMassWindow{};
  molar_mass.Editor = StartLine("", kLongestFormula, {x + 22, y + 50, 250, 15, x + 26, y + 55, y + 52, 11, 15, 0});
  Canvas& canvas = molar_mass.Bar.Window;
  // The canvas gets its position and size before DrawWindow, which opens the panel from it.
  SetConfinedPanel(canvas, x, y, w, h, frame_colour);
  SetScrollBar(molar_mass.Bar, x + 426, y + 124, kBarLength);
  DrawWindow(x, y);
  ShowPointer();
  // The loop never waits for a key: KeyPressed is asked before anything is read, so the caret and
  // the mouse are served on every pass.
  for (;;) {
    BlinkCaret(molar_mass.Editor);
    if (mouse.MousePresent && MouseCloses(x, y)) break;
    if (platform::KeyPressed() && KeyCloses(x, y)) break;
  }
  // Every way of closing ends here, so "Zamknij" is drawn pressed after Esc or the close box too.
  DrawButtonAt(x, y, kClose, 1);
  FillPanel(canvas, fill_colour);
}

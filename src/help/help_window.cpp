// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_window.h"

#include <array>
#include <span>
#include <string_view>

#include "app/shell_state.h"
#include "app/shutdown.h"
#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "table/table_cells.h"
#include "table/table_screen.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/hot_key_label.h"
#include "ui/panels.h"
#include "ui/primitives.h"
#include "ui/text.h"

namespace {

// Shows a window of five help pages behind tabs until the user closes it. ShowHelp draws the frame
// and the first page, then alternates a mouse pass and a key pass; either may switch the page
// through ShowHelpPage, and returns true to close. The kTabs table ties each tab's place, label,
// title and page function together, so drawing, clicks and hot keys read the same entries. Page
// functions place their texts from an origin that ShowHelpPage derives from the window's corner.
constexpr int kWidth = 499;
constexpr int kHeight = 246;
constexpr int kTabTop = 59;    // below the window's top
constexpr int kTabBottom = 79;  // the lowest row a click on a tab counts in
constexpr std::string_view kCloseLabel = "&Zamknij";

// A text of a page in font 0 at its place relative to the page origin.
struct PageText {
  int x, y, colour;
  std::string_view text;
};

// Sets the style for every text, because the colour is part of it; font 0 is still set when it
// returns, so a page that wants another font must choose it afterwards.
void DrawPageTexts(int px, int py, std::span<const PageText> texts) {
  for (const PageText& text : texts) {
    SetTextStyleColour(0, bgi::kHorizontal, 1, text.colour);
    DrawText(px + text.x, py + text.y, text.text);
  }
}

// Leaves the drawing colour black for whatever is drawn next.
void BlackLine(int x1, int y1, int x2, int y2) {
  bgi::setcolor(0);
  bgi::line(x1, y1, x2, y2);
}

constexpr std::array<PageText, 9> kTableTexts = {{
    {158, 121, 0, "Liczba atomowa"},
    {158, 185, 0, "Masa atomowa"},
    {22, 149, 0, "Symbol"},
    {22, 159, 0, "pierwiastka"},
    {299, 117, 0, "Kliknięcie na"_mz},
    {299, 129, 0, "odpowiednim symbolu"},
    {299, 141, 0, "spowoduje otrzymanie"},
    {299, 153, 0, "informacji na temat"},
    {299, 165, 0, "danego pierwiastka."},
}};

// A sample cell of cerium with lines to the names of its parts.
void DrawTablePage(int px, int py) {
  DrawElementCell(table_screen, px + 122, py + 132, 0, 3, "58", "Ce", "140,1");
  // Each outer name is joined by two strokes that meet at a shared point: (133, 132) to (144,
  // 126), then on to (155, 126), 3 pixels short of the text at 158. Moving the cell or a text
  // means moving these ends too.
  BlackLine(px + 133, py + 132, px + 144, py + 126);
  BlackLine(px + 144, py + 126, px + 155, py + 126);
  BlackLine(px + 133, py + 177, px + 144, py + 188);
  BlackLine(px + 144, py + 188, px + 155, py + 188);
  BlackLine(px + 105, py + 155, px + 122, py + 155);
  DrawPageTexts(px, py, kTableTexts);
}

// Nine rows 10 pixels apart: at 11 the ninth would stand on the well's
// lower edge.
constexpr std::array<PageText, 18> kKeyTexts = {{
    {27, 113, 4, "Ctrl+A"}, {83, 113, 0, "-Informacja o autorze."},
    {27, 123, 4, "Ctrl+V"}, {83, 123, 0, "-Słownik chemiczny."_mz},
    {27, 133, 4, "Ctrl+D"}, {83, 133, 0, "-Prawa i definicje."},
    {27, 143, 4, "Ctrl+T"}, {83, 143, 0, "-Przeliczanie temperatur."},
    {27, 153, 4, "Ctrl+X"}, {83, 153, 0, "-Wyjście z programu."_mz},
    {27, 163, 4, "Ctrl+G"}, {83, 163, 0, "-Testy z chemii."},
    {61, 173, 4, "F9"},     {83, 173, 0, "-Alfabetyczny spis pierwiastków."_mz},
    {53, 183, 4, "F10"},    {83, 183, 0, "-Menu główne."_mz},
    {27, 193, 4, "Ctrl+K"}, {83, 193, 0, "-Masa molowa związku."_mz},
}};

void DrawKeysPage(int px, int py) { DrawPageTexts(px, py, kKeyTexts); }

constexpr std::array<PageText, 2> kTemperatureTexts = {{
    {33, 116, 0, "Jest to funkcja umożliwiająca przeliczanie"_mz},
    {33, 126, 0, "temperatur między:"_mz},
}};

// The three scales, each a letter in its colour with its name beside it.
struct Scale {
  int y, colour;
  std::string_view letter, name;
};

constexpr std::array<Scale, 3> kScales = {{
    {135, 4, "C", "- Celsjusza"},
    {157, 1, "K", "- Kelvina"},
    {179, 2, "F", "- Fahrenheita"},
}};

void DrawTemperaturePage(int px, int py) {
  DrawPageTexts(px, py, kTemperatureTexts);
  // Chosen after the page texts, which set font 0 for themselves.
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 1);
  for (const Scale& scale : kScales) {
    DrawShadowText(px + 88, py + scale.y, scale.colour, scale.letter);
    // Back to black, since the letter before was drawn in its scale's own colour.
    bgi::setcolor(0);
    DrawText(px + 111, py + scale.y, scale.name);
  }
}

constexpr std::array<PageText, 12> kQuizTexts = {{
    {33, 111, 4, "Symbole"},
    {49, 135, 4, "Nazwy"},
    {33, 159, 4, "Polskie"},
    {41, 183, 4, "Łacina"_mz},
    {99, 111, 0, "- Pokazuje symbole, a gracz ma za zadanie"},
    {115, 121, 0, "podać prawidłową nazwę."_mz},
    {99, 135, 0, "- Pokazuje nazwy, a gracz ma za zadanie"},
    {115, 145, 0, "podać prawidłowy symbol chemiczny."_mz},
    {99, 159, 0, "- Program podaje polską nazwę pierwiastka, a"_mz},
    {115, 169, 0, "gracz musi wpisać symbol."_mz},
    {99, 183, 0, "- Program podaje łacińską nazwę pierwiastka, a"_mz},
    {115, 193, 0, "gracz musi wpisać symbol."_mz},
}};

void DrawQuizPage(int px, int py) { DrawPageTexts(px, py, kQuizTexts); }

constexpr std::array<PageText, 3> kOtherTexts = {{
    {33, 116, 0, "Program posiada również słownik podstawowych pojęć"_mz},
    {33, 129, 0, "chemicznych, podstawowe definicje oraz"},
    {33, 142, 0, "alfabetyczny spis pierwiastków."_mz},
}};

void DrawOtherPage(int px, int py) { DrawPageTexts(px, py, kOtherTexts); }

// One tab and its page: the label carries the "&" before the hot letter, the title is the plain
// heading, and draw_page fills in what stands below that heading.
struct HelpTab {
  int left;  // from the window's left edge
  int chars;  // the tab is 8 pixels a character wide
  std::string_view label, title;
  void (*draw_page)(int px, int py);
};

// Each tab starts 2 pixels after the one before ends: the first runs from 12 to 12 + 8 * 10 = 92
// and the second starts at 94. A change to one width therefore shifts the left edges of all tabs
// after it.
constexpr std::array<HelpTab, 5> kTabs = {{
    {12, 10, "&Tablica", "Tablica", DrawTablePage},
    {94, 16, "&Klawiszologia", "Klawiszologia", DrawKeysPage},
    {224, 14, "T&emperatura", "Temperatura", DrawTemperaturePage},
    {338, 7, "Te&st", "Testy", DrawQuizPage},
    {396, 7, "&Inne", "Inne", DrawOtherPage},
}};

// Draws the outline of a tab 8n wide without its label. An inactive tab stays open at the bottom,
// where the line from DrawHelpTabs closes it.
void DrawHelpTab(bool active, int x, int y, int n) {
  const int right = x + 8 * n;
  bgi::setcolor(0);
  bgi::line(x, y, right, y);
  bgi::line(x, y, x, y + 19);
  bgi::line(right, y, right, y + 19);
  bgi::setcolor(15);
  bgi::line(x + 1, y + 1, right - 1, y + 1);
  // On the active tab the light edge is one pixel longer and crosses the black line: the tab's top
  // is row 59 of the window, so y + 20 is row 79.
  bgi::line(x + 1, y + 1, x + 1, active ? y + 20 : y + 19);
  bgi::setcolor(8);
  bgi::line(right - 1, y + 2, right - 1, y + 19);
  // The active tab covers the etched line under it, opening into the page.
  if (active) Bar(x + 2, y + 2, right - 2, y + 21, 7);
}

void DrawHelpTabLabel(int x, int y, const HelpTab& tab) {
  DrawHotKeyLabel(x + tab.left, y + kTabTop + 8, 0, 14, tab.label);
}

// Draws every tab as inactive, which also puts the formerly active one back, and leaves it to
// ShowHelpPage to raise one again.
void DrawHelpTabs(int x, int y) {
  for (const HelpTab& tab : kTabs) {
    DrawHelpTab(false, x + tab.left, y + kTabTop, tab.chars);
    DrawHelpTabLabel(x, y, tab);
  }
  // Drawn anew on each switch, the well's white field covers the previous page, so the page
  // functions need not clear anything.
  DrawWell(x + 14, y + 85, 469, 147, 0, 0, 0, 0, 15);
  bgi::setcolor(0);
  // These lines come after the tabs but before the active one, whose bar must open them.
  bgi::line(x + 11, y + 79, x + 477, y + 79);
  bgi::setcolor(15);
  bgi::line(x + 11, y + 80, x + 477, y + 80);
}

void DrawHelpPageTitle(int px, int py, std::string_view title) {
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 4);
  DrawShadowText(px + 22, py + 62, 1, title);
  // The rule closes the heading; the page tables place their texts below it, from 111 down.
  BlackLine(px + 18, py + 107, px + 475, py + 107);
}

// Tab k (0-based) active and its page drawn.
void ShowHelpPage(int x, int y, std::size_t k) {
  // k is not checked here: callers pass 0 or an index from a loop over kTabs.
  const HelpTab& tab = kTabs[k];
  DrawHelpTabs(x, y);
  DrawHelpTab(true, x + tab.left, y + kTabTop, tab.chars);
  // Needed a second time, because the active tab's bar has just painted over the label from
  // DrawHelpTabs.
  DrawHelpTabLabel(x, y, tab);
  // Page coordinates are shifted by this origin: a text at y = 113 lands on row 135 of the window,
  // inside the well that starts at row 85.
  const int px = x + 1, py = y + 22;
  DrawHelpPageTitle(px, py, tab.title);
  tab.draw_page(px, py);
}

// Keeps the place and label in one spot, so the raised and the pressed button cover each other
// exactly.
void DrawCloseButton(int x, int y, int press) { DrawButton(x + 17, y + 28, 88, 0, 0, 1, press, kCloseLabel); }

// Reads the mouse; true when a click closes the window.
bool MousePassCloses(const Canvas& canvas, int x, int y) {
  if (mouse.MousePresent == 0) return false;
  PollMouse();
  if (LeftButtonIn(x + 463, x + kWidth, y + 7, y + 22)) {
    DrawCloseBox(canvas, 1);
    return true;
  }
  // The button is not drawn pressed here: ShowHelp does that once, whichever way the window is
  // closed.
  if (LeftButtonIn(x + 12, x + 102, y + 28, y + 53)) return true;
  // The tabs' spans do not overlap, so a click fits one of them at most and the loop needs no
  // break. Clicking the tab already shown just draws its page again.
  for (std::size_t k = 0; k < kTabs.size(); ++k) {
    const int left = x + kTabs[k].left;
    if (LeftButtonIn(left, left + 8 * kTabs[k].chars, y + kTabTop, y + kTabBottom))
      DrawUnderShownPointer(x, y, x + kWidth, y + kHeight, [&] { ShowHelpPage(x, y, k); });
  }
  return false;
}

// Reads a waiting key into LastKey; true when it closes the window.
bool KeyPassCloses(int x, int y) {
  if (!platform::KeyPressed()) return false;
  HidePointer();
  const KeyCode key = shell.LastKey = ReadKeyCode();
  // The closing keys are tested before the tabs' hot keys, so a tab label cannot take them over.
  if (key == keys::kEsc || key == keys::kSpace || key == keys::kEnter) return true;
  if (HasHotKey(kCloseLabel, key)) return true;
  for (std::size_t k = 0; k < kTabs.size(); ++k)
    if (HasHotKey(kTabs[k].label, key)) ShowHelpPage(x, y, k);
  if (key == keys::kCtrlX || key == keys::kCtrlQ) ShutDown();
  return false;
}

}  // namespace

// The title given goes into the caption only; the heading of each page comes from kTabs. The
// window always opens on the first page.
void ShowHelp(int x, int y, const ShortText& title) {
  Canvas canvas;
  SetPanel(canvas, x, y, kWidth, kHeight, 0);
  // Only the window's upper band: the close box, the button and the tops
  // of the tabs.
  ConfineMouse(x, y, kWidth, 85);
  DrawRaisedPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, title);
  DrawCloseButton(x, y, 0);
  // Must precede the page: its top edge lies on row 79, where the tabs' line and the opening of
  // the active tab are drawn over it.
  DrawBevelBox(x + 9, y + 79, 480, 159, 1, 1);
  ShowHelpPage(x, y, 0);
  ShowPointer();
  // All the work happens in the condition. When the mouse pass closes the window the key pass is
  // skipped, so a waiting key stays unread.
  while (!MousePassCloses(canvas, x, y) && !KeyPassCloses(x, y)) {
  }
  DrawCloseButton(x, y, 1);
}

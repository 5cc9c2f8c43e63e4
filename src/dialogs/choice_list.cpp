// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/choice_list.h"

#include <algorithm>
#include <optional>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "ui/buttons.h"
#include "ui/hot_key_label.h"
#include "ui/primitives.h"
#include "platform/words.h"

namespace {

// The rows a click chooses an item by, from list y. They do not follow the
// 16-pixel bars exactly: y 22 and 23 lie in the rows of items 1 and 2, and
// the first row wins.
struct Row {
  int from, to;
};
constexpr Row kRows[9] = {{6, 23},  {22, 36}, {37, 51},   {52, 66},  {67, 81},
                          {82, 98}, {99, 115}, {116, 132}, {133, 149}};


int ShownItems(const ChoiceList& list) { return std::clamp<int>(list.ItemCount, 0, 11); }

void DrawItemLabel(const ChoiceList& list, int n) {
  const ShortText label = list.Labels[static_cast<std::size_t>(n - 1)].View().substr(
      0, static_cast<std::size_t>(list.ItemWidth + 1));
  DrawHotKeyLabel(list.ListX + 9, list.ListY + 8 + 16 * (n - 1), list.TextColour, list.HotColour, label);
}

void DrawItem(const ChoiceList& list, int n, int on) {
  DrawItemBar(list, list.ListX + 5, list.ListY + 5 + 16 * (n - 1), list.ItemWidth, on);
}

// The item a left click chooses, if any.
std::optional<std::uint8_t> ClickedChoice(const ChoiceList& list, int count) {
  if (LeftButtonIn(list.CloseX, list.CloseX + 45, list.CloseY + 9, list.CloseY + 27)) return kListCancelled;
  const int right = list.ListX + 8 * list.ItemWidth + 31;
  for (int i = 0; i < count; ++i)
    if (LeftButtonIn(list.ListX + 2, right, list.ListY + kRows[i].from, list.ListY + kRows[i].to))
      return static_cast<std::uint8_t>(i + 1);
  return {};
}

// The first of items 1 to count whose label, upper-cased, holds "&" and
// the key.
std::optional<std::uint8_t> HotItem(const ChoiceList& list, KeyCode key, int count) {
  for (int n = 1; n <= count; ++n)
    if (HasHotKey(list.Labels[static_cast<std::size_t>(n - 1)], key)) return static_cast<std::uint8_t>(n);
  return {};
}

// The bar of item n and its label over it.
void DrawLabelledItem(const ChoiceList& list, int n, int on) {
  DrawItem(list, n, on);
  DrawItemLabel(list, n);
}

// Highlights item to and then clears item from.
void MoveHighlight(const ChoiceList& list, int from, int to) {
  DrawLabelledItem(list, to, 1);
  DrawLabelledItem(list, from, 0);
}

// Reads one key; the arrows Up and Down move the current item.
std::optional<std::uint8_t> KeyChoice(ChoiceList& list, int count, int& current) {
  HidePointer();
  const KeyCode key = ReadKeyCode();
  list.LastKey = key;
  if (key == keys::kEsc) return kListCancelled;
  if (key == keys::kF1 || key == keys::kBackspace) return kListHelp;
  if (key == keys::kRight) return kListRight;
  if (key == keys::kLeft) return kListLeft;
  if (key == keys::kDown || key == keys::kUp) {
    const int from = current;
    current = key == keys::kDown ? current % count + 1 : (current + count - 2) % count + 1;
    MoveHighlight(list, from, current);
  }
  if (key == keys::kEnter) return static_cast<std::uint8_t>(current);
  // Down and Up have the codes of P and H, so a hot P or H chooses after
  // the move.
  if (const auto hot = HotItem(list, key, count)) return hot;
  if (key == keys::kCtrlQ) ShutDown();
  return {};
}

std::uint8_t Choose(ChoiceList& list, int count) {
  int current = 1;
  DrawItem(list, current, 1);
  DrawListItems(list);
  ShowPointer();
  std::optional<std::uint8_t> result;
  while (!result) {
    if (mouse.MousePresent) {
      PollMouse();
      result = ClickedChoice(list, count);
    }
    if (!result && platform::KeyPressed()) result = KeyChoice(list, count, current);
  }
  HidePointer();
  ClearItemBars(list);
  DrawListItems(list);
  if (*result >= 1 && *result <= count) DrawLabelledItem(list, *result, 1);
  return *result;
}

}  // namespace

void SetListColours(ChoiceList& list, int hot, int text, int bar) {
  list.HotColour = Int16(hot);
  list.TextColour = Int16(text);
  list.BarColour = Int16(bar);
}

void SetListPlace(ChoiceList& list, int closeX, int closeY, int listX, int listY, int width) {
  list.CloseX = Int16(closeX);
  list.CloseY = Int16(closeY);
  list.ListX = Int16(listX);
  list.ListY = Int16(listY);
  list.ItemWidth = Int16(width);
}

void SetListItem(ChoiceList& list, int n, const ShortText& label) {
  list.Labels.at(static_cast<std::size_t>(n - 1)) = label;
  list.ItemCount = Int16(n);
}

void DrawItemBar(const ChoiceList& list, int x, int y, int width, int on) {
  Bar(x + 1, y + 1, x + 8 * width + 28, y + 14, on == 1 ? list.BarColour : 7);
  DrawItemFrame(x, y, width, on);
}

void DrawItemFrame(int x, int y, int width, int on) {
  const int x2 = x + 8 * width + 30;
  if (on == 1) {
    bgi::setcolor(0);
    bgi::line(x, y, x2, y);
    bgi::line(x, y, x, y + 15);
    bgi::setcolor(15);
    bgi::line(x, y + 15, x2, y + 15);
    bgi::line(x2, y, x2, y + 15);
  }
  if (on == 0) DrawOutline(x, y, x2 - x, 15, 7);
  DrawFocusBead(x, y, on);
}

void DrawListItems(const ChoiceList& list) {
  for (int n = 1; n <= ShownItems(list); ++n) DrawItemLabel(list, n);
}

void ClearItemBars(const ChoiceList& list) {
  for (int n = 1; n <= ShownItems(list); ++n) DrawItem(list, n, 0);
}

std::uint8_t ChooseOfFour(ChoiceList& list) { return Choose(list, 4); }

std::uint8_t ChooseOfNine(ChoiceList& list) { return Choose(list, 9); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/temperature_converter.h"

#include <cmath>
#include <string>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/hot_key_label.h"
#include "ui/panels.h"
#include "ui/text.h"

namespace {

// Keeps one temperature on three scales and steps it by a degree until the window is closed. The
// shared converter holds all the state: RunTemperatureConverter resets it, draws the window once
// and then loops, writing the values first and reading the mouse and the keyboard after. A step
// goes through StepTemperature, which changes the stored values, and then ClearValues, which
// blanks the fields for the next pass to write. MouseCloses and KeyCloses end the loop by
// returning true.
constexpr int w = 250;
constexpr int h = 180;
constexpr double kKelvinOffset = 273;
constexpr double kLowestKelvin = 0;
constexpr double kLowestCelsius = -273;
constexpr double kLowestFahrenheit = -459;

// One line of the window. label_x places each label so that their right ends nearly meet: at 8
// pixels a character, 25 + 80, 40 + 64 and 10 + 96 come to 105, 104 and 106. scale is what
// StepTemperature is given.
struct Row {
  std::string_view label;
  int label_x;
  char scale;
};

constexpr Row kRows[3] = {{"&Celsjusza:", 25, 'C'}, {"&Kelvina:", 40, 'K'}, {"&Fahrenheita:", 10, 'F'}};

// The labels and the values are drawn again while the pointer is shown, on
// every pass for the values.
void DrawLabels(int x, int y) {
  DrawUnderShownPointer(x + 10, y + 49, x + 120, y + 49 + 72 + 8, [&] {
    for (int i = 0; i < 3; ++i)
      DrawHotKeyLabel(x + kRows[i].label_x, y + 49 + 36 * i, converter.SelectedRow == i + 1 ? 15 : 0, 14,
                      kRows[i].label);
  });
}

// Covers exactly the white field of each well: a well at x + 122, 86 wide, leaves x + 126 to x +
// 204 inside its edges.
void ClearValues(int x, int y) {
  DrawUnderShownPointer(x + 126, y + 46, x + 204, y + 46 + 72 + 14, [&] {
    for (int i = 0; i < 3; ++i) FillBox(x + 126, y + 46 + 36 * i, 78, 14, 15);
  });
}

void WriteValues(int x, int y) {
  DrawUnderShownPointer(x + 126, y + 46, x + 204, y + 46 + 72 + 14, [&] {
    SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
    const double values[3] = {converter.C, converter.K, converter.F};
    for (int i = 0; i < 3; ++i) DrawText(x + 128, y + 50 + 36 * i, TemperatureText(values[i]));
  });
}

void Select(int x, int y, int row) {
  converter.SelectedRow = row;
  DrawLabels(x, y);
}

// A spin button of row i (0 to 2): pressed, a step, the row selected.
void Spin(int x, int y, int i, bool up) {
  // ArrowScale stays as it was, so the arrow keys go on with the scale last chosen by Tab or a
  // letter.
  converter.SelectedRow = i + 1;
  DrawLabels(x, y);
  DrawSpinButtons(x + 211, y + 42 + 36 * i, up ? 0 : 1, up ? 1 : 0);
  StepTemperature(converter, kRows[i].scale, up);
  ClearValues(x, y);
}

// One pass of the mouse: true when it closes the window.
bool MouseCloses(int x, int y) {
  PollMouse();
  if (LeftButtonIn(x + 128, x + 185, y + 144, y + 169)) return true;
  if (LeftButtonIn(x + 215, x + 250, y + 9, y + 22)) {
    DrawCloseBox(converter.Window, 1);
    return true;
  }
  for (int i = 0; i < 3; ++i) {
    const int top = y + 42 + 36 * i;
    // The upper button lowers the temperature, the lower one raises it.
    if (LeftButtonIn(x + 205, x + 227, top, top + 11)) Spin(x, y, i, false);
    if (LeftButtonIn(x + 205, x + 227, top + 11 + (i == 0 ? 0 : 1), top + 21 + (i == 0 ? 0 : 1))) Spin(x, y, i, true);
  }
  return false;
}

// One key: true when it closes the window.
bool KeyCloses(int x, int y, KeyCode key) {
  switch (key) {
    case keys::kEsc:
    case keys::kEnter:
    case keys::kSpace:
    case 'O':
      return true;
    case keys::kTab:
      // Row 3 wraps to row 1. Rows count from 1 and kRows from 0, hence the - 1 below.
      Select(x, y, converter.SelectedRow % 3 + 1);
      converter.ArrowScale = kRows[converter.SelectedRow - 1].scale;
      return false;
    case 'C':
    case 'K':
    case 'F': {
      const int row = key == 'C' ? 1 : key == 'K' ? 2 : 3;
      Select(x, y, row);
      converter.ArrowScale = static_cast<char>(key);
      return false;
    }
    case keys::kDown:
    case keys::kUp:
      StepTemperature(converter, converter.ArrowScale, key == keys::kDown);
      ClearValues(x, y);
      return false;
    case keys::kCtrlQ:
    case keys::kCtrlX:
      ShutDown();
    default:
      return false;
  }
}

}  // namespace

void StepTemperature(TemperatureConverter& t, char scale, bool up) {
  if (scale != 'F') {
    t.K += up ? 1 : -1;
    t.C = up ? t.K - kKelvinOffset : t.C - 1;
  } else {
    t.F += up ? 1 : -1;
    // F is a double and the product is taken first, so nothing is cut off: 33 °F gives 5 / 9 +
    // 273, about 273.56 K.
    t.K = (t.F - 32) * 5 / 9 + kKelvinOffset;
    t.C = t.K - kKelvinOffset;
  }
  if (!up) {
    if (t.K < kLowestKelvin) t.K = kLowestKelvin;
    if (t.C < kLowestCelsius) t.C = kLowestCelsius;
    // For the other scales F is worked out below from the clamped C; at -273 it comes to -459.4.
    if (scale == 'F' && t.F < kLowestFahrenheit) t.F = kLowestFahrenheit;
  }
  if (scale != 'F') t.F = t.C * 1.8 + 32;
}

ShortText TemperatureText(double value) {
  // Rounding to an integer first means that -0.4 is written "0", without a minus sign.
  std::string text = std::to_string(static_cast<long long>(std::llround(value)));
  text.resize(std::min<std::size_t>(text.size(), 9));
  return ShortText(text);
}

void RunTemperatureConverter(int x, int y, int frame_colour, int fill_colour) {
  converter = TemperatureConverter{};
  Canvas& canvas = converter.Window;
  SetConfinedPanel(canvas, x, y, w, h, frame_colour);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, "Temperature");
  for (int i = 0; i < 3; ++i) {
    SetInnerPanel(canvas, x + 14, y + 38 + 36 * i, 219, 29);
    DrawSunkenPanel(canvas);
    DrawWell(x + 122, y + 42 + 36 * i, 86, 22, 0, 0, 0, 0, 15);
    DrawSpinButtons(x + 211, y + 42 + 36 * i, 0, 0);
  }
  DrawLabels(x, y);
  DrawButton(x + 133, y + 144, 55, 0, 0, 1, 0, "&OK");
  ShowPointer();
  for (;;) {
    WriteValues(x, y);
    if (mouse.MousePresent && MouseCloses(x, y)) break;
    // Waiting for a key here would leave the mouse unread.
    if (!platform::KeyPressed()) continue;
    converter.LastKey = ReadKeyCode();
    if (KeyCloses(x, y, converter.LastKey)) break;
  }
  // Both breaks lead here, so Esc and the close box also show OK pressed.
  DrawButton(x + 133, y + 144, 55, 0, 0, 1, 1, "&OK");
  FillPanel(canvas, fill_colour);
}

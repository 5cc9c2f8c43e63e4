// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temperature converter "Temperature": one temperature on the Celsius,
// Kelvin and Fahrenheit scales, moved a degree at a time on any of them.

#include <array>

#include "input/keycode.h"
#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct TemperatureConverter {
  double C = 0;
  double K = 273;
  double F = 32;
  int SelectedRow = 1;  // 1 Celsius, 2 Kelvin, 3 Fahrenheit: the highlighted label
  char ArrowScale = 'C';  // the scale the arrow keys step: 'C', 'K' or 'F'
  KeyCode LastKey = 0;
  Canvas Window;
};

inline TemperatureConverter converter;

// The steps, each from the stored values back into them: down lowers the
// temperature, up raises it; scale 'C' and 'K' step the Kelvin value, 'F'
// the Fahrenheit one. The limits hold after a step down only.
void StepTemperature(TemperatureConverter& t, char scale, bool up);
// A value as the window writes it: rounded, in decimal, at most 9 characters.
ShortText TemperatureText(double value);

// Runs the window at (x, y) from 0 °C; fill_colour paints it when it closes.
void RunTemperatureConverter(int x, int y, int frame_colour, int fill_colour);

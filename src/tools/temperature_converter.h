#pragma once
// The temperature converter between Celsius, Kelvin and Fahrenheit.

void RunTemperatureConverter(int x, int y, int frame_colour, int fill_colour);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the 16 colour indices: the default palette that the EGA
// and VGA BIOS set at the start of the 16-colour modes.

#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

// The colours the screen shows: colour 0 shows as the background colour
// that setbkcolor chose, the others as the default palette.
constexpr std::array<Rgb, 16> ShownPalette(int background_colour) {
  std::array<Rgb, 16> shown = kPalette;
  shown[0] = kPalette[static_cast<std::size_t>(background_colour & 15)];
  return shown;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon for the window's title bar and the task bar: RGBA rows
// from the top, drawn at build time by generators/make_icon.cpp, so that
// the program needs no file to show it.

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kWindowIconSide = 48;
extern const std::array<std::uint8_t, kWindowIconSide * kWindowIconSide * 4> kWindowIconRgba;

}  // namespace platform

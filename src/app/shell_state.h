// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application shell's program-wide state.

#include <array>
#include <cstdint>
#include <vector>

#include "input/keycode.h"
#include "platform/text/short_text.h"

struct ShellState {
  // Prefix of the font file names: "DATA\", or empty when there is no DATA.
  ShortText DataDirectory;
  std::array<ShortText, 10> FontNames{"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                      "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};
  ShortText TitleText;
  // The key the main loop read last; the text viewer, the help window and
  // the information screen store their keys here too.
  KeyCode LastKey = 0;
  // When set, loading a topic first shows the please-wait box.
  bool WaitBoxOnLoad = false;
  // Each font file's bytes, registered with the graphics and kept to the end.
  std::array<std::vector<std::uint8_t>, 10> FontBuffers;
};

inline ShellState shell;

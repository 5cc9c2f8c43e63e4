// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for every window the shell opens, linked in place of the real
// ones so that a test sees which windows the main loop opened, in order.

#include <functional>
#include <string>
#include <vector>

struct WindowCalls {
  std::vector<std::string> opened;
  // Run inside the stand-in of that name, e.g. to change LastKey as a real
  // window does.
  std::function<void(const std::string&)> inside = [](const std::string&) {};
  // What the search dialog returns and whether the text is found.
  std::string search_text;
  bool search_finds = false;
};

inline WindowCalls window_calls;

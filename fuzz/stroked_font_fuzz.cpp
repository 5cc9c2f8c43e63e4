// SPDX-License-Identifier: GPL-3.0-or-later
// The stroked font parser over arbitrary bytes as a font file; a font it
// accepts must draw every code, at every size and in both directions, on
// and past the screen's edges without harm.
#include <cstdint>
#include <span>
#include <string>

#include "platform/fonts/stroked_font.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::HeadlessHost host;
  static const bool opened = [] {
    platform::host = &host;
    int driver = bgi::kDetect, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    return true;
  }();
  (void)opened;

  const auto font = bgi::ParseStrokedFont(std::span(data, size));
  if (!font) return 0;
  std::string codes(256, ' ');
  for (int code = 0; code < 256; ++code) codes[static_cast<std::size_t>(code)] = static_cast<char>(code);
  for (int size_step = 1; size_step <= 10; size_step += 3)
    for (int direction = 0; direction <= 1; ++direction) {
      bgi::DrawStrokedText(*font, -50, 200, direction, size_step, codes, 15);
      bgi::DrawStrokedText(*font, 600, 470, direction, size_step, codes.substr(0, 8), 15);
    }
  return 0;
}

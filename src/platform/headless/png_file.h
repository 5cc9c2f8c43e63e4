// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as PNG files, in the 16 colours it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

namespace platform {

// Writes a page as a 640 x 480 PNG with a 16-colour palette, colour 0 shown
// as background_colour; false when the file cannot be written.
bool WriteScreenPng(const std::string& path, const bgi::Page& page, int background_colour);

// Writes 8-bit RGBA pixels, rows top to bottom, as a PNG with its alpha;
// false when the file cannot be written.
bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

// Any PNG file as 8-bit RGB, for comparing screens; none when unreadable.
std::optional<RgbImage> ReadPngRgb(const std::string& path);

}  // namespace platform

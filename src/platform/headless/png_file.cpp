// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/png_file.h"

#include <png.h>

#include <array>

#include "platform/palette.h"

namespace platform {
namespace {

// The shown palette as libpng takes a colormap: red, green, blue of each index.
std::array<std::uint8_t, 16 * 3> Colormap(int background_colour) {
  const std::array<Rgb, 16> palette = ShownPalette(background_colour);
  std::array<std::uint8_t, 16 * 3> bytes{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // libpng wants the three bytes of an entry together: colour 2 fills bytes 6 to 8.
    bytes[i * 3] = palette[i].red;
    bytes[i * 3 + 1] = palette[i].green;
    bytes[i * 3 + 2] = palette[i].blue;
  }
  return bytes;
}

}  // namespace

bool WriteScreenPng(const std::string& path, const bgi::Page& page, int background_colour) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bgi::kScreenWidth;
  image.height = bgi::kScreenHeight;
  // With 16 colormap entries libpng writes 4 bits a pixel.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  // A page stores one byte a pixel, so the row stride equals the screen width. Pixel values must
  // stay below 16, the number of colormap entries. The temporary colormap lives until the call
  // returns.
  return png_image_write_to_file(&image, path.c_str(), 0, page.pixels.data(), bgi::kScreenWidth,
                                 Colormap(background_colour).data()) != 0;
}

bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Stride 0 means rows without padding, so rgba must hold width * height * 4 bytes; its size is
  // not checked here.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

std::optional<RgbImage> ReadPngRgb(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Set between the two read calls to ask libpng for a conversion, and before PNG_IMAGE_SIZE,
  // which depends on the format.
  image.format = PNG_FORMAT_RGB;
  RgbImage out{static_cast<int>(image.width), static_cast<int>(image.height),
               std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  // With no background given, libpng blends transparent pixels onto the buffer, which starts as
  // zeros, so they come out black.
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
  return out;
}

}  // namespace platform

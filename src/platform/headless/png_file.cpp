#include "platform/headless/png_file.h"

#include <png.h>

#include <array>

namespace platform {
namespace {

// The colours of the 16 indices as the VGA BIOS sets them at mode start.
constexpr std::array<std::uint8_t, 16 * 3> kDefaultPalette{
    0, 0, 0,       // 0 black
    0, 0, 170,     // 1 blue
    0, 170, 0,     // 2 green
    0, 170, 170,   // 3 cyan
    170, 0, 0,     // 4 red
    170, 0, 170,   // 5 magenta
    170, 85, 0,    // 6 brown
    170, 170, 170, // 7 light grey
    85, 85, 85,    // 8 dark grey
    85, 85, 255,   // 9 light blue
    85, 255, 85,   // 10 light green
    85, 255, 255,  // 11 light cyan
    255, 85, 85,   // 12 light red
    255, 85, 255,  // 13 light magenta
    255, 255, 85,  // 14 yellow
    255, 255, 255, // 15 white
};

}  // namespace

bool WriteScreenPng(const std::string& path, const bgi::Page& page) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bgi::kScreenWidth;
  image.height = bgi::kScreenHeight;
  // With 16 colormap entries libpng writes 4 bits a pixel.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  return png_image_write_to_file(&image, path.c_str(), 0, page.pixels.data(), bgi::kScreenWidth,
                                 kDefaultPalette.data()) != 0;
}

std::optional<RgbImage> ReadPngRgb(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  RgbImage out{static_cast<int>(image.width), static_cast<int>(image.height),
               std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
  return out;
}

}  // namespace platform

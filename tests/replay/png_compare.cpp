// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-png-compare [--except X Y W H] ACTUAL GOLDEN: compares two PNG
// files pixel by pixel, by their colours, so that a golden saved by another
// tool still matches; --except leaves out a rectangle (a pointer's square).
// Exit status 0 when they are the same, 1 when they differ, 2 when one
// cannot be read.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/headless/png_file.h"

namespace {

std::string ColourAt(const platform::RgbImage& image, std::size_t pixel) {
  const std::uint8_t* rgb = &image.rgb[pixel * 3];
  return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

}  // namespace

int main(int argc, char** argv) {
  long except[4] = {0, 0, 0, 0};
  if (argc == 8 && std::strcmp(argv[1], "--except") == 0) {
    for (int i = 0; i < 4; ++i) except[i] = std::strtol(argv[2 + i], nullptr, 10);
    argv += 5;
    argc -= 5;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: alembo-png-compare [--except X Y W H] ACTUAL GOLDEN\n");
    return 2;
  }
  const auto actual = platform::ReadPngRgb(argv[1]);
  const auto golden = platform::ReadPngRgb(argv[2]);
  if (!actual || !golden) {
    std::fprintf(stderr, "cannot read %s\n", actual ? argv[2] : argv[1]);
    return 2;
  }
  if (actual->width != golden->width || actual->height != golden->height) {
    std::fprintf(stderr, "%s is %d x %d, %s is %d x %d\n", argv[1], actual->width, actual->height,
                 argv[2], golden->width, golden->height);
    return 1;
  }
  const auto width = static_cast<std::size_t>(actual->width);
  const std::size_t pixels = width * static_cast<std::size_t>(actual->height);
  std::size_t differing = 0;
  std::size_t first = 0;
  const auto left_out = [&](std::size_t i) {
    const auto x = static_cast<long>(i % width), y = static_cast<long>(i / width);
    return x >= except[0] && x < except[0] + except[2] && y >= except[1] && y < except[1] + except[3];
  };
  for (std::size_t i = 0; i < pixels; ++i) {
    if (std::memcmp(&actual->rgb[i * 3], &golden->rgb[i * 3], 3) == 0 || left_out(i)) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return 0;
  std::fprintf(stderr, "%s differs from %s in %zu pixels, first at (%zu, %zu): %s for %s\n",
               argv[1], argv[2], differing, first % width, first / width,
               ColourAt(*actual, first).c_str(), ColourAt(*golden, first).c_str());
  return 1;
}

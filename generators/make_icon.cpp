// SPDX-License-Identifier: GPL-3.0-or-later
// make_icon RUN_DIR OUT_DIR SIZE...
//
// Draws the logo screen's water molecule with the program's own drawing
// code on the headless host (its fonts read from RUN_DIR/DATA) and writes
// it as OUT_DIR/SIZExSIZE/apps/alembo.png for each size: RGBA, the
// background transparent, each pixel the average of the square of the
// drawing it covers.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/opening_screens.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_file.h"
#include "platform/palette.h"
#include "platform/program_exit.h"

namespace {

constexpr int kBackground = 5;  // magenta, which the molecule never uses
// The square round the molecule drawn at (0, 0): centred on its oxygen.
constexpr int kLeft = 144 - 88, kTop = 222 - 88, kSide = 176;

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

Rgba SourcePixel(int x, int y) {
  const int colour = bgi::getpixel(kLeft + x, kTop + y);
  if (colour == kBackground) return {};
  const platform::Rgb rgb = platform::kPalette[static_cast<std::size_t>(colour)];
  return {rgb.red * 1.0, rgb.green * 1.0, rgb.blue * 1.0, 255.0};
}

// The area-weighted mean of the source pixels under output pixel (x, y),
// colours weighted by their cover so that the edges do not darken.
Rgba OutputPixel(int x, int y, int size) {
  const double scale = static_cast<double>(kSide) / size;
  const double x0 = x * scale, x1 = x0 + scale, y0 = y * scale, y1 = y0 + scale;
  Rgba sum;
  for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)) && sy < kSide; ++sy)
    for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)) && sx < kSide; ++sx) {
      const double cover = (std::min(x1, sx + 1.0) - std::max(x0, sx * 1.0)) *
                           (std::min(y1, sy + 1.0) - std::max(y0, sy * 1.0));
      const Rgba p = SourcePixel(sx, sy);
      const double w = cover * p.a / 255.0;
      sum.r += p.r * w;
      sum.g += p.g * w;
      sum.b += p.b * w;
      sum.a += cover * p.a;
    }
  const double area = scale * scale, weight = sum.a / 255.0;
  if (weight <= 0) return {};
  return {sum.r / weight, sum.g / weight, sum.b / weight, sum.a / area};
}

bool WriteIcon(const std::filesystem::path& path, int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgba p = OutputPixel(x, y, size);
      for (const double v : {p.r, p.g, p.b, p.a}) *out++ = static_cast<std::uint8_t>(std::lround(std::min(v, 255.0)));
    }
  return platform::WriteRgbaPng(path.string(), size, size, rgba);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icon RUN_DIR OUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path out_dir = std::filesystem::absolute(argv[2]);
  std::filesystem::current_path(argv[1]);
  platform::HeadlessHost host;
  platform::host = &host;
  try {
    shell.DataDirectory = "DATA\\";
    LoadFonts();
    OpenGraphics("DATA");
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "make_icon: the fonts in %s/DATA cannot be used (%d)\n", argv[1], exit.code);
    return 1;
  }
  bgi::setfillstyle(bgi::kSolidFill, kBackground);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  DrawWaterMolecule(0, 0);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const auto folder = out_dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    if (size < 1 || !WriteIcon(folder / "alembo.png", size)) {
      std::fprintf(stderr, "make_icon: cannot write the %s pixel icon in %s\n", argv[i], folder.c_str());
      return 1;
    }
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// make_icon RUN_DIR OUT_DIR SIZE...
//
// Draws the logo screen's water molecule with the program's own drawing
// code on the headless host (its fonts read from RUN_DIR/DATA) and writes
// it as OUT_DIR/SIZExSIZE/apps/alembo.png for each size: RGBA, the
// background transparent, each pixel the average of the square of the
// drawing it covers. Below 32 pixels the letters, the highlights and the
// thin bond would blur into the atoms: those sizes show a bolder molecule
// of the atoms alone. It writes the molecule's parts as
// OUT_DIR/scalable/apps/alembo.svg, and the window's icon as C++ data in
// OUT_DIR/window_icon.cpp (platform/window_host/window_icon.h).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "icon_svg.h"

#include "app/opening_screens.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_file.h"
#include "platform/palette.h"
#include "platform/program_exit.h"
#include "platform/window_host/window_icon.h"
#include "ui/primitives.h"

namespace {

constexpr int kBackground = 5;  // magenta, which the molecule never uses
constexpr int kSide = 176;
constexpr int kSmallestFull = 32;

// A square of the screen holding one drawing of the molecule.
struct Square {
  int left = 0, top = 0;
};
// The logo's molecule drawn at (0, 0): centred on its oxygen.
constexpr Square kFull{144 - kSide / 2, 222 - kSide / 2};
constexpr Square kBold{400, 0};

// The atoms alone, larger and closer, the hydrogens behind the oxygen.
void DrawBoldMolecule() {
  constexpr double kGrow = 1.75, kCloser = 0.85;
  const MoleculeAtom& oxygen = kWaterMolecule.atoms[0];
  for (auto a = kWaterMolecule.atoms.rbegin(); a != kWaterMolecule.atoms.rend(); ++a) {
    const int x = kBold.left + kSide / 2 + static_cast<int>(std::lround((a->x - oxygen.x) * kCloser));
    const int y = kBold.top + kSide / 2 + a->y - oxygen.y;
    const int radius = static_cast<int>(std::lround(a->radius * kGrow));
    Disc(x, y, radius, a->dark);
    UpperHalfDisc(x, y, radius, a->light);
  }
}

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

Rgba SourcePixel(const Square& square, int x, int y) {
  const int colour = bgi::getpixel(square.left + x, square.top + y);
  if (colour == kBackground) return {};
  const platform::Rgb rgb = platform::kPalette[static_cast<std::size_t>(colour)];
  return {rgb.red * 1.0, rgb.green * 1.0, rgb.blue * 1.0, 255.0};
}

// The area-weighted mean of the source pixels under output pixel (x, y),
// colours weighted by their cover so that the edges do not darken.
Rgba OutputPixel(const Square& square, int x, int y, int size) {
  const double scale = static_cast<double>(kSide) / size;
  const double x0 = x * scale, x1 = x0 + scale, y0 = y * scale, y1 = y0 + scale;
  Rgba sum;
  for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)) && sy < kSide; ++sy)
    for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)) && sx < kSide; ++sx) {
      const double cover = (std::min(x1, sx + 1.0) - std::max(x0, sx * 1.0)) *
                           (std::min(y1, sy + 1.0) - std::max(y0, sy * 1.0));
      const Rgba p = SourcePixel(square, sx, sy);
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

std::vector<std::uint8_t> Icon(int size) {
  const Square& square = size < kSmallestFull ? kBold : kFull;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgba p = OutputPixel(square, x, y, size);
      for (const double v : {p.r, p.g, p.b, p.a}) *out++ = static_cast<std::uint8_t>(std::lround(std::min(v, 255.0)));
    }
  return rgba;
}

bool WriteWindowIcon(const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "// Drawn by make_icon.\n#include \"platform/window_host/window_icon.h\"\n\nnamespace platform {\n\n"
      << "const std::array<std::uint8_t, kWindowIconSide * kWindowIconSide * 4> kWindowIconRgba{";
  int column = 0;
  for (const std::uint8_t v : Icon(platform::kWindowIconSide)) out << (column++ % 16 == 0 ? "\n   " : "") << ' ' << +v << ',';
  out << "\n};\n\n}  // namespace platform\n";
  return static_cast<bool>(out.flush());
}

// Each letter's box: the black pixels inside its atom's disc, where only
// the letter draws black.
std::array<LetterBox, 3> FindLetters() {
  std::array<LetterBox, 3> boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const MoleculeAtom& a = kWaterMolecule.atoms[i];
    LetterBox box{a.x, a.y, a.x, a.y};
    for (int y = a.y - a.radius; y <= a.y + a.radius; ++y)
      for (int x = a.x - a.radius; x <= a.x + a.radius; ++x)
        if ((x - a.x) * (x - a.x) + (y - a.y) * (y - a.y) < a.radius * a.radius && bgi::getpixel(x, y) == 0)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    boxes[i] = box;
  }
  return boxes;
}

bool WriteSvg(const std::filesystem::path& path) {
  std::ofstream out(path);
  out << MoleculeSvg(kWaterMolecule, FindLetters(), kFull.left, kFull.top, kSide);
  return static_cast<bool>(out.flush());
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
  DrawBoldMolecule();
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const auto folder = out_dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    if (size < 1 || !platform::WriteRgbaPng((folder / "alembo.png").string(), size, size, Icon(size))) {
      std::fprintf(stderr, "make_icon: cannot write the %s pixel icon in %s\n", argv[i], folder.c_str());
      return 1;
    }
  }
  const auto scalable = out_dir / "scalable" / "apps";
  std::filesystem::create_directories(scalable);
  if (!WriteSvg(scalable / "alembo.svg") || !WriteWindowIcon(out_dir / "window_icon.cpp")) {
    std::fprintf(stderr, "make_icon: cannot write the scalable icon or the window's icon in %s\n", out_dir.c_str());
    return 1;
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Run: cmake --build build --target screens_bench && build/bench/screens/screens_bench
// What the program's screens cost to draw on the headless host: the main
// screen, putting the saved working area back after a window, and text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/saved_screen.h"
#include "bench/headless_screen.h"
#include "platform/dos/dos_files.h"
#include "platform/fonts/stroked_font_format.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "table/table_screen.h"

namespace {

const char* const kFontNames[] = {"TRIP", "LITT"};

// The screen in graphics mode with the triplex and small fonts registered.
class Screen {
 public:
  Screen() {
    for (std::size_t i = 0; i < std::size(kFontNames); ++i) {
      fonts_[i] = platform::ReadWholeFile(std::string(ALEMBO_DATA_DIR) + "/" + kFontNames[i] + ".CHR",
                                          bgi::stroked_format::kLargestFileSize)
                      .value();
      bgi::registerbgifont(fonts_[i].data(), fonts_[i].size());
    }
  }

 private:
  // Before the screen, so that the fonts outlive the graphics mode.
  std::vector<std::uint8_t> fonts_[std::size(kFontNames)];
  bench_support::HeadlessScreen screen_;
};

void BM_DrawTableScreen(benchmark::State& state) {
  Screen screen;
  const ShortText title = "Alembo: Układ okresowy pierwiastków v2.3                     F1 - Pomoc"_mz;
  for (auto _ : state) DrawTableScreen(title);
}
BENCHMARK(BM_DrawTableScreen)->Unit(benchmark::kMicrosecond);

void BM_RestoreScreen(benchmark::State& state) {
  Screen screen;
  DrawTableScreen("Alembo");
  StoreScreen(99, 99, 499, 255, table_screen);
  for (auto _ : state) RestoreScreen();
}
BENCHMARK(BM_RestoreScreen)->Unit(benchmark::kMicrosecond);

// One line of text in the 8 x 8 font, as the text viewer shows 53 characters.
void BM_BitmapTextLine(benchmark::State& state) {
  Screen screen;
  bgi::settextstyle(0, bgi::kHorizontal, 1);
  const std::string line(53, 'x');
  for (auto _ : state) bgi::outtextxy(20, 100, line);
}
BENCHMARK(BM_BitmapTextLine);

// The information screen's title, triplex at size 4.
void BM_TriplexTitle(benchmark::State& state) {
  Screen screen;
  bgi::settextstyle(1, bgi::kHorizontal, 4);
  for (auto _ : state) bgi::outtextxy(150, 130, "Alembo v2.3");
}
BENCHMARK(BM_TriplexTitle);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Run: cmake --build build --target graphics_bench && build/bench/graphics/graphics_bench
// Drawing throughput of the graphics layer on the headless host.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/headless_screen.h"
#include "platform/graphics/graphics.h"

namespace {

// A fresh screen for one benchmark, with the drawing colours set.
class Screen {
 public:
  Screen() {
    bgi::setcolor(15);
    bgi::setfillstyle(bgi::kSolidFill, 14);
  }

 private:
  bench_support::HeadlessScreen screen_;
};

void BM_DiagonalLine(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) bgi::line(0, 0, 639, 479);
  state.SetItemsProcessed(state.iterations() * 640);
}
BENCHMARK(BM_DiagonalLine);

void BM_HorizontalLine(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) bgi::line(0, 240, 639, 240);
  state.SetItemsProcessed(state.iterations() * 640);
}
BENCHMARK(BM_HorizontalLine);

// A 500 x 312 bar, the size of the opening screen's backdrop.
void BM_Bar(benchmark::State& state) {
  Screen screen;
  bgi::setfillstyle(static_cast<int>(state.range(0)), 7);
  for (auto _ : state) bgi::bar(93, 93, 604, 411);
  state.SetItemsProcessed(state.iterations() * 512 * 319);
}
BENCHMARK(BM_Bar)->Arg(bgi::kSolidFill)->Arg(bgi::kInterleaveFill);

// A disc (0 to 360 degrees) and an upper half-disc (0 to 180) of the given radius.
void BM_Pieslice(benchmark::State& state) {
  Screen screen;
  const int end = static_cast<int>(state.range(0));
  const int radius = static_cast<int>(state.range(1));
  for (auto _ : state) bgi::pieslice(320, 240, 0, end, radius);
}
BENCHMARK(BM_Pieslice)->Args({360, 4})->Args({180, 4})->Args({360, 33})->Args({180, 33})->Args({360, 200});

void BM_Circle(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) bgi::circle(320, 240, 34);
}
BENCHMARK(BM_Circle);

// The saved screen: 500 x 256 pixels.
void BM_PutImage(benchmark::State& state) {
  Screen screen;
  bgi::bar(0, 0, 639, 479);
  std::vector<std::uint8_t> image(bgi::imagesize(99, 99, 598, 354));
  bgi::getimage(99, 99, 598, 354, image.data());
  const int operation = static_cast<int>(state.range(0));
  for (auto _ : state) bgi::putimage(99, 99, image.data(), operation);
  state.SetItemsProcessed(state.iterations() * 500 * 256);
}
BENCHMARK(BM_PutImage)->Arg(bgi::kCopyPut)->Arg(bgi::kXorPut);

void BM_GetImage(benchmark::State& state) {
  Screen screen;
  std::vector<std::uint8_t> image(bgi::imagesize(99, 99, 598, 354));
  for (auto _ : state) {
    bgi::getimage(99, 99, 598, 354, image.data());
    benchmark::DoNotOptimize(image.data());
  }
  state.SetItemsProcessed(state.iterations() * 500 * 256);
}
BENCHMARK(BM_GetImage);

void BM_ClearDevice(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) bgi::cleardevice();
  state.SetItemsProcessed(state.iterations() * bgi::kScreenWidth * bgi::kScreenHeight);
}
BENCHMARK(BM_ClearDevice);

}  // namespace

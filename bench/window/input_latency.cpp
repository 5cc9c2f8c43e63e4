// SPDX-License-Identifier: GPL-3.0-or-later
// window_input_latency [KEYS]
//
// Input to presented frame: KEYS presses of F1 (1000 when not given) are
// queued into SDL's events from a second thread, 20 to 60 ms apart; a loop
// as the program runs it reads each key and draws a marker. For each key,
// the time from its event's queueing to the present that first shows the
// marker. Prints the median and the worst in milliseconds.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/window_host/window_host.h"

namespace {

using Clock = std::chrono::steady_clock;

void PushKey(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SDLK_F1;
  event.key.keysym.scancode = SDL_SCANCODE_F1;
  SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::atoi(argv[1]) : 1000;
  platform::WindowHost host;
  platform::host = &host;
  int driver = bgi::kDetect;
  int graph_mode = 0;
  bgi::initgraph(&driver, &graph_mode, "");
  if (bgi::graphresult() != bgi::kGrOk) return 9;

  // Written before each push; SDL's queue orders it before the key's reading.
  std::vector<Clock::time_point> queued(static_cast<std::size_t>(keys));
  std::thread typist([&] {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> gap_ms(20, 60);
    for (int i = 0; i < keys; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms(random)));
      queued[static_cast<std::size_t>(i)] = Clock::now();
      PushKey(SDL_KEYDOWN);
      PushKey(SDL_KEYUP);
    }
  });

  std::vector<double> latency_ms;
  for (int i = 0; i < keys; ++i) {
    platform::ReadKey();
    platform::ReadKey();  // the scan code of F1
    bgi::setfillstyle(bgi::kSolidFill, 1 + i % 14);
    bgi::bar(300, 220, 339, 259);
    const std::uint64_t frames = host.FramesPresented();
    while (host.FramesPresented() == frames) platform::KeyPressed();
    latency_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - queued[static_cast<std::size_t>(i)]).count());
  }
  typist.join();
  bgi::closegraph();
  std::sort(latency_ms.begin(), latency_ms.end());
  std::printf("keys %d median_ms %.2f p99_ms %.2f worst_ms %.2f\n", keys, latency_ms[latency_ms.size() / 2],
              latency_ms[latency_ms.size() * 99 / 100], latency_ms.back());
  return 0;
}

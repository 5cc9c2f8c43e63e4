// SPDX-License-Identifier: GPL-3.0-or-later
// window_first_frame [LAUNCH_TIME]
//
// Starts the window host as the program does (initgraph opens the screen
// and shows it blank), draws a screen and waits until it is shown, then
// quits. Prints the milliseconds from main to the first frame and to the
// first drawn frame, and, given LAUNCH_TIME (the shell's $EPOCHREALTIME
// just before it started the process), from the launch as well.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/graphics/graphics.h"
#include "platform/clock.h"
#include "platform/window_host/window_host.h"

namespace {

double RealTimeS() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const double main_real_s = RealTimeS();
  platform::WindowHost host;
  platform::host = &host;
  int driver = bgi::kDetect;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  if (bgi::graphresult() != bgi::kGrOk) return 9;
  const double blank_ms = MsSince(start);
  const std::uint64_t blank_frames = host.FramesPresented();

  bgi::setfillstyle(bgi::kSolidFill, 1);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  // A poll would wait for input once the screen is shown; Delay returns.
  while (host.FramesPresented() == blank_frames) platform::Delay(1);
  const double drawn_ms = MsSince(start);

  const double launch_ms = argc > 1 ? (main_real_s - std::atof(argv[1])) * 1000.0 : 0.0;
  std::printf("launch_to_main_ms %.1f\nfirst_frame_ms %.1f\nfirst_drawn_frame_ms %.1f\n", launch_ms,
              blank_ms, drawn_ms);
  bgi::closegraph();
  return 0;
}

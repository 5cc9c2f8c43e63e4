// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A benchmark's screen: graphics mode entered afresh on a headless host of
// its own, from a fresh graphics state, and left when it goes.

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"

namespace bench_support {

class HeadlessScreen {
 public:
  HeadlessScreen() {
    bgi::graphics = bgi::GraphicsState{};
    platform::host = &host_;
    int driver = bgi::kDetect, mode = 0;
    bgi::initgraph(&driver, &mode, "DATA");
  }
  ~HeadlessScreen() {
    bgi::closegraph();
    platform::host = nullptr;
  }
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

 private:
  platform::HeadlessHost host_;
};

}  // namespace bench_support

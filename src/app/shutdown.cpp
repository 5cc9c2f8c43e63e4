// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shutdown.h"

#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"

// The pointer goes first, so that the wipe takes it with the rest.
void ShutDown() {
  HidePointer();
  const int h = bgi::getmaxy() / 2;
  for (int i = 0; i <= h; ++i) {
    bgi::setcolor(0);
    bgi::line(0, i, bgi::getmaxx(), i);
    bgi::line(0, bgi::getmaxy() - i, bgi::getmaxx(), bgi::getmaxy() - i);
    platform::Delay(2);
  }
  bgi::closegraph();
  platform::EndProgram(0);
}

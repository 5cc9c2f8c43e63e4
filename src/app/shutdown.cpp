#include "app/shutdown.h"

#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"

void ShutDown() {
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

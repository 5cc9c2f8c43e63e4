// window_busy_poll [--read-clock]
//
// A modal loop as the program runs them, over the window host: KeyPressed
// and the mouse driver's function 3 in a tight loop, the pointer redrawn
// where it moved. With --read-clock each pass also reads the time of day
// and blinks a caret by it, as the text input dialogs do. Esc or closing
// the window ends it.

#include <string_view>

#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "platform/window_host/window_host.h"

namespace {

void DrawMarker(int x, int y, int colour) {
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::bar(x, y, x + 7, y + 7);
}

void RunLoop(bool read_clock) {
  int drawn_x = 0;
  int drawn_y = 0;
  for (;;) {
    if (platform::KeyPressed() && platform::ReadKey() == 27) return;
    platform::MouseRegisters registers;
    registers.ax = 3;
    platform::CallMouseDriver(registers);
    if (registers.cx != drawn_x || registers.dx != drawn_y) {
      DrawMarker(drawn_x, drawn_y, 1);
      drawn_x = registers.cx;
      drawn_y = registers.dx;
      DrawMarker(drawn_x, drawn_y, 15);
    }
    if (read_clock) {
      // The program's caret rule: on every pass, drawn while the tenths of
      // the second read 9, cleared while they read 4.
      const int tenths = platform::GetTime().hundredths / 10;
      if (tenths == 9) DrawMarker(316, 236, 14);
      if (tenths == 4) DrawMarker(316, 236, 1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool read_clock = argc > 1 && std::string_view(argv[1]) == "--read-clock";
  platform::WindowHost host;
  platform::host = &host;
  platform::quit_handler = [] { platform::EndProgram(0); };
  int driver = bgi::kDetect;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  if (bgi::graphresult() != bgi::kGrOk) return 9;
  bgi::setfillstyle(bgi::kSolidFill, 1);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  int code = 0;
  try {
    RunLoop(read_clock);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  bgi::closegraph();
  return code;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// window_busy_poll [--read-clock | --orbit | --sweep | --full-redraw]
//
// A modal loop as the program runs them, over the window host: KeyPressed
// and the mouse driver's function 3 in a tight loop, the pointer redrawn
// where it moved. With --read-clock each pass also reads the time of day
// and blinks a caret by it, as the text input dialogs do. The animations
// stand in for the windows that have them: --orbit two ellipses redrawn
// every 11 ms inside a 40 x 40 square (the about box's orbit), --sweep one
// word in triplex at size 4 redrawn every 111 ms in another colour (the
// information screen's sweep; run from the folder that holds DATA/), and
// --full-redraw the whole screen redrawn every display frame (the worst
// case). Esc or closing the window ends it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dos/dos_files.h"
#include "platform/fonts/stroked_font_format.h"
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

enum class Mode { kPoll, kReadClock, kOrbit, kSweep, kFullRedraw };

// One step of the animation of the mode, its delay included.
void Animate(Mode mode, int step) {
  switch (mode) {
    case Mode::kOrbit:
      bgi::setcolor(1);
      bgi::ellipse(320, 240, 0, 360, 18, 6 + (step + 6) % 12);
      bgi::ellipse(320, 240, 0, 360, 6 + (step + 6) % 12, 18);
      bgi::setcolor(14);
      bgi::ellipse(320, 240, 0, 360, 18, 6 + step % 12);
      bgi::ellipse(320, 240, 0, 360, 6 + step % 12, 18);
      platform::Delay(11);
      break;
    case Mode::kSweep:
      bgi::settextstyle(1, bgi::kHorizontal, 4);
      bgi::setcolor(step % 2 == 0 ? 14 : 15);
      bgi::outtextxy(240, 200, "Alembo");
      platform::Delay(111);
      break;
    case Mode::kFullRedraw:
      bgi::setfillstyle(bgi::kSolidFill, 1 + step % 14);
      bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
      platform::Delay(16);
      break;
    default:
      break;
  }
}

void RunLoop(Mode mode) {
  const bool read_clock = mode == Mode::kReadClock;
  int drawn_x = 0;
  int drawn_y = 0;
  for (int step = 0;; ++step) {
    Animate(mode, step);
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

Mode ModeOf(std::string_view option) {
  if (option == "--read-clock") return Mode::kReadClock;
  if (option == "--orbit") return Mode::kOrbit;
  if (option == "--sweep") return Mode::kSweep;
  if (option == "--full-redraw") return Mode::kFullRedraw;
  return Mode::kPoll;
}

int main(int argc, char** argv) {
  const Mode mode = argc > 1 ? ModeOf(argv[1]) : Mode::kPoll;
  std::vector<std::uint8_t> triplex;
  if (mode == Mode::kSweep) {
    triplex = platform::ReadWholeFile("DATA\\TRIP.CHR", bgi::stroked_format::kLargestFileSize).value();
    bgi::registerbgifont(triplex.data(), triplex.size());
  }
  platform::WindowHost host;
  platform::host = &host;
  platform::quit_handler = [] { platform::EndProgram(0); };
  int driver = bgi::kDetect;
  int graph_mode = 0;
  bgi::initgraph(&driver, &graph_mode, "");
  if (bgi::graphresult() != bgi::kGrOk) return 9;
  bgi::setfillstyle(bgi::kSolidFill, 1);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  int code = 0;
  try {
    RunLoop(mode);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  bgi::closegraph();
  return code;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/main_loop.h"
#include "app/shell_state.h"
#include "app/shutdown.h"
#include "app/startup.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"
#include "platform/text/text_page.h"
#include "table/table_screen.h"

namespace {

// A fresh start for every run, so that several runs can share one process.
void ResetProgramState() {
  bgi::graphics = bgi::GraphicsState{};
  shell = ShellState{};
  mouse = MouseState{};
  text_page = TextPage{};
  table_screen = TableScreen{};
}

}  // namespace

int RunProgram(platform::Host& host) {
  platform::host = &host;
  platform::quit_handler = ShutDown;
  ResetProgramState();
  try {
    StartUp();
    MainLoop();
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
}

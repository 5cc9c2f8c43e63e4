// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/file_exists.h"
#include "app/opening_screens.h"
#include "app/saved_screen.h"
#include "app/shell_state.h"
#include "input/mouse.h"
#include "platform/dos/dos_files.h"
#include "platform/failure_report.h"
#include "platform/fonts/stroked_font_format.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "table/table_screen.h"

void LoadFonts() {
  for (std::size_t i = 0; i < shell.FontNames.size(); ++i) {
    ShortText name = shell.DataDirectory;
    name.Append(shell.FontNames[i]);
    name.Append(".CHR");
    // A file larger than any font can be is no font, and is not read.
    std::optional<std::vector<std::uint8_t>> bytes =
        platform::ReadWholeFile(name, bgi::stroked_format::kLargestFileSize);
    std::vector<std::uint8_t>& buffer = shell.FontBuffers[i];
    if (bytes) buffer = std::move(*bytes);
    if (!bytes || bgi::registerbgifont(buffer.data(), buffer.size()) < 0) {
      platform::ReportFailure("** ERROR **: " + std::string(name.View()) + " (" + platform::AbsoluteHostPath(name) +
                              ") is not a font");
      platform::EndProgram(1);
    }
  }
}

void OpenGraphics(const ShortText& driver_path) {
  int driver = bgi::kDetect;
  int mode = 0;
  bgi::initgraph(&driver, &mode, driver_path);
  if (bgi::graphresult() != bgi::kGrOk) platform::EndProgram(9);
  bgi::cleardevice();
}

// The pointer drawn by InitMouse is taken off first, so that nothing is
// drawn under it: on the blank screen this changes no pixel.
void ClearScreen() {
  HidePointer();
  bgi::cleardevice();
  bgi::setbkcolor(0);
}

void StartUp() {
  shell.DataDirectory = "DATA\\";
  shell.TitleText = "Alembo: Układ okresowy pierwiastków v2.3                     F1 - Pomoc"_mz;
  if (!FileExists("DATA")) shell.DataDirectory = "";
  LoadFonts();
  OpenGraphics("DATA");
  InitMouse();
  ClearScreen();
  ShowSplash(66, 66);
  DrawTableScreen(shell.TitleText);
  CheckMouseDriver(143, 143);
  StoreScreen(99, 99, 499, 255, table_screen);
  RestoreScreen();
}

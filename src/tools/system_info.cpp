// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/system_info.h"

#include <cmath>

#include "app/shutdown.h"
#include "input/mouse.h"
#include "platform/dos/drives.h"
#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/pictures.h"
#include "ui/please_wait.h"
#include "ui/primitives.h"
#include "ui/status_lines.h"
#include "ui/text.h"
#include "ui/text_effects.h"
#include "ui/yes_no_text.h"

namespace {

// Shows a window with a drive's directory, size and free space, along with the graphics mode and
// two equipment flags. ShowSystemInfo resets the shared system_info, draws the fixed parts once
// and then loops over redrawing, mouse and keyboard. A drive letter only stores the drive and
// raises two flags; the loop does the disk query and redraws on its next pass. Scrolling the
// directory redraws its line directly.
constexpr int w = 422;
constexpr int h = 244;
// At 8 pixels each, 34 characters from x + 126 end at x + 398, inside the strip that is cleared up
// to x + 409.
constexpr std::size_t kShownDirectory = 34;

// The units of the short form by the count's digits: above 6 digits a
// decimal after the comma, each unit a thousand times the one before.
struct Unit {
  std::size_t most_digits;
  std::size_t cut;  // digits dropped for the whole part
  const char* name;
};

// Searched from the top, so the limits must rise. A 64-bit count has at most 20 characters, so the
// last row takes whatever the others leave.
constexpr Unit kUnits[] = {{6, 3, "KB"}, {10, 6, "MB"}, {13, 9, "GB"}, {99, 12, "TB"}};

// The window's contents are drawn again while the pointer is shown.
template <typename Drawing>
void UnderShownPointer(int x, int y, Drawing drawing) {
  DrawUnderShownPointer(x, y, x + w, y + h, drawing);
}

void DrawDirectoryLine(int x, int y) {
  SystemInfo& s = system_info;
  // Read again on every call, scrolling included, so the line always belongs to the current
  // s.Drive.
  s.Directory = platform::DriveDirectory(s.Drive);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 86, y + 72, "Dir:");
  // Choosing another drive keeps ScrollOffset, which may then exceed the new directory's length.
  // substr throws on a start beyond the end; limited to the length, it gives an empty text.
  const std::size_t from = std::min(static_cast<std::size_t>(s.ScrollOffset), s.Directory.size());
  DrawText(x + 126, y + 72, std::string_view(s.Directory).substr(from, kShownDirectory));
}

void ClearDriveBoxes(int x, int y) {
  FillBox(x + 33, y + 88, 299, 122, 7);
  FillBox(x + 122, y + 69, 287, 12, 7);
}

void DrawDiskLines(int x, const char* label, std::int64_t bytes, int line_y, int short_y) {
  bgi::setcolor(15);
  DrawText(x + 39, line_y, ShortText(std::string(label) + GroupedDigits(bytes) + " Bytes"));
  bgi::setcolor(0);
  DrawText(x + 99, short_y, ShortText(ShortBytes(bytes)));
}

// Closes on "&OK" and the close box.
bool MouseCloses(int x, int y) {
  PollMouse();
  if (LeftButtonIn(x + 342, x + 411, y + 89, y + 114)) return true;
  if (LeftButtonIn(x + 387, x + 418, y + 9, y + 22)) {
    DrawCloseBox(system_info.Window, 1);
    return true;
  }
  return false;
}

void ScrollDirectory(int x, int y, int step) {
  SystemInfo& s = system_info;
  if (s.Directory.size() <= kShownDirectory) return;
  s.ScrollOffset += step;
  // Steps are one character, so going on from 255 reaches 256 and continues at 220.
  if (s.ScrollOffset >= 256) s.ScrollOffset = 220;
  // DrawDirectoryLine converts the offset to an unsigned type, where a negative one would become
  // huge.
  if (s.ScrollOffset < 0) s.ScrollOffset = 0;
  UnderShownPointer(x, y, [&] {
    FillBox(x + 122, y + 69, 287, 12, 7);
    DrawDirectoryLine(x, y);
  });
}

bool KeyCloses(int x, int y, KeyCode key) {
  SystemInfo& s = system_info;
  if (key == keys::kCtrlQ || key == keys::kCtrlX) ShutDown();
  if (key == '.' || key == '2') ScrollDirectory(x, y, 1);
  if (key == ',' || key == '1') ScrollDirectory(x, y, -1);
  if (key >= 'A' && key <= 'Z') {
    // A is 1 and C is 3. The loop uses 0 itself when a drive is not ready.
    s.Drive = key - 'A' + 1;
    UnderShownPointer(x, y, [&] {
      FillBox(x + 122, y + 69, 287, 12, 7);
      ShowPleaseWait(s.Window, x + 33, y + 111, 299, 0, "", "");
    });
    // ShowPleaseWait was handed the window's canvas, so the canvas is set to the whole window
    // again, keeping its frame colour.
    SetPanel(s.Window, x, y, w, h, s.Window.FrameColour);
    s.DirectoryChanged = s.InfoChanged = true;
  }
  return key == keys::kEsc || key == keys::kEnter || key == keys::kSpace || key == keys::kCtrlO;
}

}  // namespace

std::string GroupedDigits(std::int64_t bytes) {
  const std::string digits = std::to_string(bytes);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three. For 1234567 that is before
    // the 2 (6 left) and the 5 (3 left), giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Cuts digits instead of rounding: 1474560 has 7, so the MB row drops 6 and the text is "{ 1,4 MB
// }". Units are thus powers of 1000, not 1024. The count must not be negative, as a minus sign
// would be taken for a digit.
std::string ShortBytes(std::int64_t bytes) {
  const std::string digits = std::to_string(bytes);
  const std::size_t n = digits.size();
  // Three digits or fewer would leave nothing before the unit once KB drops three.
  if (n <= 3) return "{ 0 KB }";
  for (const Unit& unit : kUnits) {
    if (n > unit.most_digits) continue;
    std::string text = "{ " + digits.substr(0, n - unit.cut);
    if (unit.cut > 3) text += "," + digits.substr(n - unit.cut, 1);
    return text + " " + unit.name + " }";
  }
  return "{ ? }";
}

int FreePercent(std::int64_t free, std::int64_t total) {
  // Prevents a division by zero and covers the -1 of a drive that gives no size.
  if (total <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(free) * 100.0 / static_cast<double>(total)));
}

void ShowDriveInfo(int x, int y, const platform::DiskSpace& space) {
  const std::uint16_t equipment = platform::EquipmentWord();
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 77, y + 39, ShortText("Card: " + std::string(bgi::getmodename(bgi::getgraphmode()).substr(0, 30))));
  ShortText coprocessor = "CoProcessor: ";
  coprocessor.Append(YesNoText((equipment & (1u << 1)) != 0));
  DrawText(x + 22, y + 50, coprocessor);
  ShortText modem = "Modem: ";
  modem.Append(YesNoText((equipment & (1u << 13)) != 0));
  DrawText(x + 70, y + 60, modem);

  const std::int64_t free = space.free;
  const std::int64_t size = space.total;
  bgi::setcolor(0);
  bgi::circle(x + 22, y + 99, 8);
  bgi::circle(x + 22, y + 136, 8);
  // The discs are the key to the bar below: 14 is the colour of its full length, the disk size,
  // and 4 that of the free part.
  Disc(x + 22, y + 99, 7, 14);
  Disc(x + 22, y + 136, 7, 4);
  DrawDiskLines(x, "DiskSize: ", size, y + 97, y + 111);
  DrawDiskLines(x, "DiskFree: ", free, y + 133, y + 144);
  bgi::setcolor(0);
  DrawText(x + 33, y + 175, "0%");
  DrawText(x + 266, y + 175, "100%");
  DrawFreeBar(x, y, FreePercent(free, size));
}

void DrawFreeBar(int x, int y, int percent) {
  bgi::setcolor(0);
  bgi::setfillstyle(bgi::kSolidFill, 14);
  // The full bar is 200 pixels long, two to a percent, and comes first because the free part is
  // drawn over it. At 45 percent that part ends at x + 55 + 90.
  bgi::bar3d(x + 55, y + 171, x + 255, y + 187, 4, 1);
  bgi::setfillstyle(bgi::kSolidFill, 4);
  bgi::bar3d(x + 55, y + 171, x + 55 + 2 * percent, y + 187, 4, 1);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 177, y + 199, ShortText("Free: " + std::to_string(percent) + "%"));
}

void ShowSystemInfo(int x, int y, int frame_colour, int fill_colour) {
  system_info = SystemInfo{};
  SystemInfo& s = system_info;
  Canvas& canvas = s.Window;
  SetPanel(canvas, x, y, w, h, frame_colour);
  ConfineMouse(x, y, w, h - 22);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 8, 15, "Mini Information");
  SetInnerPanel(canvas, x + 8, y + 28, 405, 185);
  DrawSunkenPanel(canvas);
  DrawStatusLine(canvas, "<> - Move text dir   A..Z - Change drivers");
  DrawButton(x + 348, y + 89, 55, 0, 0, 1, 0, "&OK");
  DrawEtchedLine(x + 11, y + 84, 399);
  ShowPointer();
  for (;;) {
    // Comes before the disk query, so a new drive's directory is already shown while the query
    // runs.
    if (s.DirectoryChanged) {
      UnderShownPointer(x, y, [&] { DrawDirectoryLine(x, y); });
      s.DirectoryChanged = false;
    }
    if (s.InfoChanged) {
      platform::DiskSpace space = platform::DiskSpaceOf(s.Drive);
      // Both values at -1 mean that the drive could not be read.
      if (space.free == -1 && space.total == -1) {
        UnderShownPointer(x, y, [&] {
          ClearDriveBoxes(x, y);
          DrawBevelBox(x + 33, y + 111, 299, 77, 1, 1);
          DrawDiskIcon(x + 44, y + 122);
          SetTextStyle(kTriplexFont, bgi::kHorizontal, 2);
        });
        BlinkText(x + 122, y + 133, 4, 7, "Disk is not ready !!!");
        // This key only dismisses the message; KeyCloses never sees it.
        s.LastKey = ReadKeyCode();
        // Falls back to drive 0 and asks once more; the result is shown without another check.
        s.Drive = 0;
        space = platform::DiskSpaceOf(s.Drive);
      }
      UnderShownPointer(x, y, [&] {
        ClearDriveBoxes(x, y);
        // ClearDriveBoxes has just wiped the directory strip as well, so the line is drawn again.
        DrawDirectoryLine(x, y);
        ShowDriveInfo(x, y, space);
      });
      s.InfoChanged = false;
    }
    if (mouse.MousePresent && MouseCloses(x, y)) break;
    // ReadKeyCode is called only when a key is waiting, which keeps the mouse polled between keys.
    if (!platform::KeyPressed()) continue;
    s.LastKey = ReadKeyCode();
    if (KeyCloses(x, y, s.LastKey)) break;
  }
  DrawButton(x + 348, y + 89, 55, 0, 0, 1, 1, "&OK");
  FillPanel(canvas, fill_colour);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system information window "Mini Information": the graphics mode, the
// co-processor and the modem, a drive's directory, size and free space.

#include <cstdint>
#include <string>

#include "input/keycode.h"
#include "platform/dos/drives.h"
#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct SystemInfo {
  int Drive = 0;  // 0 the current drive, 1 A: ... 26 Z:
  std::string Directory;  // the drive's directory text, Mazovia
  int ScrollOffset = 0;
  bool DirectoryChanged = true;
  bool InfoChanged = true;
  KeyCode LastKey = 0;
  Canvas Window;
};

inline SystemInfo system_info;

// A byte count's digits grouped by threes with commas ("1,457,664").
std::string GroupedDigits(std::int64_t bytes);
// Its short form: "{ 0 KB }" below 1000, thousands "{ 12 KB }", millions
// with one decimal "{ 1,4 MB }", and on, as the count grows, gigabytes and
// terabytes the same way, each cut down.
std::string ShortBytes(std::int64_t bytes);
// free * 100 / total, rounded; 0 for a total of 0.
int FreePercent(std::int64_t free, std::int64_t total);

// The yellow bar of the whole disk with its free part in red over it, two
// pixels a percent, and the percentage under it.
void DrawFreeBar(int x, int y, int percent);
// Draws the hardware lines and the disk lines of a drive, given its space
// (the free-space query made once by the caller).
void ShowDriveInfo(int x, int y, const platform::DiskSpace& space);
// Runs the window at (x, y); fill_colour paints it when it closes.
void ShowSystemInfo(int x, int y, int frame_colour, int fill_colour);

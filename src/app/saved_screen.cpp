// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saved_screen.h"

#include "input/mouse.h"
#include "platform/graphics/graphics.h"

void StoreScreen(int x, int y, int w, int h, TableScreen& table) {
  table.SavedScreen.assign(bgi::imagesize(x, y, x + w, y + h), 0);
  bgi::getimage(x, y, x + w, y + h, table.SavedScreen.data());
}

// The pointer is left hidden over the table: a window closed by a click
// leaves it shown, so it is taken off before the table goes back, and its
// background is then taken again from the table.
void RestoreScreen() {
  HidePointer();
  bgi::putimage(99, 99, table_screen.SavedScreen.data(), bgi::kCopyPut);
  if (mouse.MousePresent) {
    DrawPointerAt(mouse.DrawnX, mouse.DrawnY);
    ErasePointerAt(mouse.DrawnX, mouse.DrawnY);
  }
  ReleaseMouse();
}

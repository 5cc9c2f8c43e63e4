#include "app/saved_screen.h"

#include "input/mouse.h"
#include "platform/graphics/graphics.h"

void StoreScreen(int x, int y, int w, int h, TableScreen& table) {
  table.SavedScreen.assign(bgi::imagesize(x, y, x + w, y + h), 0);
  bgi::getimage(x, y, x + w, y + h, table.SavedScreen.data());
}

void RestoreScreen() {
  bgi::putimage(99, 99, table_screen.SavedScreen.data(), bgi::kCopyPut);
  if (mouse.MousePresent) {
    DrawPointerAt(mouse.DrawnX, mouse.DrawnY);
    ErasePointerAt(mouse.DrawnX, mouse.DrawnY);
  }
  ReleaseMouse();
}

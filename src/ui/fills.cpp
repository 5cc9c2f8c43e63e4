#include "ui/fills.h"

#include "ui/primitives.h"

void FillBox(int x, int y, int width, int height, int colour) {
  Bar(x, y, x + width, y + height, colour);
}

void FillInside(int x, int y, int width, int height, int colour) {
  Bar(x + 1, y + 1, x + width - 1, y + height - 1, colour);
}

void FillPanel(const Canvas& canvas, int colour) {
  FillBox(canvas.PanelX, canvas.PanelY, canvas.PanelWidth, canvas.PanelHeight, colour);
}

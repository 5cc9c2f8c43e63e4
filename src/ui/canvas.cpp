#include "ui/canvas.h"

namespace {
std::int16_t Word(int value) { return static_cast<std::int16_t>(value); }
}  // namespace

void SetPanel(Canvas& canvas, int x, int y, int width, int height, int frame_colour) {
  canvas.PanelX = Word(x);
  canvas.PanelY = Word(y);
  canvas.PanelWidth = Word(width);
  canvas.PanelHeight = Word(height);
  canvas.FrameColour = Word(frame_colour);
}

void SetInnerPanel(Canvas& canvas, int x, int y, int width, int height) {
  canvas.InnerX = Word(x);
  canvas.InnerY = Word(y);
  canvas.InnerWidth = Word(width);
  canvas.InnerHeight = Word(height);
}

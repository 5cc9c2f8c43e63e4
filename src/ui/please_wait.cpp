// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/please_wait.h"

#include "platform/graphics/graphics.h"
#include "ui/panels.h"
#include "ui/pictures.h"
#include "ui/text.h"

// Builds the box in layers, each drawn over the one before. SetPanel must come first, because
// OpenPanel and the offsets below read the rectangle it stores in the canvas.
void ShowPleaseWait(Canvas& canvas, int x, int y, int width, int frameColour, const ShortText& line1,
                    const ShortText& line2) {
  SetPanel(canvas, x, y, width, 87, frameColour);
  OpenPanel(canvas);
  // The frame sits nine pixels inside the panel on each side, so its height of 69 is 87 - 18.
  SetInnerPanel(canvas, canvas.PanelX + 9, canvas.PanelY + 9, canvas.PanelWidth - 18, 69);
  DrawSunkenPanel(canvas);
  DrawDiskIcon(x + 18, y + 18);
  SetTextStyle(1, bgi::kHorizontal, 4);
  DrawShadowText(canvas.PanelX + 122, canvas.PanelY + 7, 1, line1.Empty() ? ShortText("Please") : line1);
  DrawShadowText(canvas.PanelX + 144, canvas.PanelY + 35, 1, line2.Empty() ? ShortText("Wait....") : line2);
}

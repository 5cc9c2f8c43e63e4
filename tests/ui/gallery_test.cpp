// SPDX-License-Identifier: GPL-3.0-or-later
// Every toolkit element on one screen, compared pixel by pixel with the
// committed golden image. ALEMBO_UPDATE_GOLDENS=1 writes the golden anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless/png_file.h"
#include "platform/text/mazovia.h"
#include "tests/ui/ui_screen.h"
#include "ui/beads.h"
#include "ui/boxes.h"
#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/hot_key_label.h"
#include "ui/panels.h"
#include "ui/pictures.h"
#include "ui/please_wait.h"
#include "ui/scroll_bar.h"
#include "ui/status_lines.h"
#include "ui/text.h"
#include "ui/text_effects.h"

namespace ui_test {
namespace {

void DrawGallery() {
  // A captioned window: caption with close box, info sign, wells, buttons
  // with and without the focus bead, spin buttons and a status strip.
  Canvas info;
  SetPanel(info, 4, 4, 312, 176, 0);
  DrawRaisedPanel(info);
  DrawCaptionWithClose(info, 1, 15, "Alembo: Informacja");
  DrawInfoSign(34, 44);
  SetTextStyleColour(0, 0, 1, 0);
  DrawText(64, 44, "Brak sterownika");
  DrawWell(64, 58, 170, 24, 0, 0, 0, 0, 15);
  SetTextStyleColour(0, 0, 1, 1);
  DrawText(72, 66, "Fe  26  55,847");
  DrawSpinButtons(240, 59, 0, 0);
  DrawButton(64, 96, 83, 0, 0, 1, 0, "&Enter");
  DrawButton(156, 96, 91, 0, 0, 0, 1, "&Anuluj");
  DrawEtchedLine(14, 132, 290);
  DrawStatusLine(info, "Gotowe");

  // A boxed window: left close box, caption box, client area, a long
  // labelled button, a scroll bar, a sunken box and a shadow box.
  Canvas table;
  SetPanel(table, 322, 4, 314, 176, 0);
  DrawFramedPanel(table, 0);
  DrawBoxedWindow(table, "Układ okresowy"_mz);
  DrawButton(336, 42, 211, 0, 0, 0, 0, "Pie&rwiastki...  Ctrl+P");
  DrawButton(336, 74, 77, 0, 0, 1, 0, "&OK");
  DrawHotKeyLabel(332, 112, 0, 4, "T&esty...        Ctrl+G");
  DrawBevelBox(336, 128, 120, 0, 1, 0);
  DrawShadowBox(466, 126, 80, 26, 1);
  ScrollBar bar;
  bar.Window = table;
  SetScrollBar(bar, 590, 40, 128);
  DrawScrollBar(bar, 30, 1, 0, 0, 0);

  // An opening panel framed, with an etched inner frame and its label, two
  // wells (one with the text viewer's top inset) and the wide strip.
  Canvas scale;
  SetPanel(scale, 4, 186, 312, 170, 0);
  DrawFramedPanel(scale, 1);
  SetInnerPanel(scale, 20, 208, 276, 92);
  DrawSunkenPanel(scale);
  DrawFrameLabel(scale, "Skala");
  DrawWell(32, 222, 110, 26, 0, 0, 0, 0, 14);
  DrawWell(160, 218, 124, 72, 0, 29, 0, 0, 1);
  SetTextStyleColour(0, 0, 1, 0);
  DrawText(40, 231, "273,15 K");
  DrawShadowText(168, 226, 15, "Wodór"_mz);
  DrawWideStatusLine(scale, "F1 Pomoc  Esc Koniec");

  // The please-wait box with its default lines, and the pictures alone.
  Canvas wait;
  ShowPleaseWait(wait, 322, 186, 299, 0, "", "");
  DrawDiskIcon(326, 282);
  DrawWindowLogo(416, 288);
  DrawBead(446, 290);
  DrawBevelBox(470, 282, 80, 0, 1, 1);
  DrawBevelBox(560, 282, 70, 22, 0, 0);
  Canvas strip;
  SetPanel(strip, 462, 310, 174, 40, 0);
  DrawCaption(strip, 4, 15, "Uwaga !");

  // Both close boxes pressed, typed and shadowed text in the fonts.
  Canvas bye;
  SetPanel(bye, 4, 362, 312, 114, 0);
  OpenPanel(bye);
  DrawCaptionWithClose(bye, 8, 15, "Koniec pracy");
  DrawCloseBox(bye, 1);
  SetTextStyle(0, 0, 1);
  TypeText(20, 396, 4, "Czy na pewno?");
  SetTextStyle(2, 0, 5);
  DrawShadowText(20, 410, 1, "Alembo - chemia");
  DrawButton(200, 440, 67, 0, 0, 1, 1, "&Tak");

  Canvas help;
  SetPanel(help, 322, 362, 314, 114, 0);
  DrawFramedPanel(help, 2);
  DrawBoxedWindow(help, "Pomoc");
  DrawLeftCloseBox(help, 1);
  SetTextStyle(1, 0, 2);
  DrawShadowText(340, 396, 14, "Alembo");
  ScrollBar list;
  SetScrollBar(list, 600, 394, 70);
  DrawScrollBar(list, 16, 1, 0, 0, 0);
  DrawScrollThumb(list, 0);
}

using Gallery = UiScreen;

TEST_F(Gallery, MatchesTheGolden) {
  DrawGallery();
  const std::string golden = std::string(ALEMBO_SOURCE_DIR) + "/tests/ui/golden/gallery.png";
  const std::string actual = "gallery-actual.png";
  ASSERT_TRUE(platform::WriteScreenPng(actual, bgi::graphics.pages[0], 0));
  const char* update = std::getenv("ALEMBO_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(platform::WriteScreenPng(golden, bgi::graphics.pages[0], 0));
    GTEST_SKIP() << "wrote " << golden;
  }
  const auto expected = platform::ReadPngRgb(golden);
  const auto shown = platform::ReadPngRgb(actual);
  ASSERT_TRUE(expected.has_value()) << "cannot read " << golden;
  ASSERT_TRUE(shown.has_value());
  ASSERT_EQ(expected->width, shown->width);
  ASSERT_EQ(expected->height, shown->height);
  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < shown->height; ++y)
    for (int x = 0; x < shown->width; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * shown->width + x) * 3);
      if (std::equal(&shown->rgb[at], &shown->rgb[at] + 3, &expected->rgb[at])) continue;
      if (differing++ == 0) first_x = x, first_y = y;
    }
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden << ", the first at " << first_x << "," << first_y
                          << "; the screen is in " << actual;
}

}  // namespace
}  // namespace ui_test

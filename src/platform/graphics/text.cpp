// SPDX-License-Identifier: GPL-3.0-or-later
// Text: the style, outtextxy in the bitmap font or a registered stroked
// font, and registering stroked fonts from their files' bytes.
#include <algorithm>
#include <array>

#include "platform/fonts/bitmap_font.h"
#include "platform/fonts/stroked_font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

// Holds the text style, draws and measures strings, and registers stroked fonts. Font 0 is the
// bitmap font; higher numbers are free until registerbgifont parses a font into registered and
// points the matching entry of graphics.fonts at it, and only then will settextstyle select them.
// Drawing and measuring both read the font and size kept in graphics.
constexpr int kGrInvalidFontNum = -14;

// The registered fonts, by number; graphics.fonts points into it.
std::array<StrokedFont, 11> registered;

}  // namespace

void settextstyle(int font, int direction, int char_size) {
  // The font is checked before anything is stored, so a refused call keeps the whole old style.
  if (font < 0 || font >= static_cast<int>(graphics.fonts.size()) ||
      (font > 0 && graphics.fonts[static_cast<std::size_t>(font)] == nullptr)) {
    graphics.result = kGrInvalidFontNum;
    return;
  }
  graphics.font = font;
  graphics.direction = direction == kVertical ? kVertical : kHorizontal;
  // Sizes are brought into range, not refused: 0 becomes 1 and 25 becomes 10.
  graphics.char_size = std::clamp(char_size, 1, 10);
}

void outtextxy(int x, int y, std::string_view text) {
  const auto colour = static_cast<std::uint8_t>(graphics.colour);
  const StrokedFont* stroked = graphics.fonts[static_cast<std::size_t>(graphics.font)];
  if (graphics.font == 0)
    DrawBitmapText(x, y, graphics.direction, graphics.char_size, text, colour);
  else if (stroked != nullptr)
    DrawStrokedText(*stroked, x, y, graphics.direction, graphics.char_size, text, colour);
  // If the overdraw observer throws here, the text observer below is not told of this text.
  MarkDrawn("outtextxy");
  if (graphics.text_observer)
    graphics.text_observer(
        {x, y, graphics.font, graphics.direction, graphics.char_size, graphics.colour, text});
}

namespace {

TextExtent ExtentOf(std::string_view text) {
  const StrokedFont* stroked = graphics.fonts[static_cast<std::size_t>(graphics.font)];
  if (graphics.font != 0 && stroked != nullptr) return StrokedTextExtent(*stroked, graphics.char_size, text);
  // Each byte takes one square cell: 5 bytes at size 2 measure 80 by 16. The direction plays no
  // part, and empty text still has a height.
  const int cell = 8 * graphics.char_size;
  return {cell * static_cast<int>(text.size()), cell};
}

}  // namespace

int textwidth(std::string_view text) { return ExtentOf(text).width; }
int textheight(std::string_view text) { return ExtentOf(text).height; }

int registerbgifont(const void* font_bytes, std::size_t size) {
  if (font_bytes == nullptr) return graphics.result = kGrInvalidFont;
  const auto font = ParseStrokedFont({static_cast<const std::uint8_t*>(font_bytes), size});
  if (!font) return graphics.result = kGrInvalidFont;
  // Numbering starts at 1 because 0 means the bitmap font. Registering the same bytes twice uses
  // up two numbers.
  for (std::size_t number = 1; number < registered.size(); ++number)
    if (graphics.fonts[number] == nullptr) {
      registered[number] = *font;
      // The array is static and never moves, so this pointer stays valid when initgraph carries it
      // over.
      graphics.fonts[number] = &registered[number];
      return static_cast<int>(number);
    }
  return graphics.result = kGrError;
}

}  // namespace bgi

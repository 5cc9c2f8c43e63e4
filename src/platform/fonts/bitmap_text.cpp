// Drawing text in the 8 x 8 bitmap font, pixel blocks of the current size.
#include "platform/fonts/bitmap_font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

void DrawBitmapText(int x, int y, int direction, int size, std::string_view text, std::uint8_t colour) {
  const int cell = 8 * size;
  const int length = cell * static_cast<int>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const BitmapGlyph& glyph = kBitmapFont[static_cast<std::uint8_t>(text[i])];
    const int along = cell * static_cast<int>(i);
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        if (!(glyph[static_cast<std::size_t>(row)] & (0x80 >> column))) continue;
        for (int k = 0; k < size; ++k)
          if (direction == kVertical) {
            // Glyph rows become columns from the left; glyph columns rows
            // from the bottom of the text.
            const int sy = y + length - 1 - along - column * size - k;
            FillSpan(sy, x - cell + row * size, x - cell + row * size + size - 1, colour);
          } else {
            FillSpan(y + row * size + k, x + along + column * size, x + along + column * size + size - 1,
                     colour);
          }
      }
  }
}

}  // namespace bgi

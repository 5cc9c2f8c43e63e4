// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and putting back screen regions as packed images.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

// Packs a screen region into a caller's buffer at 4 bits a pixel and combines such a buffer with
// the active page. The buffer starts with width - 1 and height - 1 as 16-bit words, low byte
// first, followed by rows that each begin on a new byte, the left pixel of a pair in the high
// half. imagesize gives the bytes getimage will write, so the caller allocates by it first.
// putimage takes the size from the header alone and must be given a buffer that getimage has
// filled.
constexpr int kHeaderBytes = 4;

// An odd width leaves the last low half unused: 5 pixels take 3 bytes.
int RowBytes(int width) { return (width + 1) / 2; }

void PutWord(std::uint8_t* at, int value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The shift binds before the or: bytes 0x7F and 0x02 give 639, the header word of an image 640
// wide.
int Word(const std::uint8_t* at) { return at[0] | at[1] << 8; }

// The colour of column col of a packed row.
int Nibble(const std::uint8_t* row, int col) { return (row[col / 2] >> (col % 2 ? 0 : 4)) & 15; }

// Combines each image pixel with the screen pixel under it, clipped.
template <typename Combine>
void PutPixels(int left, int top, const std::uint8_t* image, Combine combine) {
  const int width = Word(image) + 1;
  const int height = Word(image + 2) + 1;
  const std::uint8_t* packed = image + kHeaderBytes;
  const int origin = left + graphics.viewport.left;  // the screen column of the image's column 0
  // packed advances in the loop header so that rows skipped by clipping still move on to their own
  // data.
  for (int row = 0; row < height; ++row, packed += RowBytes(width)) {
    const ScreenSpan span = ClipSpan(top + row, left, left + width - 1);
    if (span.first > span.last) continue;
    std::uint8_t* screen = DrawnRow(span.y, span.first, span.last);
    const auto put = [&](int sx, int colour) { screen[sx] = static_cast<std::uint8_t>(combine(screen[sx], colour)); };
    int sx = span.first;
    // Clipping can start the span in the middle of a byte. With origin -3 the first visible column
    // is 3, the low half of byte 1; once it is put, the loop starts cleanly at byte 2.
    if ((sx - origin) % 2) {
      put(sx, Nibble(packed, sx - origin));
      ++sx;
    }
    for (; sx < span.last; sx += 2) {  // a byte, two pixels, at a time
      const int pair = packed[(sx - origin) / 2];
      put(sx, pair >> 4);
      put(sx + 1, pair & 15);
    }
    // Here sx is either the last column, still to be put, or one past it.
    if (sx == span.last) put(sx, Nibble(packed, sx - origin));
  }
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
  // The corners may come in any order. The full 640 x 480 screen needs 4 + 320 * 480 = 153604
  // bytes.
  const int width = std::abs(right - left) + 1;
  const int height = std::abs(bottom - top) + 1;
  return static_cast<unsigned>(kHeaderBytes + RowBytes(width) * height);
}

void getimage(int left, int top, int right, int bottom, void* image) {
  // minmax returns references to its arguments, which is fine for these parameters but would
  // dangle with temporaries.
  const auto [x1, x2] = std::minmax(left, right);
  const auto [y1, y2] = std::minmax(top, bottom);
  const int width = x2 - x1 + 1;
  const int height = y2 - y1 + 1;
  auto* bytes = static_cast<std::uint8_t*>(image);
  PutWord(bytes, width - 1);
  PutWord(bytes + 2, height - 1);
  std::uint8_t* packed = bytes + kHeaderBytes;
  // Pixels are or-ed in below, so the buffer must start at zero; parts of the region off the
  // screen stay colour 0.
  std::fill_n(packed, RowBytes(width) * height, std::uint8_t{0});
  const int origin = x1 + graphics.viewport.left;  // the screen column of the image's column 0
  const int first = std::max(0, -origin);
  // With origin 600 and width 100, columns 0 to 39 are on the screen and the rest are not read.
  const int last = std::min(width - 1, kScreenWidth - 1 - origin);
  for (int row = 0; row < height; ++row, packed += RowBytes(width)) {
    const int sy = y1 + row + graphics.viewport.top;
    if (sy < 0 || sy >= kScreenHeight) continue;
    const std::uint8_t* screen = ScreenRow(sy);
    for (int col = first; col <= last; ++col)
      packed[col / 2] = static_cast<std::uint8_t>(packed[col / 2] | screen[origin + col] << (col % 2 ? 0 : 4));
  }
}

void putimage(int left, int top, const void* image, int operation) {
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  switch (operation) {
    case kCopyPut:
      PutPixels(left, top, bytes, [](int, int source) { return source; });
      break;
    case kXorPut:
      PutPixels(left, top, bytes, [](int screen, int source) { return screen ^ source; });
      break;
    case kOrPut:
      PutPixels(left, top, bytes, [](int screen, int source) { return screen | source; });
      break;
    case kAndPut:
      PutPixels(left, top, bytes, [](int screen, int source) { return screen & source; });
      break;
    case kNotPut:
      // The mask keeps the inverted value within 4 bits: 5 becomes 10.
      PutPixels(left, top, bytes, [](int, int source) { return ~source & 15; });
      break;
    default:
      // An unknown operation draws nothing and sets no error.
      return;
  }
  MarkDrawn("putimage");
}

}  // namespace bgi

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file format of our stroked fonts (DATA/*.CHR), written by the
// generator and read by registerbgifont. All numbers are little-endian.
//
//   header     kHeaderSize bytes, the fields at the offsets below
//   glyphs     glyph count x kGlyphSize bytes: first point (u16), point
//              count (u8), advance in units (u8)
//   points     point count x kPointSize bytes: operation (u8, kMove or
//              kDraw), x (i8, units right of the pen), y (i8, units below
//              the baseline)
//
// A file holds exactly these three parts. A glyph's points run from its
// first point and start with a move. Units become pixels by the scale
// numerator / denominator at size 4 and by the size's factor otherwise.

#include <cstddef>
#include <cstdint>

namespace bgi::stroked_format {

inline constexpr std::uint8_t kMagic[4] = {'A', 'L', 'S', 'F'};
inline constexpr std::uint8_t kVersion = 1;

// Header field offsets.
inline constexpr std::size_t kVersionAt = 4;
inline constexpr std::size_t kFirstCodeAt = 5;
inline constexpr std::size_t kGlyphCountAt = 6;
inline constexpr std::size_t kTopAt = 7;          // units from the text's top down to the baseline
inline constexpr std::size_t kBottomAt = 8;       // units from the baseline down to the lowest stroke
inline constexpr std::size_t kScaleNumAt = 9;     // pixels per unit at size 4:
inline constexpr std::size_t kScaleDenAt = 10;    //   numerator / denominator
inline constexpr std::size_t kReservedAt = 11;    // 0
inline constexpr std::size_t kPointCountAt = 12;  // u16
inline constexpr std::size_t kHeaderSize = 14;

inline constexpr std::size_t kGlyphSize = 4;
inline constexpr std::size_t kPointSize = 3;

inline constexpr std::uint8_t kMove = 0;
inline constexpr std::uint8_t kDraw = 1;

// The largest file the format can describe: 255 glyphs (a u8 count) and
// 65535 points (a u16 count).
inline constexpr std::size_t kLargestFileSize = kHeaderSize + 255 * kGlyphSize + 65535 * kPointSize;

// The largest scale a file may ask for, in pixels per unit at size 4.
inline constexpr int kMaxScale = 4;

}  // namespace bgi::stroked_format

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Run-time conversion between UTF-8 and Mazovia, for scripted input and logs.

#include <string>
#include <string_view>

#include "platform/text/short_text.h"

namespace mazovia {

// The UTF-8 form of Mazovia bytes, each code shown as its screen glyph
// (control codes below 32 as their IBM glyphs).
std::string ToUtf8(std::string_view mazovia_bytes);

// The Mazovia form of a UTF-8 text; characters the code page lacks are dropped.
std::string FromUtf8(std::string_view utf8);

// The Mazovia code of a character, as FromUnicode gives it but found by a
// binary search; -1 when the code page lacks it.
int MazoviaCode(char32_t c);

// A line of a UTF-8 text file as the program reads it: each character as its
// Mazovia code, "?" for one the code page lacks or a malformed sequence, cut
// to 255 characters.
ShortText MazoviaLineFromUtf8(std::string_view utf8);

// True when the text is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// One character as UTF-8.
std::string EncodeUtf8(char32_t c);

}  // namespace mazovia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Mazovia code page: ASCII below 128, the Polish letters at their Mazovia
// places and code page 437 elsewhere from 128. Literals written in UTF-8 are
// converted at compile time with the _mz suffix; a character that the code
// page lacks does not compile.

#include <array>
#include <cstddef>
#include <string_view>

namespace mazovia {

// The character each of the 256 codes shows on screen. Codes 1 to 31 and 127
// are the IBM PC glyphs (smileys, arrows, triangles), 0 is blank.
inline constexpr std::array<char32_t, 256> kGlyphs = [] {
  std::array<char32_t, 256> g{};
  constexpr char32_t low[32] = {
      U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙',
      U'♂', U'♀', U'♪', U'♫', U'☼', U'►', U'◄', U'↕', U'‼', U'¶', U'§',
      U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};
  constexpr char32_t high[128] = {
      U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'ą', U'ç', U'ê', U'ë', U'è',
      U'ï', U'î', U'ć', U'Ä', U'Ą', U'Ę', U'ę', U'ł', U'ô', U'ö', U'Ć',
      U'û', U'ù', U'Ś', U'Ö', U'Ü', U'¢', U'Ł', U'¥', U'ś', U'ƒ', U'Ź',
      U'Ż', U'ó', U'Ó', U'ń', U'Ń', U'ź', U'ż', U'¿', U'⌐', U'¬', U'½',
      U'¼', U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢',
      U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐', U'└', U'┴',
      U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠',
      U'═', U'╬', U'╧', U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫',
      U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀', U'α', U'ß', U'Γ',
      U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ',
      U'ε', U'∩', U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°',
      U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};
  for (std::size_t i = 0; i < 32; ++i) g[i] = low[i];
  for (std::size_t i = 32; i < 127; ++i) g[i] = static_cast<char32_t>(i);
  g[127] = U'⌂';
  for (std::size_t i = 0; i < 128; ++i) g[128 + i] = high[i];
  return g;
}();

// The Mazovia code of a Unicode character, or -1 when the code page lacks it.
// Control characters stand for themselves; the IBM glyphs of codes 1 to 31
// and 127 are accepted too, so "↑" may be written for code 24.
constexpr int FromUnicode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 1; i < kGlyphs.size(); ++i)
    if (kGlyphs[i] == c) return static_cast<int>(i);
  return -1;
}

// What DecodeUtf8 returns for a malformed sequence: no character at all.
inline constexpr char32_t kMalformedUtf8 = 0x110000;

// Decodes one UTF-8 sequence starting at text[i]; advances i past it, or
// past the bytes read of a malformed one. Malformed are a stray continuation
// byte, the lead bytes C0, C1 and F5 to FF, overlong forms, surrogates,
// code points past U+10FFFF and cut sequences; they give kMalformedUtf8.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || lead > 0xF4) return kMalformedUtf8;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kMalformedUtf8;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};  // by extra bytes
  if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kMalformedUtf8;
  return c;
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
struct Encoded {
  std::array<char, N> bytes{};
  std::size_t length = 0;
};

template <std::size_t N>
consteval Encoded<N> Encode(const Utf8Literal<N>& literal) {
  Encoded<N> out;
  const std::string_view text(literal.bytes, N - 1);
  std::size_t i = 0;
  while (i < text.size()) {
    const int code = FromUnicode(DecodeUtf8(text, i));
    if (code < 0) throw "character not in the Mazovia code page";
    out.bytes[out.length++] = static_cast<char>(code);
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kEncoded = Encode(L);

}  // namespace mazovia

// "Wodór"_mz: the Mazovia bytes of a UTF-8 literal, as a string_view of
// static storage.
template <mazovia::Utf8Literal L>
consteval std::string_view operator""_mz() {
  return {mazovia::kEncoded<L>.bytes.data(), mazovia::kEncoded<L>.length};
}

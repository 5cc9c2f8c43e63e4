// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ShortText: a length-prefixed text of at most 255 Mazovia bytes, cut on
// assignment, as every text, file line and input of the program is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/mazovia.h"

class ShortText {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) { Assign(text); }  // NOLINT: implicit by design
  // A plain literal must be ASCII; write other texts as "..."_mz so that
  // they are converted to Mazovia.
  template <std::size_t N>
  consteval ShortText(const char (&literal)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i + 1 < N; ++i)
      if (static_cast<unsigned char>(literal[i]) >= 0x80) throw "non-ASCII literal without _mz";
    Assign(std::string_view(literal, N - 1));
  }

  constexpr void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(text.size() < kCapacity ? text.size() : kCapacity);
    for (std::size_t i = 0; i < length_; ++i) bytes_[i] = text[i];
  }
  constexpr void Append(std::string_view text) {
    for (char c : text) {
      if (length_ == kCapacity) return;
      bytes_[length_++] = c;
    }
  }
  constexpr void Append(char c) { Append(std::string_view(&c, 1)); }
  // Shortens the text to at most n bytes.
  constexpr void Truncate(std::size_t n) {
    if (n < length_) length_ = static_cast<std::uint8_t>(n);
  }

  constexpr std::string_view View() const { return {bytes_.data(), length_}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT
  std::string String() const { return std::string(View()); }
  constexpr std::size_t Size() const { return length_; }
  constexpr bool Empty() const { return length_ == 0; }
  // The byte at 0-based position i.
  constexpr std::uint8_t operator[](std::size_t i) const {
    return static_cast<std::uint8_t>(bytes_[i]);
  }

  friend constexpr bool operator==(const ShortText& a, const ShortText& b) {
    return a.View() == b.View();
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, kCapacity> bytes_{};
};

// Upper-casing changes the letters a to z only; Mazovia letters keep their case.
constexpr std::uint8_t UpperCase(std::uint8_t b) {
  return b >= 'a' && b <= 'z' ? static_cast<std::uint8_t>(b - 'a' + 'A') : b;
}

// Texts compare equal when they differ only in the case of a to z.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperCase(static_cast<std::uint8_t>(a[i])) != UpperCase(static_cast<std::uint8_t>(b[i]))) return false;
  return true;
}

// Whether the text begins with the prefix, a to z compared without case.
constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline ShortText UpperCase(std::string_view text) {
  ShortText out;
  for (char c : text) out.Append(static_cast<char>(UpperCase(static_cast<std::uint8_t>(c))));
  return out;
}

// Capitals for a to z and the Polish letters too, for a text shown in
// capitals; texts are never compared so.
inline ShortText UpperCaseWithPolish(std::string_view text) {
  constexpr std::string_view kSmall = "ąćęłńóśźż"_mz;
  constexpr std::string_view kCapital = "ĄĆĘŁŃÓŚŹŻ"_mz;
  ShortText out;
  for (char c : text) {
    const std::size_t polish = kSmall.find(c);
    out.Append(polish == std::string_view::npos ? static_cast<char>(UpperCase(static_cast<std::uint8_t>(c)))
                                                 : kCapital[polish]);
  }
  return out;
}

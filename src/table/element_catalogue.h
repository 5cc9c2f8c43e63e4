// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 110 elements the table shows: names, symbols, masses, categories and
// places, and their text lines in TextPage.

#include <array>

#include "platform/text/short_text.h"

enum class Category { kMetal, kNonmetal, kMetalloid, kGas };

// Rows 1 to 7 are the periods; the lanthanides and actinides have rows of
// their own below them.
inline constexpr int kLanthanideRow = 8;
inline constexpr int kActinideRow = 9;

struct Element {
  int Number;
  ShortText Name;  // Polish, the topic of its information window
  ShortText Symbol;
  ShortText LatinName;
  ShortText Mass;  // as shown in its cell
  Category Kind;
  int Column;  // 1 to 18
  int Row;     // 1 to 7, kLanthanideRow or kActinideRow
};

inline constexpr int kElementCount = 110;

// In atomic-number order: element n is entry n - 1.
extern const std::array<Element, kElementCount> kElements;

// The Polish name in columns 1-14, the symbol in 15-19, the Latin name from 20.
ShortText ElementLine(const Element& element);

// Writes the element lines into TextPage lines 1 to 110.
void BuildElementList();

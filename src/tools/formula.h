// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chemical formula as the molar-mass window takes it, in Mazovia bytes:
// element symbols as the table writes them or as they are written today
// (J and I, Lw and Lr, Unq and Rf ...), case-sensitive, each with a count of
// 1 to 999; groups in ( ) or [ ] four deep at most, with a count after
// them; spaces between the parts; and a hydrate or adduct part after "*",
// "." or "·" with a count before it (CuSO4*5H2O).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/short_text.h"

// Where a formula's mass is refused.
inline constexpr double kMostMolarMass = 1'000'000;

// One element of a formula: all its atoms, wherever they stand.
struct FormulaElement {
  int Number;
  ShortText Symbol;  // as first written in the formula
  std::int64_t Atoms;
  double Mass;  // of all its atoms, in u
  int PercentTenths;  // the share of the molar mass in tenths of a percent
};

struct FormulaMass {
  std::vector<FormulaElement> Elements;  // in the order they first appear
  double MolarMass;  // g/mol
  bool FromMassNumbers;  // an element without a stable isotope counted by its mass number
};

// A message in Polish (Mazovia) and the byte of the formula it is about.
struct FormulaError {
  ShortText Message;
  std::size_t Position;
};

using FormulaResult = std::variant<FormulaMass, FormulaError>;

// A value rounded to its decimals, written with a decimal comma: 249,68.
ShortText DecimalText(double value, int decimals);

// The elements' shares are rounded so that they add up to exactly 100,0 %.
FormulaResult ParseFormula(std::string_view formula);

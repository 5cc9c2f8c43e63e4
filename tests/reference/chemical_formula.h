// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chemical formulas as the reference texts write them: a term is a
// coefficient (2, 1/2 or n, apart or glued on), a formula and its charge:
// 2H2O, 3 Cu(NO3)2, Na[Al(OH)4], (C6H10O5)n, F3B-NH3, -CH2-CH2- (a piece of
// a chain), CuSO4*5H2O or CuSO4·5H2O, Cl* (a radical), H2O(c) (a state),
// e- (an electron), Ca2+, [Cu(NH3)4]2+, NH4+, Ca(2+), SO4 2-. A count
// before a final sign is the charge after one element or a "]" (Ca2+), a
// count of atoms otherwise (NH4+). Elements are written with today's
// symbols.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// An exact amount: coefficients may be fractions such as 1/2.
struct Fraction {
  long long num = 0;
  long long den = 1;
};

Fraction operator+(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
bool operator==(Fraction a, Fraction b);
std::string Text(Fraction f);  // 2, -1, 1/2

// The atoms by element and the charge of a term or a side.
struct Tally {
  std::map<std::string, Fraction> atoms;
  Fraction charge;
};

// Adds the term, times the factor, to the tally.
void Add(Tally& into, const Tally& term, Fraction times);

// The atoms and charge of one term written in one to three tokens; n is the
// number the letter n stands for. Nothing when they are not a term.
std::optional<Tally> ReadTerm(std::span<const std::string_view> tokens, long long n);

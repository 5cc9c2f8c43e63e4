// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chemical equations as the reference texts write them, and whether their
// atoms and charges balance. An equation is two sides with "->", "<=>",
// "<->" or "=" between them (each standing alone between spaces); a side is
// terms (see chemical_formula.h) joined by a lone "+". An equation with n
// must balance for n = 2 and n = 3.

#include <string>
#include <string_view>
#include <vector>

struct EquationFault {
  std::string equation;  // the terms as written, joined by single spaces
  std::string fault;     // "H: 4 -> 2, charge: +1 -> 0", or why it cannot be read
};

// The equations of one line of text (UTF-8) that do not balance. Around an
// arrow the sides reach from the nearest formulas as far as terms follow
// one another; a side is unreadable when a "+" stands before or after a
// word that is not a formula. An arrow between two unreadable sides is
// prose and so is an "=" with any side unreadable; any other unreadable
// side is a fault.
std::vector<EquationFault> UnbalancedEquationsIn(std::string_view line);

struct EquationReport {
  int line;           // 1-based, in the file
  std::string topic;  // its heading, UTF-8
  std::string text;   // the line, UTF-8
  EquationFault fault;
};

// The faults of every equation in a reference file (Mazovia): its body
// lines, each joined with the next when it ends with an arrow or a "+".
std::vector<EquationReport> UnbalancedEquationsInFile(const std::string& path);

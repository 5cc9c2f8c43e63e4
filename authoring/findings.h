// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the checkers share: the findings they report, in the order of the
// file's lines, and the test for bytes that are not text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Finding {
  int line = 0;         // 1-based; 0 when the finding is about the file as a whole
  std::string message;  // Polish, UTF-8
  bool hint = false;    // advice only: the program reads the file as meant
  bool operator==(const Finding&) const = default;
};

// Where a check reports its findings, one at a time, in the order of their
// lines.
using FindingSink = std::function<void(const Finding&)>;

// Whether the line holds a byte that is not text: a control code.
bool HasControlBytes(std::string_view line);
// A finding for every such byte of the line numbered line_number.
void FindControlBytes(int line_number, std::string_view line, const FindingSink& report);

// Sorts the findings by line, keeping the order of those of one line.
void SortByLine(std::vector<Finding>& findings);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checkers' tests: a clean file broken in one small way at a time, and
// the findings each breakage must give.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "authoring/findings.h"

namespace authoring_test {

struct Breakage {
  const char* name;
  void (*apply)(std::vector<std::string>& lines);
  std::vector<int> lines;          // of the findings, in order
  std::vector<std::string> words;  // one part of each finding's message
};

// Checks each breakage of the clean lines and expects its findings, at its
// lines and with its words.
template <typename Check, std::size_t N>
void ExpectEachBreakageFound(const std::vector<std::string>& clean, const Breakage (&breakages)[N], Check check) {
  for (const Breakage& b : breakages) {
    SCOPED_TRACE(b.name);
    std::vector<std::string> lines = clean;
    b.apply(lines);
    const std::vector<Finding> findings = check(lines);
    std::vector<int> at;
    for (const Finding& f : findings) at.push_back(f.line);
    ASSERT_EQ(at, b.lines);
    for (std::size_t i = 0; i < findings.size(); ++i)
      EXPECT_NE(findings[i].message.find(b.words[i]), std::string::npos) << findings[i].message;
  }
}

// The findings a check reports, in the order it reports them.
template <typename Check>
std::vector<Finding> Collected(Check check, std::string_view dos_name) {
  std::vector<Finding> findings;
  check(dos_name, [&](const Finding& finding) { findings.push_back(finding); });
  return findings;
}

}  // namespace authoring_test

// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz file checker over a clean file of its own and small breakages of
// it, each with the findings it must give.
#include "authoring/quiz_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/authoring/breakages.h"
#include "tests/support/scratch_folder.h"

namespace {

// Pyt:5, Odp:4 and the records 0 to 4: header lines 1-2, record n's key
// line at 3 + 4n.
std::vector<std::string> CleanQuiz() {
  std::vector<std::string> lines = {"Pyt:5", "Odp:4"};
  for (int n = 0; n < 5; ++n) lines.insert(lines.end(), {std::to_string(n), "Nazwa", "NaCl", "sól"});
  return lines;
}

constexpr int KeyLine(int record) { return 3 + 4 * record; }

using authoring_test::Breakage;

const Breakage kBreakages[] = {
    {"a blank before the value", [](std::vector<std::string>& l) { l[0] = "Pyt: 25"; }, {1}, {"daje 2"}},
    {"no number", [](std::vector<std::string>& l) { l[1] = "Odp:xx"; }, {2}, {"nie ma liczby"}},
    {"no header", [](std::vector<std::string>& l) { l.erase(l.begin()); }, {0}, {"brak nagłówka Pyt:"}},
    {"a missing record",
     [](std::vector<std::string>& l) { l.erase(l.begin() + KeyLine(4) - 1, l.begin() + KeyLine(4) + 3); },
     {0}, {"brak rekordu 4"}},
    {"a record shadowed by an earlier line that begins with its number",
     [](std::vector<std::string>& l) { l[KeyLine(1)] = "2 razy sól"; },
     {KeyLine(1) + 1}, {"rekord 2"}},
    {"a formula of 20 characters",
     [](std::vector<std::string>& l) { l[KeyLine(2) + 1] = std::string(20, 'C'); },
     {KeyLine(2) + 2}, {"wzór ma 20 znaków"}},
    {"a name of 45 characters",
     [](std::vector<std::string>& l) { l[KeyLine(3)] = std::string(45, 'n'); },
     {KeyLine(3) + 1}, {"nazwa ma 45 znaków"}},
    {"an empty line before the last record",
     [](std::vector<std::string>& l) { l.insert(l.begin() + KeyLine(4) - 1, ""); },
     {KeyLine(4), KeyLine(4) + 1}, {"pusta linia", "za pustą linią"}},
    {"a control byte", [](std::vector<std::string>& l) { l[KeyLine(0)] = "Na\x01zwa"; }, {KeyLine(0) + 1},
     {"bajt 01"}},
};

class QuizCheck : public ::testing::Test {
 protected:
  std::vector<Finding> Check(const std::vector<std::string>& lines) {
    // Each call writes the same file anew, so one breakage leaves nothing behind for the next.
    test_support::WriteDosFile("KX-TEST.PTC", lines);
    return authoring_test::Collected(CheckQuizFile, "KX-TEST.PTC");
  }
  test_support::ScratchFolder folder_;
};

// The breakage test relies on this: only if the clean file gives no findings do those it sees come
// from the breakage.
TEST_F(QuizCheck, ACleanFileHasNoFindings) { EXPECT_TRUE(Check(CleanQuiz()).empty()); }

TEST_F(QuizCheck, EachBreakageIsFoundAtItsLine) {
  authoring_test::ExpectEachBreakageFound(CleanQuiz(), kBreakages,
                                          [this](const std::vector<std::string>& lines) { return Check(lines); });
}

}  // namespace

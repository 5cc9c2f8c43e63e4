// SPDX-License-Identifier: GPL-3.0-or-later
// The reference file checker over a complete file of its own and small
// breakages of it, each with the findings it must give.
#include "authoring/reference_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/mazovia.h"
#include "tests/authoring/breakages.h"
#include "tests/support/scratch_folder.h"
#include "reference/topic_keys.h"

namespace {

// A clean file: every key of the program with one line of text.
std::vector<std::string> CleanLines() {
  std::vector<std::string> lines;
  for (const ShortText& key : ProgramTopicKeys()) {
    lines.push_back(key.String());
    lines.push_back("Tekst tematu.");
    lines.push_back("*END");
  }
  return lines;
}

// The 1-based line of a heading in CleanLines().
int HeadingLine(std::string_view key) {
  const std::vector<std::string> lines = CleanLines();
  for (std::size_t i = 0; i < lines.size(); i += 3)
    if (lines[i] == key) return static_cast<int>(i) + 1;
  return -1;
}

class ReferenceCheck : public ::testing::Test {
 protected:
  std::vector<Finding> Check(const std::vector<std::string>& lines) {
    test_support::WriteDosFile("KOLBEX.PTC", lines);
    return authoring_test::Collected(CheckReferenceFile, "KOLBEX.PTC");
  }

  test_support::ScratchFolder folder_;
};

using authoring_test::Breakage;

const int kLast = static_cast<int>(CleanLines().size());  // the last *END
const int kIron = HeadingLine("Żelazo"_mz);
const int kOxygen = HeadingLine("Tlen");

const Breakage kBreakages[] = {
    {"an empty line before the last topic",
     [](std::vector<std::string>& l) { l.insert(l.end() - 3, ""); },
     {kLast - 2, kLast - 1}, {"pusta linia", "za pustą linią"}},
    {"the last topic without its *END", [](std::vector<std::string>& l) { l.pop_back(); },
     {kLast - 2}, {"brak linii *END"}},
    {"a body of 110 lines",
     [](std::vector<std::string>& l) { l.insert(l.begin() + 1, 109, "Dalszy tekst."); },
     {1}, {"110 linii treści"}},
    {"a line of 54 characters",
     [](std::vector<std::string>& l) { l[static_cast<std::size_t>(kIron)] = std::string(54, 'x'); },
     {kIron + 1}, {"54 znaków"}},
    {"a tab in a line", [](std::vector<std::string>& l) { l[1] = "Tekst\ttematu."; }, {2}, {"bajt 09"}},
    {"a body line equal to a later key",
     [](std::vector<std::string>& l) { l[1] = "TLEN"; },
     {2}, {"w linii " + std::to_string(kOxygen)}},
    {"a key without a topic",
     [](std::vector<std::string>& l) { l.erase(l.begin() + kIron - 1, l.begin() + kIron + 2); },
     {0}, {"\"Żelazo\": brak tematu"}},
};

TEST_F(ReferenceCheck, ACleanFileHasNoFindings) { EXPECT_TRUE(Check(CleanLines()).empty()); }

TEST_F(ReferenceCheck, EachBreakageIsFoundAtItsLine) {
  authoring_test::ExpectEachBreakageFound(CleanLines(), kBreakages,
                                          [this](const std::vector<std::string>& lines) { return Check(lines); });
}

TEST_F(ReferenceCheck, HeadingsMatchAsTheProgramMatchesThem) {
  std::vector<std::string> lines = CleanLines();
  // Small letters a-z match; a capital Ó for ó does not.
  lines[static_cast<std::size_t>(kOxygen - 1)] = "tlen";
  EXPECT_TRUE(Check(lines).empty());
  lines[0] = "WODÓR"_mz;
  const std::vector<Finding> findings = Check(lines);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].message.find("\"Wodór\": brak tematu"), std::string::npos) << findings[0].message;
}


// A teacher's file may hold a law's former, misspelt heading: the program
// finds it, so the checker only advises the right spelling.
TEST_F(ReferenceCheck, AFormerHeadingIsAHintAndAMissingOneStillAFinding) {
  const std::string right("Reguła Hunda"_mz);
  const std::string former("Reguła Huda"_mz);
  const int line = HeadingLine(right);
  struct Case {
    const char* what;
    std::string heading;  // in place of the right one; empty: the topic left out
    std::vector<Finding> findings;
  };
  const Case cases[] = {
      {"the right heading", right, {}},
      {"only the former heading", former,
       {{line, "dawny nagłówek \"Reguła Huda\": program go znajdzie, ale dziś pisze się \"Reguła Hunda\"", true}}},
      {"neither", "", {{0, "klucz \"Reguła Hunda\": brak tematu z takim nagłówkiem"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = CleanLines();
    const auto at = lines.begin() + line - 1;
    if (c.heading.empty())
      lines.erase(at, at + 3);
    else
      *at = c.heading;
    EXPECT_EQ(Check(lines), c.findings) << c.what;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Both checkers over a small file in each encoding: the encoding they read
// it in, and the letters of Windows-1250 or ISO 8859-2 that they report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/quiz_check.h"
#include "authoring/reference_check.h"
#include "platform/text/mazovia.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::TextEncoding;

struct EncodingCase {
  const char* what;
  std::vector<std::string> lines;
  TextEncoding encoding;
  int finding_line;  // of the finding on the encoding; 0 for none
  const char* page;  // named in it
};

const EncodingCase kCases[] = {
    {"ASCII", {"Tlen", "Zolw", "*END"}, TextEncoding::kAscii, 0, ""},
    {"Mazovia", {"Tlen", std::string("Żółw i sąsiad, Ś Ź Ą"_mz), "*END"}, TextEncoding::kMazovia, 0, ""},
    {"UTF-8", {"Tlen", "Żółw i sąsiad", "*END"}, TextEncoding::kUtf8, 0, ""},
    {"Windows-1250", {"Tlen", "\xAF\xF3\xB3w i s\xB9siad", "\xB9", "*END"}, TextEncoding::kMazovia, 2,
     "Windows-1250"},
    {"ISO 8859-2", {"Tlen", "Zolw", "\xAF\xF3\xB3w i s\xB1siad", "*END"}, TextEncoding::kMazovia, 3,
     "ISO 8859-2"},
    // A Mazovia shade (B1) is ISO 8859-2's ą; a Mazovia Ż (A1) is a letter either way.
    {"a Mazovia shade beside a Mazovia letter", {"Tlen", "\xB1\xA1", "*END"}, TextEncoding::kMazovia, 2, "ISO 8859-2"},
};

template <typename Check>
void ExpectEncodingFound(Check check) {
  test_support::ScratchFolder folder;
  for (const EncodingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    test_support::WriteDosFile("FILE.PTC", c.lines);
    std::vector<Finding> about_encoding;
    const TextEncoding encoding = check("FILE.PTC", [&](const Finding& f) {
      if (f.message.find("alembo-convert") != std::string::npos) about_encoding.push_back(f);
    });
    EXPECT_EQ(encoding, c.encoding);
    if (c.finding_line == 0) {
      EXPECT_TRUE(about_encoding.empty());
      continue;
    }
    ASSERT_EQ(about_encoding.size(), 1u);
    EXPECT_EQ(about_encoding[0].line, c.finding_line);
    EXPECT_FALSE(about_encoding[0].hint);
    EXPECT_NE(about_encoding[0].message.find(c.page), std::string::npos) << about_encoding[0].message;
  }
}

TEST(EncodingCheck, TheReferenceCheckerSaysTheEncodingAndFindsOtherCodePages) {
  ExpectEncodingFound(CheckReferenceFile);
}

TEST(EncodingCheck, TheQuizCheckerSaysTheEncodingAndFindsOtherCodePages) { ExpectEncodingFound(CheckQuizFile); }

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The section loader and the typed search, over the fixture file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"
#include "tests/reference/reference_fixture.h"
#include "tests/support/font_files.h"

namespace reference_test {
namespace {

using ReferenceFile = ReferenceScreen;

// Checks how a topic is loaded into the text page by its heading, and how a typed text is searched
// for in the same file. Tables of cases drive most of the work. The page and the line count are
// shared state that outlives a call, so the tests fill them with marker values first and can then
// tell what a load wrote from what it left alone. Some tests replace or remove KOLBEX.PTC in the
// current folder before they call the loader.
struct LoadCase {
  std::string_view key;
  TopicLoad load;
  int line_count;              // TopicLineCount after it; 99: as before
  std::string_view first_line;  // TextPage line 1 after it
};

// Set before each load and expected again when the load fails or finds no terminator. No case
// expects 99 as a real count, so the two cannot be confused.
constexpr int kBefore = 99;

const LoadCase kLoadCases[] = {
    {"Lit", TopicLoad::kLoaded, 2, "Lit jest najlżejszym metalem."_mz},
    {"Litowce", TopicLoad::kLoaded, 3, "Litowce to metale alkaliczne: lit, sód, potas,"_mz},
    {"LIT", TopicLoad::kLoaded, 2, "Lit jest najlżejszym metalem."_mz},
    {"Rad", TopicLoad::kLoaded, 2, "Rad jest pierwiastkiem promieniotwórczym."_mz},
    {"Radon", TopicLoad::kLoaded, 2, "Radon jest promieniotwórczym gazem szlachetnym."_mz},
    // WODÓR with a capital Ó does not match; WODóR is the first that does.
    {"Wodór"_mz, TopicLoad::kLoaded, 4, "Wodór jest najlżejszym pierwiastkiem."_mz},
    {"Pusty", TopicLoad::kLoaded, 1, ""},
    {"Długi"_mz, TopicLoad::kLoaded, 110, "Wiersz 1"},
    {"Bez końca"_mz, TopicLoad::kUnterminated, kBefore, "Ciąg 1"_mz},
    // A body line equal to a key, earlier in the file, is its heading.
    {"Tlen", TopicLoad::kLoaded, 2, "Ta linia stoi po wierszu Tlen."},
    {"Lit ", TopicLoad::kNotFound, kBefore, "stale"},
    {"Li", TopicLoad::kNotFound, kBefore, "stale"},
    {"Ukryty", TopicLoad::kNotFound, kBefore, "stale"},  // after an empty line
    {"Brak", TopicLoad::kNotFound, kBefore, "stale"},
};

TEST_F(ReferenceFile, LoadTopicFindsTheWholeLineFirstInTheFile) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(std::string(c.key));
    reference.TopicLineCount = kBefore;
    for (int l = 0; l <= TextPage::kLastLine; ++l) text_page.SetLine(l, "stale");
    EXPECT_EQ(LoadTopic(c.key), c.load);
    EXPECT_EQ(reference.TopicLineCount, c.line_count);
    EXPECT_EQ(text_page.Line(1).View(), c.first_line);
    EXPECT_EQ(text_page.Line(0).View(), "stale") << "line 0 is never written";
    if (c.load == TopicLoad::kLoaded) {
      // A successful load must also clear the rest of the page, or the end of a longer topic would
      // show below a shorter one. ASSERT stops at the first line left over instead of reporting
      // each one.
      for (int l = c.line_count; l <= TextPage::kLastLine; ++l)
        ASSERT_TRUE(text_page.Line(l).Empty()) << "line " << l << " after the terminator";
    }
  }
}

TEST_F(ReferenceFile, BodyLinesAreTakenAsTheyComeUpToTheTerminator) {
  // ASSERT, because after a failed load the page lines checked next would say nothing about this
  // topic.
  ASSERT_EQ(LoadTopic("wodór"_mz), TopicLoad::kLoaded);
  EXPECT_EQ(text_page.Line(2).View(), "*end to jeszcze treść"_mz) << "a small *end is text";
  EXPECT_EQ(text_page.Line(3).View(), "Druga linia treści."_mz);
  ASSERT_EQ(LoadTopic("Długi"_mz), TopicLoad::kLoaded);
  EXPECT_EQ(text_page.Line(109).View(), "Wiersz 109");
  ASSERT_EQ(LoadTopic("Bez końca"_mz), TopicLoad::kUnterminated);
  // Without a terminator the lines are still stored, here up to the 110th, though the count stays
  // as it was.
  EXPECT_EQ(text_page.Line(110).View(), "Ciąg 110"_mz);
}

struct RespeltCase {
  std::string_view key;
  TopicLoad load;
  std::string_view first_line;
};

// A file of a teacher's own: one law under both spellings, the former first,
// one under its former spelling only, and one missing.
const RespeltCase kRespeltCases[] = {
    {"Prawo Faradaya", TopicLoad::kLoaded, "Nowy nagłówek."_mz},
    {"Reguła Hunda"_mz, TopicLoad::kLoaded, "Dawny nagłówek."_mz},
    {"Reguła Cailleteta i Mathiasa"_mz, TopicLoad::kNotFound, "stale"},
};

TEST_F(ReferenceFile, ARespeltHeadingFallsBackToItsFormerSpelling) {
  std::vector<std::string> lines;
  for (const char* utf8 : {"Prawo Faraday`a", "Dawny nagłówek.", "*END", "Prawo Faradaya", "Nowy nagłówek.", "*END",
                           "Reguła Huda", "Dawny nagłówek.", "*END"})
    lines.push_back(mazovia::FromUtf8(utf8));
  // Written in Mazovia, the encoding of the keys, so that headings with Polish letters can match.
  test_support::WriteDosFile("KOLBEX.PTC", lines);
  // The first case expects the new text although the former spelling stands earlier in the file:
  // the present spelling has to be looked for in the whole file before the former one is tried.
  for (const RespeltCase& c : kRespeltCases) {
    SCOPED_TRACE(mazovia::ToUtf8(c.key));
    text_page.SetLine(1, "stale");
    EXPECT_EQ(LoadTopic(c.key), c.load);
    EXPECT_EQ(text_page.Line(1).View(), c.first_line);
  }
}

TEST_F(ReferenceFile, LoadTopicShowsThePleaseWaitBoxOnlyWhenAsked) {
  ASSERT_TRUE(test_support::RegisterFonts(1));
  for (const bool wait_box : {false, true}) {
    // Texts logged before this round must not count as its own.
    texts_.clear();
    shell.WaitBoxOnLoad = wait_box;
    LoadTopic("Lit");
    const bool shown = std::any_of(texts_.begin(), texts_.end(),
                                   [](const test_support::TextCall& call) { return call.text == "czekac..."; });
    EXPECT_EQ(shown, wait_box);
  }
}

struct FindCase {
  std::string_view text;
  bool found;
};

// The beginning of a line is enough here, unlike in LoadTopic, which needs the whole heading. An
// empty text finds nothing, although every line begins with it.
const FindCase kFindCases[] = {
    {"WOD", true},       {"wod", true},      {"wOd", true},     {"LITOWCE TO", true},
    {"*END, A PO", true}, {"WIERSZ 109", true}, {"TA LINIA STOI", true},
    {"", false},         {"UKRYTY", false},  {"WIERSZ 4 PO", false},  // after the empty line
    {"ŻELAZO"_mz, true}, {"LITOWCEX", false}, {"żELAZO"_mz, false},  // a small ż stays small
};

TEST_F(ReferenceFile, FindTopicTextFindsALineBeginningWithTheText) {
  for (const FindCase& c : kFindCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(FindTopicText("KOLBEX.PTC", c.text), c.found);
  }
  EXPECT_FALSE(FindTopicText("BRAK.PTC", "WOD"));
  // "WOD" is found while the file exists, so the false below comes from its absence.
  std::filesystem::remove("KOLBEX.PTC");
  EXPECT_FALSE(FindTopicText("KOLBEX.PTC", "WOD"));
}

TEST_F(ReferenceFile, AFolderInPlaceOfTheFileEndsTheProgramWithItsErrorNumber) {
  // The file has to go first, since a folder cannot be created under a name already taken.
  std::filesystem::remove("KOLBEX.PTC");
  std::filesystem::create_directory("KOLBEX.PTC");
  testing::internal::CaptureStderr();
  try {
    // The program's end arrives as a thrown ProgramExit, so the line after this call is reached
    // only if the load returns.
    LoadTopic("Lit");
    ADD_FAILURE() << "a folder was read";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 5);
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("KOLBEX.PTC"), std::string::npos);
}

}  // namespace
}  // namespace reference_test

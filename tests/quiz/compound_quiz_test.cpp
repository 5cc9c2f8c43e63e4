// SPDX-License-Identifier: GPL-3.0-or-later
// The compound quiz and its quiz file: the numbering from the random start,
// the points and marks, the answer's field and comparison, the headers, and
// the boxes for a missing file or a missing first record.
#include "quiz/compound_quiz.h"

#include <set>
#include <string>

#include "platform/text/mazovia.h"
#include "quiz/quiz_file.h"
#include "quiz/test_menu.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_test {
namespace {

// Plays the compound quiz from start to end with scripted answers. A test writes KX-TEST.PTC,
// queues its answers on the host and only then runs the quiz, which must return once they are
// used. Results are read back from the text last drawn at a given place, or from the shared
// text_page that holds the current record. Later tests call the quiz file's readers directly,
// without a run.
constexpr int X = 99, Y = 99;

// A quiz file of records 0 to count - 1: "Związek n", formula "Xn".
void WriteQuizFile(const std::string& pyt, const std::string& odp, int count, int skipped = -1) {
  std::vector<std::string> lines = {"Pyt:" + pyt, "Odp:" + odp};
  for (int n = 0; n < count; ++n) {
    if (n == skipped) continue;
    lines.insert(lines.end(), {std::to_string(n), std::string("Związek "_mz) + std::to_string(n),
                               "Xn" + std::to_string(n), "uwaga"});
  }
  test_support::WriteDosFile("KX-TEST.PTC", lines);
}

// Takes the digits after the first space, so "Związek 7" gives 7. A text without a number there
// makes stoi throw.
int QuestionNumber(const std::string& name) { return std::stoi(name.substr(name.find(' ') + 1)); }

// The formula, or a wrong answer.
Answer Formula(bool right) {
  // The page is read when the quiz asks, not when the answer is queued, because the formula is
  // known only once the question is loaded.
  return [right] { return TypedLine(right ? text_page.Line(1).View() : "Zz"); };
}

using CompoundQuiz = QuizScreen;

TEST_F(CompoundQuiz, TenQuestionsRunOnFromARandomStartAndWrapAfterN) {
  // Different start times seed different first questions, and the numbering rule must hold for
  // each.
  for (const std::uint32_t start_ms : {36'000'000u, 36'000'370u, 40'123'450u}) {
    Restart(start_ms);
    WriteQuizFile("20", "10", 20);
    std::vector<int> asked;
    for (int i = 0; i < 10; ++i)
      host_->Answer([&asked] {
        asked.push_back(QuestionNumber(text_page.Line(0).String()));
        return Formula(true)();
      });
    host_->Answer(Key('\r'));
    ASSERT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_LT(asked[0], 20);
    // Numbers wrap after the test length of 10, not after the 20 records: 9, 10, 0, 1. A start
    // above 10, such as 15, is followed by 0.
    for (std::size_t i = 1; i < asked.size(); ++i)
      EXPECT_EQ(asked[i], asked[i - 1] + 1 > 10 ? 0 : asked[i - 1] + 1) << i;
    // Numbers 0 to 10 make eleven values, so ten questions in a row never repeat one.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 10u);
    EXPECT_EQ(LastTextAt(X + 459 + 16, Y + 44 + 11), "Pyt.: 10/10");
  }
}

struct MarkCase {
  int right;
  const char* mark;
};

TEST_F(CompoundQuiz, ThePointsGiveTheMark) {
  const MarkCase cases[] = {{10, "Bardzo dobry (5)!!!!!"}, {7, "Dobry (4)!!!!"}, {4, "Dostateczny (3)!!!"},
                            {3, "Niedostateczny (2)!!"}, {0, "Niedostateczny (2)!!"}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.right);
    Restart();
    WriteQuizFile("20", "10", 20);
    // The first answers are right and the rest wrong. A wrong answer uses up its question too, so
    // ten answers always finish the test.
    for (int i = 0; i < 10; ++i) host_->Answer(Formula(i < c.right));
    host_->Answer(Key('\r'));
    ASSERT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
    EXPECT_EQ(LastTextAt(X + 99, Y + 122), c.mark);
    EXPECT_EQ(LastTextAt(X + 412 + 16, Y + 44 + 11), "Odp.: " + std::to_string(c.right));
  }
  // 7 right: 35 + 6 = 41 points, 4; 3 right: 15 + 14 = 29, 2.
  EXPECT_EQ(CompoundMarkText(41, 10).View(), "Dobry (4)!!!!");
  EXPECT_EQ(CompoundMarkText(29, 10).View(), "Niedostateczny (2)!!");
  // 495 points would not fit in one byte, so this guards the arithmetic for the longest test two
  // digits can ask for.
  EXPECT_EQ(CompoundMarkText(99 * 5, 99).View(), "Bardzo dobry (5)!!!!!") << "99 right answers";
}

TEST_F(CompoundQuiz, TheAnswerIsComparedWithCaseSignificantInAFieldNoLongerThanTheFormula) {
  WriteQuizFile("5", "3", 5);
  host_->Answer([] { return TypedLine(UpperCase(text_page.Line(1)).View()); });  // XN2 for Xn2
  // The field takes no more characters than the formula has, so the extra "xyz" is lost and the
  // answer counts as right.
  host_->Answer([] { return TypedLine(text_page.Line(1).String() + "xyz"); });  // cut to the formula
  host_->Answer(Key('\x1b'));
  EXPECT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
  EXPECT_EQ(LastTextAt(X + 412 + 16, Y + 44 + 11), "Odp.: 1");
  // The 2 counts the answers given, right or wrong, before Esc left the third question.
  EXPECT_EQ(LastTextAt(X + 459 + 16, Y + 44 + 11), "Pyt.: 3/2");
}

TEST_F(CompoundQuiz, EnterOnAnEmptyFieldEndsItWithoutResults) {
  WriteQuizFile("5", "3", 5);
  host_->Answer([] { return TypedLine(""); });
  EXPECT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
  EXPECT_EQ(LastTextAt(X + 55, Y + 77), "(none)");
}

TEST_F(CompoundQuiz, AMissingFirstRecordShowsThatItIsMissing) {
  // The start question depends on the clock, so up to 100 start times, 10 ms apart, are tried
  // until one begins at question 1, the record left out.
  for (std::uint32_t start_ms = 36'000'000u; start_ms < 36'001'000u; start_ms += 10) {
    Restart(start_ms);
    WriteQuizFile("3", "2", 3, 1);
    std::string first;
    host_->Answer([&first] {
      first = text_page.Line(0).String();
      return TypedLine("");
    });
    EXPECT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
    if (first.find("Brak") != std::string::npos) {
      EXPECT_EQ(first, "Brak pytania nr 1 w pliku KX-TEST.PTC");
      return;
    }
  }
  FAIL() << "no start at question 1";
}

TEST_F(CompoundQuiz, AHeaderMissingOrZeroStopsItBeforeItsWindow) {
  // A zero, letters and a blank all count as no value, and then nothing at all may be drawn.
  for (const auto& [pyt, odp] : {std::pair{"0", "5"}, {"5", "xx"}, {"5", " "}}) {
    Restart();
    WriteQuizFile(pyt, odp, 5);
    EXPECT_TRUE(Returns([] { RunCompoundQuiz(X, Y); }));
    EXPECT_TRUE(texts_.empty()) << pyt << " " << odp;
  }
}

struct HeaderCase {
  std::string_view columns;
  int value;
};

TEST_F(CompoundQuiz, HeaderValuesAreReadFromColumnsFiveAndSix) {
  // A leading blank is accepted, but a letter in either column spoils the whole value: "5x" gives
  // 0, not 5.
  const HeaderCase cases[] = {{"25", 25}, {"7", 7}, {" 2", 2}, {"99", 99}, {"00", 0},
                              {"x5", 0},  {"5x", 0}, {"", 0},  {"  ", 0}};
  for (const HeaderCase& c : cases) EXPECT_EQ(HeaderValue(c.columns), c.value) << c.columns;
  // Only columns 5 and 6 count: "pyt: 25" gives a blank and "2", and the "5" in column 7 is
  // ignored. Keys match in either case.
  test_support::WriteDosFile("KX-TEST.PTC", {"pyt: 25", "ODP:7", "0"});
  EXPECT_EQ(QuestionCountText().View(), " 2");
  EXPECT_EQ(TestLengthText().View(), "7");
}

TEST_F(CompoundQuiz, ARecordIsFoundByTheFirstLineThatBeginsWithItsNumber) {
  // The search for "10" passes over the line "1", which is too short to begin with it. The search
  // for "1" would also accept "10", and finds the right record only because "1" comes first. The
  // empty line ends the search, so record 2 is out of reach.
  test_support::WriteDosFile("KX-TEST.PTC", {"Pyt:20", "Odp:10", "1", "Jeden", "A1", "-", "10", std::string("Dziesięć"_mz), "A10", "-", "",
                            "2", "Dwa", "A2", "-"});
  ASSERT_TRUE(LoadQuizRecord(kQuizFile, "10"));
  EXPECT_EQ(text_page.Line(0).View(), "Dziesięć"_mz);
  ASSERT_TRUE(LoadQuizRecord(kQuizFile, "1"));
  EXPECT_EQ(text_page.Line(1).View(), "A1");
  EXPECT_FALSE(LoadQuizRecord(kQuizFile, "2")) << "after the empty line";
  EXPECT_EQ(text_page.Line(1).View(), "A1") << "the page unchanged";
  EXPECT_EQ(FindKeyLine(kQuizFile, "odp:").View(), "ODP:10");
}

TEST_F(CompoundQuiz, WithoutTheQuizFileTheMenuSaysSo) {
  // No quiz file is written first, so this menu choice leads to the message box, which the Enter
  // queued next closes.
  host_->Answer(Key('z'));
  host_->Answer(Key('\r'));
  EXPECT_TRUE(Returns(RunTestMenu));
  EXPECT_EQ(LastTextAt(198 + 33, 198 + 55), "Nie ma pliku: KX-TEST.PTC");
}

}  // namespace
}  // namespace quiz_test

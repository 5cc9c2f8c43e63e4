// SPDX-License-Identifier: GPL-3.0-or-later
// The test menu and the element quizzes, answered by a pupil who knows (or
// misses on purpose) each answer: the counts, the gauges, the summary and
// its mark, and leaving early.
#include "quiz/element_quizzes.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/random_numbers.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "quiz/comments.h"
#include "quiz/finish.h"
#include "quiz/test_menu.h"
#include "table/element_catalogue.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_test {
namespace {

constexpr int X = 99, Y = 99;  // the quiz window and the summary

// The choice quiz's answer: the right place, or the next one.
Answer Choice(bool right) {
  return [right] {
    const int place = right ? quiz.Slots.RightPlace : quiz.Slots.RightPlace % 4 + 1;
    return Key(static_cast<char>('0' + place))();
  };
}

// The symbol quiz's answer: the expected symbol, or one it is not.
Answer Symbol(bool right) {
  return [right] { return TypedLine(right ? quiz.ExpectedSymbol.View() : "Xq"); };
}

using ElementQuiz = QuizScreen;

struct RunCase {
  const char* name;
  char menu_key;
  Answer (*answer)(bool);
  int right;  // of the ten answers, the first ones
  const char* mark;
  int mark_colour;
};

const RunCase kRuns[] = {
    {"names, ten right", 'n', Choice, 10, "Bardzo dobry !!!!", 1},
    {"symbols, nine right", 's', Choice, 9, "Bardzo dobry !!!!", 1},
    {"Polish names, seven right", 'l', Symbol, 7, "Dobry !!!!", 1},
    {"Latin names, five right", 'a', Symbol, 5, "Dostateczny", 2},
    {"names, three right", 'n', Choice, 3, "Mierny", 4},
    {"symbols, two right", 's', Choice, 2, "Beton !!!!", 4},
    {"Polish names, none right", 'l', Symbol, 0, "Beton !!!!", 4},
};

TEST_F(ElementQuiz, EachQuizRunsToItsSummaryWithItsMark) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    Restart();
    host_->Answer(Key(c.menu_key));
    const bool symbol_quiz = c.menu_key == 'l' || c.menu_key == 'a';
    if (symbol_quiz) host_->Answer(Key('\r'));  // the rule box's "Zamknij"
    for (int i = 0; i < 10; ++i) host_->Answer(c.answer(i < c.right));
    host_->Answer(Key('\r'));  // the summary's "Koniec"
    ASSERT_TRUE(Returns(RunTestMenu));
    EXPECT_EQ(quiz.Score.Right, c.right);
    EXPECT_EQ(quiz.Score.Wrong, 10 - c.right);
    EXPECT_EQ(LastTextAt(X + 99, Y + 44), "Dobrych: " + std::to_string(c.right));
    EXPECT_EQ(LastTextAt(X + 22, Y + 77), "Niepoprawnych: " + std::to_string(10 - c.right));
    EXPECT_EQ(LastTextAt(X + 111, Y + 124), c.mark);
    EXPECT_EQ(LastColourAt(X + 111, Y + 124), c.mark_colour);
    EXPECT_EQ(host_->reactions.size(), 10u);
  }
}

TEST_F(ElementQuiz, TheGaugesGrowTwelveAStepAndStopAt118) {
  host_->Answer(Key('n'));
  for (int i = 0; i < 10; ++i) host_->Answer(Choice(true));
  EXPECT_FALSE(Returns(RunTestMenu));  // ends in the summary
  // Both gauges after ten right answers: 120 pixels drawn 118 high.
  for (const int inside_x : {X + 414, X + 451}) {
    EXPECT_EQ(bgi::getpixel(inside_x + 10, Y + 46 + 117), inside_x == X + 414 ? 3 : 2);
    EXPECT_NE(bgi::getpixel(inside_x + 10, Y + 46 + 118), inside_x == X + 414 ? 3 : 2);
  }
  EXPECT_EQ(LastTextAt(X + 466, Y + 55), "Pytania: 100%");
  EXPECT_EQ(LastTextAt(X + 429, Y + 55), "Odp.: 100%");
}

TEST_F(ElementQuiz, AWrongChoiceAsksTheSameQuestionAgainAndCountsOnlyTheAnswersGauge) {
  host_->Answer(Key('n'));
  host_->Answer(Choice(false));
  host_->Answer(Choice(false));
  host_->Answer(Key('\x1b'));
  EXPECT_TRUE(Returns(RunTestMenu));
  EXPECT_EQ(quiz.Score.Wrong, 2);
  EXPECT_EQ(LastTextAt(X + 466, Y + 55), "Pytania: 20%");
  EXPECT_EQ(LastTextAt(X + 429, Y + 55), "(none)") << "no right answer yet";
}

TEST_F(ElementQuiz, LeavingEarlyGivesNoSummary) {
  const std::vector<std::vector<Answer>> ways = {
      {Key('n'), Choice(true), Key('\x1b')},                        // Esc in the choice quiz
      {Key('l'), Key('\r'), Symbol(true), [] { return TypedLine(""); }},  // Enter on an empty field
      {Key('a'), Key('\r'), Key('\x1b')},                           // Esc in the symbol quiz
  };
  for (const auto& answers : ways) {
    Restart();
    for (const Answer& answer : answers) host_->Answer(answer);
    EXPECT_TRUE(Returns(RunTestMenu));
    EXPECT_EQ(LastTextAt(X + 99, Y + 44), "(none)");
  }
}

TEST_F(ElementQuiz, TheSymbolIsComparedWithCaseSignificant) {
  host_->Answer(Key('l'));
  host_->Answer(Key('\r'));
  int shown = 0;
  host_->Answer([&] {
    shown = 0;
    for (int n = 1; n <= 102; ++n)
      if (TypedSymbol(n) == quiz.ExpectedSymbol) shown = n;
    ShortText upper = UpperCase(quiz.ExpectedSymbol);
    if (upper == quiz.ExpectedSymbol) upper.Append(" ");  // a one-letter symbol: Fe and "H " differ too
    return TypedLine(upper.View());
  });
  EXPECT_FALSE(Returns(RunTestMenu));
  EXPECT_EQ(quiz.Score.Wrong, 1);
  EXPECT_GT(shown, 0);
}

// At midnight the clock seeds the generator so that the first draw is 0,
// and the clock does not move while the question is drawn.
TEST_F(ElementQuiz, ADrawOfNoElementIsDrawnAgainWithinOneTick) {
  Restart(0);
  BuildElementList();
  ASSERT_EQ(RandomBelow(103), 0);
  NewSymbolQuestion();
  EXPECT_FALSE(quiz.ExpectedSymbol.Empty());
}

TEST_F(ElementQuiz, TheColumnCutsOfTheElementLines) {
  BuildElementList();
  EXPECT_EQ(TypedSymbol(1).View(), "H");
  EXPECT_EQ(TypedSymbol(26).View(), "Fe");
  EXPECT_EQ(TypedSymbol(53).View(), "J");
  EXPECT_EQ(TypedSymbol(92).View(), "U");
  EXPECT_EQ(TypedSymbol(104).View(), "Unq");
  EXPECT_EQ(Symbol3(26).View(), "Fe ");
  EXPECT_EQ(PolishName12(59).View(), "Prazeodym   ");
  EXPECT_EQ(PolishName9(59).View(), "Prazeodym");
  EXPECT_EQ(LatinName11(59).View(), "Praseodymiu");
  EXPECT_EQ(LatinName11(91).View(), "Protactiniu");
}

TEST_F(ElementQuiz, TodaysSymbolsAreRightAnswersToo) {
  BuildElementList();
  const struct {
    int element;
    std::string_view typed;
    bool right;
  } cases[] = {
      {53, "J", true},    {53, "I", true},    {53, "j", false},  {53, "i", false},   {103, "Lw", true},
      {103, "Lr", true},  {104, "Unq", true}, {104, "Rf", true}, {104, "Un", false}, {110, "Ds", true},
      {26, "Fe", true},   {26, "I", false},   {53, "Lr", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolAnswerRight(c.element, c.typed), c.right) << c.element << c.typed;
}

TEST_F(ElementQuiz, TodaysSymbolIsNotedInBracketsWhereItDiffers) {
  const struct {
    int element;
    std::string_view note;
  } cases[] = {{53, "(dziś I)"_mz}, {103, "(dziś Lr)"_mz}, {104, "(dziś Rf)"_mz}, {110, "(dziś Ds)"_mz}, {26, ""}};
  for (const auto& c : cases) EXPECT_EQ(TodaysSymbolNote(c.element).View(), c.note) << c.element;
}

// The question is made iodine's just before the pupil types the answer.
Answer ForIodine(std::string_view typed) {
  return [typed] {
    quiz.AskedElement = 53;
    quiz.ExpectedSymbol = "J";
    return TypedLine(typed);
  };
}

TEST_F(ElementQuiz, IodineTakesIOrJAndAWrongAnswerShowsJWithTodaysI) {
  const struct {
    std::string_view typed;
    int right;
    std::string shown;
    int colour;
    std::string note;
  } cases[] = {
      {"I", 1, "I", 1, "(none)"},
      {"J", 1, "J", 1, "(none)"},
      {"i", 0, "J", 4, std::string("(dziś I)"_mz)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    Restart();
    host_->Answer(Key('l'));
    host_->Answer(Key('\r'));
    host_->Answer(ForIodine(c.typed));
    host_->Answer([] { return TypedLine(""); });
    EXPECT_TRUE(Returns(RunTestMenu));
    EXPECT_EQ(quiz.Score.Right, c.right);
    EXPECT_EQ(LastTextAt(X + 77, Y + 166), c.shown);
    EXPECT_EQ(LastColourAt(X + 77, Y + 166), c.colour);
    EXPECT_EQ(LastTextAt(X + 77, Y + 203), c.note);
  }
}

struct DrawCase {
  ChoiceDraw drawn;
  ChoiceDraw mended;
};

TEST_F(ElementQuiz, TheChoiceDrawNeverOffersTheRightElementAsAWrongOne) {
  const DrawCase cases[] = {
      {{0, 5, 6, 7, 2}, {1, 5, 6, 7, 2}},      // 0 is hydrogen
      {{8, 0, 8, 0, 1}, {8, 11, 31, 51, 1}},   // 0 and the right one are replaced
      {{11, 11, 0, 3, 4}, {11, 12, 31, 3, 4}},  // the fixed 11 is the right one
      {{31, 0, 31, 31, 3}, {31, 11, 32, 51, 3}},
      {{51, 51, 51, 0, 1}, {51, 11, 31, 52, 1}},
      {{9, 4, 4, 4, 2}, {9, 4, 4, 4, 2}},  // wrong ones may repeat
  };
  for (const DrawCase& c : cases) {
    const ChoiceDraw m = MendChoiceDraw(c.drawn);
    EXPECT_EQ(std::tie(m.Right, m.Wrong1, m.Wrong2, m.Wrong3, m.Place),
              std::tie(c.mended.Right, c.mended.Wrong1, c.mended.Wrong2, c.mended.Wrong3, c.mended.Place));
  }
}

TEST_F(ElementQuiz, TheMarksByRightAnswers) {
  const char* marks[11] = {"Beton !!!!", "Beton !!!!", "Beton !!!!", "Mierny", "Mierny", "Dostateczny",
                           "Dostateczny", "Dobry !!!!", "Dobry !!!!", "Bardzo dobry !!!!", "Bardzo dobry !!!!"};
  for (int right = 0; right <= 10; ++right) EXPECT_EQ(MarkFor(right).Text, marks[right]) << right;
}

// Comments that once were misspelt, each as a pupil must read it in the
// praise, the scorn or under a mark.
TEST_F(ElementQuiz, TheCommentsAreSpeltRight) {
  std::vector<std::string_view> comments(PraiseList.begin(), PraiseList.end());
  comments.insert(comments.end(), ScornList.begin(), ScornList.end());
  for (const int right : {0, 3, 5, 7, 9})
    comments.insert(comments.end(), MarkFor(right).Comments.begin(), MarkFor(right).Comments.end());
  const std::string_view spelt[] = {
      "No cóż, mogło być gorzej !!!"_mz,      "Trzeba się jeszcze trochę poduczyć !!!!"_mz,
      "Widzę tendencję zwyżkową !!!!"_mz,     "O! Nieładnie !!!!"_mz,
      "Rozluźnij się, bo bredzisz."_mz,       "No nie! Ale przegiąłeś !!!!"_mz,
      "Jesteś pewno oczytany !!!"_mz,         "Odpręż się !!!!"_mz,
      "Tak, tak, z żaby to piękny ptak !!!!"_mz, "Ta odpowiedź wzbudza uznanie !!!!"_mz,
  };
  for (const std::string_view text : spelt)
    EXPECT_NE(std::find(comments.begin(), comments.end(), text), comments.end()) << text;
}

}  // namespace
}  // namespace quiz_test

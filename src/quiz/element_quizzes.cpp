// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/element_quizzes.h"

#include <algorithm>
#include <string>

#include "dialogs/choice_list.h"
#include "dialogs/random_numbers.h"
#include "dialogs/text_input.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "quiz/comments.h"
#include "quiz/finish.h"
#include "quiz/quiz_state.h"
#include "table/element_catalogue.h"
#include "table/todays_symbols.h"
#include "ui/boxes.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/status_lines.h"
#include "ui/text.h"

namespace {

constexpr int x = 99;
constexpr int y = 99;
constexpr int w = 499;
constexpr int h = 255;
constexpr int kAnswers = 10;
constexpr int kGaugeHeight = 118;
constexpr int kLastAsked = 102;  // elements past it never come up

ShortText Columns(int element, std::size_t first, std::size_t count) {
  const std::string_view line = text_page.Line(element).View();
  return line.substr(std::min(first - 1, line.size()), count);
}

// The two gauges' counters of one quiz run.
struct Gauges {
  int answered_percent = 0;
  int right_percent = 0;
  int answered_height = 0;
  int right_height = 0;
};

void DrawGaugeFill(int inside_x, int height, int colour) {
  FillInside(inside_x, y + 46, 20, std::min(height, kGaugeHeight), colour);
}

void DrawAnsweredGauge(const Gauges& g) {
  FillBox(x + 455, y + 55, 12, 55, 7);
  DrawGaugeFill(x + 451, g.answered_height, 2);
  SetTextStyleColour(0, bgi::kVertical, 1, 0);
  DrawText(x + 466, y + 55, ShortText("Pytania: " + std::to_string(g.answered_percent) + "%"));
}

void DrawRightGauge(const Gauges& g) {
  FillBox(x + 418, y + 55, 12, 55, 7);
  DrawGaugeFill(x + 414, g.right_height, 3);
  SetTextStyleColour(0, bgi::kVertical, 1, 0);
  DrawText(x + 429, y + 55, ShortText("Odp.: " + std::to_string(g.right_percent) + "%"));
}

// One counted answer: the answers gauge always, the right-answers gauge for
// a right one.
void CountAnswer(Gauges& g, bool right) {
  g.answered_percent += 10;
  g.answered_height += 12;
  if (right) {
    g.right_percent += 10;
    g.right_height += 12;
    DrawRightGauge(g);
  }
  DrawAnsweredGauge(g);
}

// The window both quizzes share; the choice quiz's caption has a close box.
void DrawQuizWindow(bool choice) {
  Canvas& canvas = quiz.Window;
  SetConfinedPanel(canvas, x, y, w, h, 0);
  DrawRaisedPanel(canvas);
  if (choice) {
    DrawCaptionWithClose(canvas, 1, 15, "Test");
    DrawStatusLine(canvas, ShortText("\x19\x18" " -Poruszanie  Enter -Akceptacja  Esc -Wyjście"_mz));
  } else {
    DrawCaption(canvas, 1, 15, "Test");
    DrawStatusLine(canvas, "Wpisz symbol i naciśnij Enter.  Esc -Wyjście"_mz);
  }
  DrawWell(x + 412, y + 44, 24, 122, 0, 0, 0, 0, 15);
  FillInside(x + 414, y + 46, 20, 118, 7);
  DrawWell(x + 449, y + 44, 24, 122, 0, 0, 0, 0, 15);
  FillInside(x + 451, y + 46, 20, 118, 7);
}

void StartQuiz() {
  BuildElementList();
  quiz.Score = QuizScore{};
}

// The question panel, with the question in large shadowed letters.
void ShowQuestion(int panel_x, int panel_y, int panel_w, int panel_h, int text_x, const ShortText& question) {
  SetInnerPanel(quiz.Window, panel_x, panel_y, panel_w, panel_h);
  DrawSunkenPanel(quiz.Window);
  SetTextStyle(0, bgi::kHorizontal, 4);
  DrawShadowText(text_x, y + 66, 1, question);
}

// The element that stands in for a wrong one equal to 0 or to the right one.
int MendWrong(int drawn, int right, int fixed) {
  if (drawn != 0 && drawn != right) return drawn;
  if (fixed != right) return fixed;
  // The fixed one is the right one too: the next element up that is neither.
  return fixed % kLastAsked + 1;
}

}  // namespace

ShortText PolishName12(int element) { return Columns(element, 1, 12); }
ShortText PolishName9(int element) { return Columns(element, 1, 9); }
ShortText PolishName11(int element) { return Columns(element, 1, 11); }
ShortText LatinName11(int element) { return Columns(element, 20, 11); }
ShortText Symbol3(int element) { return Columns(element, 15, 3); }

ShortText TypedSymbol(int element) {
  ShortText symbol = Columns(element, 15, 3);
  while (!symbol.Empty() && symbol[symbol.Size() - 1] == ' ') symbol.Truncate(symbol.Size() - 1);
  return symbol;
}

bool SymbolAnswerRight(int element, const ShortText& answer) {
  const ShortText today = TodaysSymbol(element);
  return answer == TypedSymbol(element) || (!today.Empty() && answer == today);
}

ShortText TodaysSymbolNote(int element) {
  const ShortText today = TodaysSymbol(element);
  if (today.Empty()) return {};
  ShortText note("(dziś "_mz);
  note.Append(today);
  note.Append(')');
  return note;
}

ChoiceDraw MendChoiceDraw(ChoiceDraw d) {
  if (d.Right == 0) d.Right = 1;
  d.Wrong1 = MendWrong(d.Wrong1, d.Right, 11);
  d.Wrong2 = MendWrong(d.Wrong2, d.Right, 31);
  d.Wrong3 = MendWrong(d.Wrong3, d.Right, 51);
  return d;
}

void NewChoiceQuestion() {
  platform::Randomize();
  const auto draw = [] { return static_cast<int>(platform::Random(kLastAsked + 1)); };
  ChoiceDraw d;
  d.Right = draw();
  d.Wrong1 = draw();
  d.Wrong2 = draw();
  d.Wrong3 = draw();
  d.Place = static_cast<int>(platform::Random(4)) + 1;
  d = MendChoiceDraw(d);
  const bool names_shown = quiz.QuizMode == 1;
  const ShortText question = names_shown ? PolishName12(d.Right) : Symbol3(d.Right);
  const auto answer = [&](int element, bool right) {
    if (names_shown) return Symbol3(element);
    return right ? PolishName12(element) : PolishName9(element);
  };
  ShowQuestion(x + 29, y + 44, 339, 77, x + 44, question);
  AnswerSlots& slots = quiz.Slots;
  slots.RightPlace = d.Place;
  const int wrong[3] = {d.Wrong1, d.Wrong2, d.Wrong3};
  for (int place = 1, next_wrong = 0; place <= 4; ++place)
    slots.Texts[static_cast<std::size_t>(place - 1)] =
        place == d.Place ? answer(d.Right, true) : answer(wrong[next_wrong++], false);
}

void RunChoiceQuiz() {
  StartQuiz();
  Gauges gauges;
  DrawQuizWindow(true);
  NewChoiceQuestion();
  ChoiceList list;
  while (quiz.Score.Right + quiz.Score.Wrong < kAnswers) {
    SetListColours(list, 14, 15, 4);
    FillBox(x + 33, y + 133, 167, 72, 7);
    SetInnerPanel(quiz.Window, x + 33, y + 133, 167, 72);
    DrawSunkenPanel(quiz.Window);
    SetListPlace(list, x + w - 36, y - 5, x + 33, y + 133, 16);
    for (int place = 1; place <= 4; ++place) {
      ShortText label = ShortText("&" + std::to_string(place) + ". ");
      label.Append(quiz.Slots.Texts[static_cast<std::size_t>(place - 1)]);
      SetListItem(list, place, label);
    }
    const std::uint8_t chosen = ChooseOfFour(list);
    if (chosen == kListCancelled) {
      DrawCloseBox(quiz.Window, 1);
      return;
    }
    // F1, Backspace, Left and Right are no answers.
    if (chosen < 1 || chosen > 4) continue;
    quiz.Slots.ChosenPlace = chosen;
    const bool right = chosen == quiz.Slots.RightPlace;
    if (right) {
      PraiseAnswer();
      NewChoiceQuestion();
    } else {
      ScornAnswer();
    }
    CountAnswer(gauges, right);
  }
  ShowFinish();
}

void NewSymbolQuestion() {
  int n = RandomBelow(kLastAsked + 1);
  // Reseeding from the clock within one tick gives the same 0 again, so the
  // number is drawn again from the generator as it stands.
  while (n == 0) n = static_cast<int>(platform::Random(kLastAsked + 1));
  ShowQuestion(x + 14, y + 39, 388, 86, x + 19, quiz.QuizMode == 3 ? PolishName11(n) : LatinName11(n));
  quiz.ExpectedSymbol = TypedSymbol(n);
  quiz.AskedElement = n;
}

void RunSymbolQuiz() {
  StartQuiz();
  Gauges gauges;
  DrawQuizWindow(false);
  ShowPointer();
  while (quiz.Score.Right + quiz.Score.Wrong < kAnswers) {
    // The question is drawn with the pointer shown over the window.
    DrawUnderShownPointer(x, y, x + w, y + h, [] {
      FillBox(x + 33, y + 133, 155, 77, 7);
      NewSymbolQuestion();
      SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
      DrawText(x + 42, y + 135, "Symbol:");
    });
    const ShortText answer = InputBox(x - 49, y - 49, x + w - 177, y + h - 57, x + 99, y + 133, 3, 8, 15, 0, "");
    if (answer.Empty()) return;
    FillBox(x + w - 177, y + h - 59, 166, 29, 7);
    FillBox(x + 33, y + 133, 155, 77, 7);
    const bool right = SymbolAnswerRight(quiz.AskedElement, answer);
    if (!right) {
      SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
      DrawText(x + 44, y + 155, "Tak jest dobrze:");
    }
    SetTextStyle(kTriplexFont, bgi::kHorizontal, 4);
    // A right answer shows the symbol typed, the table's or today's.
    DrawShadowText(x + 77, y + 166, right ? 1 : 4, right ? answer : quiz.ExpectedSymbol);
    // The stroked font has no Polish letters: today's symbol goes under the
    // table's in the screen font, where the next question's wipe reaches.
    const ShortText note = TodaysSymbolNote(quiz.AskedElement);
    if (!right && !note.Empty()) {
      SetTextStyleColour(0, bgi::kHorizontal, 1, 4);
      DrawText(x + 77, y + 203, note);
    }
    if (right)
      PraiseAnswer();
    else
      ScornAnswer();
    CountAnswer(gauges, right);
  }
  ShowFinish();
}

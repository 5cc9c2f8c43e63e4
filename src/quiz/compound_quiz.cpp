// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/compound_quiz.h"

#include <algorithm>
#include <string>

#include "dialogs/message_boxes.h"
#include "dialogs/random_numbers.h"
#include "dialogs/text_input.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "quiz/comments.h"
#include "quiz/quiz_file.h"
#include "ui/boxes.h"
#include "ui/captions.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/status_lines.h"
#include "ui/text.h"
#include "ui/text_effects.h"

namespace {

constexpr int w = 499;
constexpr int h = 233;
// With the 2 rows DrawGauge adds this comes to 118, the full inner height of the well.
constexpr int kGaugeFill = 116;

// One test's state.
struct CompoundTest {
  int questions = 0;  // P
  int length = 0;     // N
  ShortText length_text;
  int asked = 0;
  int right = 0;
  int points = 0;  // wide enough for tests of 99 questions
  int answer_fill = 0;
  int question_fill = 0;
};

ShortText QuestionLabel(const CompoundTest& test) {
  return ShortText("Pyt.: " + test.length_text.String() + "/" + std::to_string(test.asked));
}

ShortText AnswerLabel(const CompoundTest& test) { return ShortText("Odp.: " + std::to_string(test.right)); }

// The page that the first question shows when the file has no record of
// its number: no text of another window is taken for a question.
void MissingRecordPage(const ShortText& number) {
  text_page.SetLine(0, ShortText("Brak pytania nr " + number.String() + " w pliku KX-TEST.PTC"));
  text_page.SetLine(1, "");
  text_page.SetLine(2, "");
}

void ShowResults(int x, int y, const CompoundTest& test) {
  Canvas canvas;
  SetConfinedPanel(canvas, x + 33, y + 33, w - 222, h - 66, 0);
  DrawRaisedPanel(canvas);
  DrawCaption(canvas, 1, 15, "Finisz !!");
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 55, y + 77, "Test zakończony !!!"_mz);
  DrawText(x + 55, y + 99, "Ocena:");
  DrawText(x + 99, y + 122, CompoundMarkText(test.points, test.length));
  WaitOneButton(message_box, -35, -7, x + 133, y + 155, 3, "&OK!");
}

}  // namespace

void DrawGauge(int gx, int gy, int height, int colour, const ShortText& label) {
  DrawWell(gx, gy, 24, 122, 0, 0, 0, 0, 15);
  FillInside(gx + 2, gy + 2, 20, 118, 7);
  // Two rows are painted even at height 0; the opening calls pass colour 7, the background's, so
  // that they don't show.
  FillInside(gx + 2, gy + 2, 20, std::min(height, kGaugeFill) + 2, colour);
  SetTextStyleColour(0, bgi::kVertical, 1, 0);
  DrawText(gx, gy + 2, "0%");
  DrawText(gx, gy + 44, "50%");
  DrawText(gx, gy + 89, "100%");
  DrawText(gx + 16, gy + 11, label.View().substr(0, 12));
}

ShortText CompoundMarkText(int points, int n) {
  // The division drops the fraction: 7 right of 10 make 35 + 6 = 41 points and mark 4, 6 right
  // make 38 and mark 3. A single wrong answer rules out a 5, as 9 right make 47.
  const int mark = n > 0 ? points / n : 0;
  if (mark <= 2) return "Niedostateczny (2)!!";
  if (mark == 3) return "Dostateczny (3)!!!";
  if (mark == 4) return "Dobry (4)!!!!";
  return "Bardzo dobry (5)!!!!!";
}

void RunCompoundQuiz(int x, int y) {
  CompoundTest test;
  test.length_text = TestLengthText();
  test.length = HeaderValue(test.length_text);
  test.questions = HeaderValue(QuestionCountText());
  // Leaves before anything is drawn; length is also the divisor of the gauge steps below.
  if (test.length == 0 || test.questions == 0) return;

  Canvas canvas;
  SetConfinedPanel(canvas, x, y, w, h, 0);
  DrawRaisedPanel(canvas);
  DrawCaption(canvas, 1, 15, "Test: Związki"_mz);
  DrawStatusLine(canvas, "Wpisz symbol i naciśnij Enter.  Esc -Wyjście"_mz);
  DrawGauge(x + 412, y + 44, 0, 7, AnswerLabel(test));
  DrawGauge(x + 459, y + 44, 0, 7, QuestionLabel(test));
  ShortText number = RandomText(test.questions);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(x + 12, y + 43, "Nazwa związku:"_mz);
  DrawText(x + 12, y + 111, "Podaj wzór:"_mz);
  ShowPointer();

  for (;;) {
    // The question is drawn with the pointer shown over the window.
    DrawUnderShownPointer(x, y, x + w, y + h, [&] {
      DrawStatusLine(canvas, "Please wait...");
      // The load stands first in the condition, so it runs for every question; only a failure on
      // the first one puts up the message page.
      if (!LoadQuizRecord(kQuizFile, number) && test.asked == 0) MissingRecordPage(number);
      const int next = std::stoi(number.String()) + 1;
      number = ShortText(std::to_string(next > test.length ? 0 : next));
      FillBox(x + 21, y + 58, 366, 22, 7);
      FillBox(x + 99, y + 103, 288, 22, 7);
      SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
      DrawText(x + 24, y + 64, text_page.Line(0).View().substr(0, 44));
      DrawStatusLine(canvas, "Napisz wzór i naciśnij ENTER."_mz);
    });
    const ShortText formula = text_page.Line(1);
    // As long as the formula, up to 19: H2O gives 3.
    const int field = static_cast<int>(std::min<std::size_t>(formula.Size(), 19));
    const ShortText answer = InputBox(x - 49, y - 49, x + w - 177, y + h - 57, x + 99, y + 109, field, 8, 15, 0, "");
    if (answer.Empty()) return;
    FillBox(x + 33, y + 173, 455, 29, 7);

    const bool right = answer == formula;
    const Mood mood = right ? Mood::kSmiling : Mood::kFrowning;
    DrawFace(false, mood, x + 333, y + 155);
    if (right) {
      ++test.right;
      // Whole pixels only: in a test of 10 each right answer adds 11, so ten of them end at 110, a
      // little short of 116.
      test.answer_fill += kGaugeFill / test.length;
      DrawGauge(x + 412, y + 44, test.answer_fill, 3, AnswerLabel(test));
      test.points += 5;
    } else {
      // A wrong answer still earns the lowest mark, so the mean can't fall below 2.
      test.points += 2;
      SetTextStyleColour(kTriplexFont, bgi::kHorizontal, 4, 14);
      DrawText(x + 11, y + 134, formula.View().substr(0, 19));
    }
    const ShortText comment = PickComment(mood);
    SetTextStyle(0, bgi::kHorizontal, 1);
    TypeText(x + 11, y + 194, 0, comment);
    platform::Delay(999);
    TypeText(x + 11, y + 194, 7, comment);
    DrawFace(true, mood, x + 333, y + 155);
    // Wipes the formula shown after a wrong answer. The strip crosses the face's place, so it
    // comes after the face is erased.
    FillBox(x + 11, y + 139, 384, 36, 7);

    test.question_fill += kGaugeFill / test.length;
    // Raised before the gauge is drawn, so that its label counts the question just answered, the
    // last one included.
    ++test.asked;
    DrawGauge(x + 459, y + 44, test.question_fill, 2, QuestionLabel(test));
    if (test.asked == test.length) {
      ShowResults(x, y, test);
      return;
    }
  }
}

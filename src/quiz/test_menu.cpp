// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/test_menu.h"

#include "app/file_exists.h"
#include "dialogs/message_boxes.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "quiz/compound_quiz.h"
#include "quiz/element_quizzes.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_state.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/text.h"

namespace {

// Offers the five quizzes and hands control to the one chosen. RunTestMenu waits for a button,
// records the mode in quiz.QuizMode where the quiz needs one, and calls the quiz, which runs to
// its end before the menu returns. Two notices share one warning box: the rule for writing
// symbols, shown ahead of a symbol quiz, and the message that the compound quiz's file is absent.
struct BoxLine {
  int x, y;
  ShortText text;
};

// A window of 333 x 133 at (x, y) with the caption "Uwaga" on red, its
// lines in black, and the button "&Zamknij".
void ShowWarningBox(int x, int y, std::initializer_list<BoxLine> lines) {
  // A canvas of its own, so that the box leaves the panel held in quiz.Window as it was.
  Canvas canvas;
  SetConfinedPanel(canvas, x, y, 333, 133, 0);
  DrawRaisedPanel(canvas);
  DrawCaption(canvas, 4, 15, "Uwaga");
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  for (const BoxLine& line : lines) DrawText(line.x, line.y, line.text);
  // The caption above has no close box, and the first pair of coordinates lies outside the panel,
  // up and to the left of its corner.
  WaitOneButton(message_box, x - 33, y - 33, x + 122, y + 99, 7, "&Zamknij");
}

}  // namespace

void ShowSymbolRule(int x, int y) {
  ShowWarningBox(x, y, {{x + 16, y + 44, "Symbole chemiczne piszemy następująco:"_mz},
                        {x + 33, y + 55, "- pierwsza litera jest duża,"_mz},
                        {x + 33, y + 66, "- druga jest mała."_mz}});
}

void RunTestMenu() {
  Canvas& canvas = quiz.Window;
  constexpr int x = 221, y = 143, w = 122, h = 174;
  SetConfinedPanel(canvas, x, y, w, h, 0);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 1, 15, "Testy");
  const std::uint8_t chosen =
      ChooseFiveButtons(message_box, x + w - 36, y - 7, x + 14, y + 35, x + 14, y + 61, x + 14, y + 87, x + 14,
                        y + 113, x + 14, y + 139, 7, "&Nazwy", "&Symbole", "Po&lskie", "Ł&acina"_mz, "&Związki"_mz);
  switch (chosen) {
    case kBoxCancelled:
      DrawCloseBox(canvas, 1);
      FillPanel(canvas, 7);
      return;
    case 1:
    case 2:
      // The button numbers 1 to 4 are the QuizMode values themselves, so reordering the buttons
      // would change which quiz runs. The mode is set before the call because the quiz takes no
      // argument.
      quiz.QuizMode = chosen;
      RunChoiceQuiz();
      return;
    case 3:
    case 4:
      quiz.QuizMode = chosen;
      ShowSymbolRule(x - 33, y);
      RunSymbolQuiz();
      return;
    case 5:
      // Tested at each choice, before the quiz starts; QuizMode keeps its former value on this
      // path.
      if (FileExists(kQuizFile))
        RunCompoundQuiz(99, 99);
      else
        ShowWarningBox(198, 198, {{198 + 33, 198 + 55, "Nie ma pliku: KX-TEST.PTC"}});
      return;
    default:
      return;
  }
}

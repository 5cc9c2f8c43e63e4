// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/finish.h"

#include <string>

#include "dialogs/message_boxes.h"
#include "dialogs/random_numbers.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "quiz/quiz_state.h"
#include "ui/captions.h"
#include "ui/panels.h"
#include "ui/text.h"
#include "ui/text_effects.h"

namespace {

// Turns the count of right answers into a school mark and shows it in the closing window of an
// element quiz. ShowFinish reads quiz.Score, which must still hold the finished quiz's counts, and
// sets up its panel in quiz.Window. MarkFor picks a row of this table, ordered from the best mark
// down, and the row gives the mark's text, its colour and the comments from which one is shown.
constexpr std::array<Mark, 5> kMarks = {{
    {"Bardzo dobry !!!!", 1,
     {"Jesteś pewno oczytany !!!"_mz, "Bardzo dobrze. Tak trzymać !!!!"_mz, "Świetnie !!!!"_mz,
      "Jesteś genialny !!!!"_mz, "Dobrze, ale mogło być lepiej !!!!"_mz}},
    {"Dobry !!!!", 1,
     {"No cóż, mogło być gorzej !!!"_mz, "Trzeba się jeszcze trochę poduczyć !!!!"_mz,
      "Widzę tendencję zwyżkową !!!!"_mz, "Spróbuj jeszcze raz !!!!"_mz, "Widzę, że się postarałeś !!!!"_mz}},
    {"Dostateczny", 2,
     {"Nie postarałeś się !!!"_mz, "O! Nieładnie !!!!"_mz, "Cienko coś skarbie !!!!"_mz,
      "Rozluźnij się, bo bredzisz."_mz, "Forma ci się obniża !!!!"_mz}},
    {"Mierny", 4,
     {"Chyba zwariowałeś !!!"_mz, "No nie! Ale przegiąłeś !!!!"_mz, "Wróć się do szkoły podstawowej."_mz,
      "Wybacz, ale chemikiem nie będziesz !!!!"_mz, "No cóż !!!!"_mz}},
    {"Beton !!!!", 4, {"No cóż ! bez komentarza !!!!"_mz}},
}};

}  // namespace

const Mark& MarkFor(int right) {
  // Tested from the best mark down, each row needs only its lower bound: 7 fails the first test
  // and passes the second, and 0 to 2 fall through to the last row.
  if (right >= 9) return kMarks[0];
  if (right >= 7) return kMarks[1];
  if (right >= 5) return kMarks[2];
  if (right >= 3) return kMarks[3];
  return kMarks[4];
}

void ShowFinish() {
  const int k = RandomBelow(5) + 1;
  Canvas& canvas = quiz.Window;
  constexpr int x = 99, y = 99, w = 399, h = 229;
  SetConfinedPanel(canvas, x, y, w, h, 0);
  OpenPanel(canvas);
  DrawCaptionWithClose(canvas, 1, 15, "Finisz");
  SetTextStyle(kTriplexFont, bgi::kHorizontal, 3);
  TypeText(x + 99, y + 44, 0, ShortText("Dobrych: " + std::to_string(quiz.Score.Right)));
  TypeText(x + 22, y + 77, 0, ShortText("Niepoprawnych: " + std::to_string(quiz.Score.Wrong)));
  TypeText(x + 22, y + 121, 15, "Ocena:");
  const Mark& mark = MarkFor(quiz.Score.Right);
  TypeText(x + 111, y + 124, mark.Colour, mark.Text);
  // A row holds either one comment or five, told apart by whether the second is empty; picking by
  // k from a row of one could show an empty text. In a full row k = 3 gives Comments[2].
  const std::string_view comment = mark.Comments[1].empty() ? mark.Comments[0] : mark.Comments[static_cast<std::size_t>(k - 1)];
  SetTextStyle(0, bgi::kHorizontal, 1);
  // At 8 pixels a character, 46 characters take 368, so the comment runs from 16 to 384 within the
  // panel's width of 399.
  TypeText(x + 16, y + 166, 0, comment.substr(0, 46));
  WaitOneButton(message_box, x + w - 36, y - 7, x + 255, y + 188, 6, "&Koniec");
}

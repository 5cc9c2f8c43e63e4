// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/comments.h"

#include "dialogs/random_numbers.h"
#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "quiz/quiz_state.h"
#include "ui/primitives.h"
#include "ui/text.h"
#include "ui/text_effects.h"

// Picks a random Polish remark, types it out near the foot of the quiz window beside a face that
// fits the mood, and removes both after a pause. PraiseAnswer and ScornAnswer run that whole
// sequence through React, then raise the shared score. PickComment and DrawFace also serve alone,
// for a quiz that places the reaction itself and keeps its own counts.
const std::array<std::string_view, 15> PraiseList = {
    "Bardzo dobrze !!!!",
    "Dobrze !!!!",
    "Wspaniale !!!!",
    "Ta odpowiedź wzbudza uznanie !!!!"_mz,
    "Świetnie !!!!"_mz,
    "Doskonale !!!!",
    "Jesteś bardzo inteligentny !!!!"_mz,
    "Masz dzisiaj dobry dzień !!!!"_mz,
    "Chyba dam ci maksymalną ocenę !!!!"_mz,
    "Jestem z ciebie dumny !!!!",
    "Wyrazy uznania !!!!",
    "Tak trzymaj !!!!",
    "Robisz postępy !!!!"_mz,
    "Odpowiedź jest doskonała !!!!"_mz,
    "Jesteś niesamowity !!!"_mz,
};

const std::array<std::string_view, 15> ScornList = {
    "Bardzo źle !!!!"_mz,
    "Ale bredzisz !!!",
    "Nie przeginaj !!!!",
    "Chemikiem to ty nie będziesz !!!!"_mz,
    "Odpręż się !!!!"_mz,
    "Zrób parę przysiadów !!!!"_mz,
    "Źle !!! zrób sobie kawę !!!!"_mz,
    "Odpowiedź beznadziejna !!!!"_mz,
    "Czy ty zwariowałeś !!!!"_mz,
    "Bez komentarza !!!!",
    "Zrób sobie przerwę !!!!"_mz,
    "Tak, tak, z żaby to piękny ptak !!!!"_mz,
    "Źle !!!"_mz,
    "Odpowiedź beznadziejna !!!"_mz,
    "Jesteś szalony !!!"_mz,
};

namespace {

int X() { return quiz.Window.PanelX; }
int Y() { return quiz.Window.PanelY; }

void React(Mood mood) {
  // Picked once and kept, since the wipe below retypes the same text in the background colour.
  const ShortText comment = PickComment(mood);
  ShowCommentLine(true, comment);
  DrawFace(false, mood, X() + 333, Y() + 166);
  platform::Delay(999);
  DrawFace(true, mood, X() + 333, Y() + 166);
  ShowCommentLine(false, comment);
}

}  // namespace

ShortText PickComment(Mood mood) {
  const auto& list = mood == Mood::kSmiling ? PraiseList : ScornList;
  return list[static_cast<std::size_t>(RandomBelow(static_cast<int>(list.size())))];
}

void DrawFace(bool erase, Mood mood, int cx, int cy) {
  bgi::setcolor(0);
  bgi::circle(cx, cy, 34);
  Disc(cx, cy, 33, 14);
  for (const int eye_x : {cx - 18, cx + 18}) {
    bgi::setcolor(0);
    bgi::circle(eye_x, cy - 6, 8);
    Disc(eye_x, cy - 6, 7, 15);
    Disc(eye_x, cy - 2, 4, 0);
  }
  // Angles run counterclockwise from three o'clock, so 211 to 333 is a lower arc, the smile. The
  // frown is an upper arc whose centre is moved down by 31, which puts its top at cy + 9.
  bgi::setcolor(0);
  if (mood == Mood::kSmiling)
    bgi::ellipse(cx, cy, 211, 333, 22, 22);
  else
    bgi::ellipse(cx, cy + 31, 33, 144, 22, 22);
  // Radius 34 takes in the black outline too, which a disc of 33 would leave.
  if (erase) Disc(cx, cy, 34, 7);
}

void ShowCommentLine(bool show, const ShortText& text) {
  SetTextStyle(0, bgi::kHorizontal, 1);
  // At 8 pixels a character, 59 of them end at 12 + 472 = 484, inside the 499-wide window.
  TypeText(X() + 12, Y() + 219, show ? 0 : 7, text.View().substr(0, 59));
}

void PraiseAnswer() {
  React(Mood::kSmiling);
  // The choice and symbol quizzes stop when Right + Wrong reaches ten, so this count moves them
  // on.
  ++quiz.Score.Right;
}

void ScornAnswer() {
  React(Mood::kFrowning);
  ++quiz.Score.Wrong;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element quizzes over the element lines: the choice quiz (QuizMode 1,
// the Polish name shown and the symbol chosen; 2, the symbol shown and the
// name chosen) and the symbol quiz (3, the Polish name shown, 4 the Latin
// one; the symbol typed). Each takes ten answers and ends with the summary.

#include "platform/text/short_text.h"

// The cuts of an element line (1-based columns, at most that many
// characters, trailing blanks kept).
ShortText PolishName12(int element);  // columns 1-12
ShortText PolishName9(int element);   // columns 1-9
ShortText PolishName11(int element);  // columns 1-11
ShortText LatinName11(int element);   // columns 20-30
ShortText Symbol3(int element);       // columns 15-17
// The symbol as typed: columns 15-17 without the blanks after it.
ShortText TypedSymbol(int element);
// Whether a typed symbol is right for the element: the table's symbol or
// today's, case significant.
bool SymbolAnswerRight(int element, const ShortText& answer);
// What a wrong answer shows under the table's symbol: today's in brackets,
// "(dziś I)" for iodine, or an empty text where they agree.
ShortText TodaysSymbolNote(int element);

// The choice quiz's draw: the right element c and the wrong ones d1 to d3
// (0 to 102 each) as the generator gave them, and the right place; the
// mends that keep c from 0 and a wrong element from 0 and from c.
struct ChoiceDraw {
  int Right, Wrong1, Wrong2, Wrong3, Place;
};
ChoiceDraw MendChoiceDraw(ChoiceDraw drawn);

void RunChoiceQuiz();
void NewChoiceQuestion();
void RunSymbolQuiz();
void NewSymbolQuestion();

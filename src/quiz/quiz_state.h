// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quizzes' shared state: the mode the test menu chose, the running
// quiz's score, the choice quiz's answer places, the symbol quiz's expected
// symbol, and the window corner the answer reactions place themselves by.

#include <array>
#include <cstdint>

#include "platform/text/short_text.h"
#include "ui/canvas.h"

struct QuizScore {
  std::uint8_t Right = 0;
  std::uint8_t Wrong = 0;
};

struct AnswerSlots {
  std::array<ShortText, 4> Texts;  // places 1 to 4
  int RightPlace = 0;
  int ChosenPlace = 0;  // 0 until the first choice
};

struct QuizState {
  // 1 names and 2 symbols (the choice quiz), 3 Polish and 4 Latin names
  // (the symbol quiz).
  std::uint8_t QuizMode = 0;
  QuizScore Score;
  AnswerSlots Slots;
  ShortText ExpectedSymbol;
  int AskedElement = 0;  // the element the symbol quiz asked
  Canvas Window;  // its panel corner places the face and the comment line
};

inline QuizState quiz;

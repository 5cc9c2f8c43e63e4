// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary window of the element quizzes, "Finisz": the counts of right
// and wrong answers, the school mark by the right ones, and a comment.

#include <array>
#include <string_view>

struct Mark {
  std::string_view Text;
  int Colour;
  std::array<std::string_view, 5> Comments;  // the last ones may be empty
};

// The mark of a number of right answers out of ten.
const Mark& MarkFor(int right);

// Shows the summary of the score; returns when it is closed.
void ShowFinish();

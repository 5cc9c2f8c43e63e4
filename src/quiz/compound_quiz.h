// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compound quiz: the name of a compound from the quiz file is shown and
// its formula typed; 5 points for a right answer, 2 for a wrong one, and
// the mark the whole-number mean of the points.

#include "platform/text/short_text.h"

// A vertical gauge at (gx, gy), filled from the top height pixels deep (at
// most 116) in the colour, labelled down its side.
void DrawGauge(int gx, int gy, int height, int colour, const ShortText& label);

// The mark's text for a point total of a test of n questions.
ShortText CompoundMarkText(int points, int n);

// Runs one test in the window at (x, y); returns when it is over or left.
void RunCompoundQuiz(int x, int y);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random numbers for the quizzes. Each call reseeds the run time's generator
// from the time of day, so two calls within one tick of the clock give the
// same number.

#include "platform/text/short_text.h"

// A number from 0 to n - 1; 0 when n is not positive.
int RandomBelow(int n);
// The same as decimal text.
ShortText RandomText(int n);

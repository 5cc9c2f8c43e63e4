// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yes_no_text.h"

// Picks one of two fixed words by the flag.
ShortText YesNoText(bool flag) { return flag ? ShortText("Yes") : ShortText("No"); }

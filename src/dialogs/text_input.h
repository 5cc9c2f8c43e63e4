#pragma once
// Text input dialogs.

#include "platform/text/short_text.h"

// The search dialog: returns the typed text (upper-cased when upper is 1),
// or the starting text when cancelled.
ShortText SearchDialog(int look, int x, int y, int n, int frame_colour, int fill_after, int upper,
                       const ShortText& title, const ShortText& label, const ShortText& start);

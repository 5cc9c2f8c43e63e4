// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window "Informacja", with its title's letters lit one
// after another, and the about box "Autor", with its orbiting rings.

#include "platform/text/short_text.h"

// Shows the information window at (x, y) until it is closed; the key that
// closed it stays in LastKey.
void ShowInformation(int x, int y);
// One step of the information window's sweep: the title in blue, then its
// letter k (1 to 10, the space skipped; none for 11) in the colour over
// it, then 111 ms.
void HighlightTitleLetter(int x, int y, int k, int colour, const ShortText& title);
// Shows the about box at (x, y) until it is closed.
void ShowAbout(int x, int y);

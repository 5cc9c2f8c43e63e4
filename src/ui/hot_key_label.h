// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels with a hot letter: one "&" stands before it ("&Anuluj"); the "&"
// is not drawn, and the letter is drawn in its own colour and underlined.

#include <cstddef>

#include "input/keycode.h"
#include "platform/text/short_text.h"

// The 1-based position of the first "&"; the label's length when it has
// none.
std::size_t HotKeyPosition(const ShortText& label);
// Whether the label, upper-cased, holds "&" followed by the key's code: the
// hot-key test of buttons and list items. Any "&" counts, not only the first.
bool HasHotKey(const ShortText& label, KeyCode key);
// The label without its "&" at (x + 12, y - 1) in font 0, size 1 and
// textColour, underlined under the hot letter, which is drawn again in
// hotColour. At most 66 characters after the "&" are shown.
void DrawHotKeyLabel(int x, int y, int textColour, int hotColour, const ShortText& label);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that type Polish letters in the search and find dialogs: Alt
// with a letter gives the small letter, Ctrl with a letter the capital. The
// table works on the key code alone, so the characters of the same codes
// ("&", ",", "-", "." and "1") and Ctrl+X give Polish letters too.

#include "input/keycode.h"

// The Mazovia code of the Polish letter the key gives, or the key itself.
KeyCode PolishLetter(KeyCode key);

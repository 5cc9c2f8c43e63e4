// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's symbols of the elements whose symbol in the table is an older one.

#include "platform/text/short_text.h"

// Today's symbol of the element (1 to 110), or an empty text where it is
// the table's own.
ShortText TodaysSymbol(int element);

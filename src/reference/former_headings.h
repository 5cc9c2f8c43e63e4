// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Headings of the laws and definitions that earlier reference files spelt
// wrong. The lists show and look up the right spelling; a teacher's own file
// may still hold the former one.

#include "platform/text/short_text.h"

// The former heading of the topic whose right heading is given (letters a-z
// compared without case), or an empty text when it was never spelt otherwise.
ShortText FormerHeading(const ShortText& heading);

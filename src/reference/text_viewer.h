#pragma once
// The text window of the reference topics.

#include "platform/text/short_text.h"

// Opens the window of one topic; kind "0" to "7" chooses its title.
void QuickInfo(const ShortText& kind, const ShortText& key);

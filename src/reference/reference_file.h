#pragma once
// The reference file "KOLBEX.PTC" and its topics.

#include "platform/text/short_text.h"

// True when a line of the file, before its first empty line, begins with
// the text (letters a-z compared without case).
bool FindTopicText(const ShortText& file_name, const ShortText& text);

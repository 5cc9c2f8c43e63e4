#pragma once

#include "platform/text/short_text.h"

// Whether a file or directory of that name exists in the current directory:
// false only when the search finds nothing, true on every other outcome.
bool FileExists(const ShortText& name);

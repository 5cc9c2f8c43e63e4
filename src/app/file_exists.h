// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text/short_text.h"

// Whether a file or directory of that name exists in the current directory:
// false only when the search finds nothing, true on every other outcome. A
// FIFO or a device is there as DOS's devices are, so it is found; reading
// it is then the run time's error 5.
bool FileExists(const ShortText& name);

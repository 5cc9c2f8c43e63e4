// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_exists.h"

#include "platform/dos/dos_files.h"

// Looks a name up by directory search, judging by the result code.
bool FileExists(const ShortText& name) { return platform::FindFirst(name) != platform::kNoMoreFiles; }

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key the program looks up in the reference file.

#include <vector>

#include "platform/text/short_text.h"

// Each key once, in the order a reader meets them: the table's (elements,
// periods, groups), the legend's, then the element list's, the glossary's
// and the laws and definitions'.
std::vector<ShortText> ProgramTopicKeys();

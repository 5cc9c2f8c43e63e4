// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a quiz file: it reads the file as the compound quiz does and
// finds what would keep a question from being asked or answered. Messages
// are Polish, in UTF-8.

#include <string_view>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

// Reports the findings in the order of their lines, none for a clean file,
// and returns the encoding the file is read in.
// Memory stays the same whatever the size of the file.
platform::TextEncoding CheckQuizFile(std::string_view dos_name, const FindingSink& report);

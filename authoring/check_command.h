// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of a checker.

#include <string_view>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

// [FILE], default_name when none is given. Prints each finding with its
// line as the check reports it, hints marked so, then the file's encoding; exit status 0 for a clean
// file (hints or none), 1 when something was found, 2 when the file cannot
// be read.
int RunCheckCommand(int argc, char** argv, std::string_view default_name,
                    platform::TextEncoding (*check)(std::string_view dos_name, const FindingSink& report));

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of a checker.

#include <string_view>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

// A checker: its command's name, the file it checks when none is named,
// what it checks in words (its --help opens with it, after the usage), and
// the check.
struct CheckCommand {
  std::string_view name;
  std::string_view default_name;
  std::string_view description;
  platform::TextEncoding (*check)(std::string_view dos_name, const FindingSink& report);
};

// [FILE], default_name when none is given, or --help or --version. Prints
// each finding with its line as the check reports it, hints marked so, then
// the file's encoding; exit status 0 for a clean file (hints or none), 1
// when something was found, 2 when the file cannot be read or the command
// line is wrong.
int RunCheckCommand(int argc, char** argv, const CheckCommand& command);

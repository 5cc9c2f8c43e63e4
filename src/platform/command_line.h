// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every command of the program answers alike on its command line:
// --help and --version on standard output with status 0, and an option it
// does not know refused in one line on standard error with status 2.

#include <optional>
#include <string_view>

namespace platform {

inline constexpr int kBadUsage = 2;

// The answer of command to an argument that begins with "-": for --help
// (or -h) help is printed, for --version the command and the version; any
// other option is refused. Returns the exit status, or nothing for an
// argument that is no option (among them "-" alone).
std::optional<int> AnswerOption(std::string_view command, std::string_view arg, std::string_view help);

// Refuses an argument the command does not take: one line on standard
// error. Returns kBadUsage.
int RefuseArgument(std::string_view command, std::string_view what, std::string_view arg);

}  // namespace platform

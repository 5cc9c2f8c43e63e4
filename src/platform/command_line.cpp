// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/command_line.h"

#include <iostream>

namespace platform {

// Sorts one argument at a time: a number is the status to exit with, nullopt leaves the argument
// to the caller.
std::optional<int> AnswerOption(std::string_view command, std::string_view arg, std::string_view help) {
  // An empty argument counts as no option too.
  if (arg.size() < 2 || !arg.starts_with('-')) return std::nullopt;
  if (arg == "--help" || arg == "-h") {
    std::cout << help;
    return 0;
  }
  if (arg == "--version") {
    std::cout << command << ' ' << ALEMBO_VERSION << '\n';  // the build's one version
    return 0;
  }
  return RefuseArgument(command, "unknown option", arg);
}

int RefuseArgument(std::string_view command, std::string_view what, std::string_view arg) {
  std::cerr << command << ": " << what << ' ' << arg << " (see " << command << " --help)\n";
  // Only returned; ending the program is left to the caller.
  return kBadUsage;
}

}  // namespace platform

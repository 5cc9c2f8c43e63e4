// SPDX-License-Identifier: GPL-3.0-or-later
// The program in its window.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/program.h"
#include "platform/command_line.h"
#include "platform/window_host/window_host.h"

namespace {

// Answers a command-line argument or runs the program in a window. With an argument, main returns
// before a window host is made; otherwise RunProgram's result is the exit status.
std::string Help() {
  std::error_code error;
  // With an error_code, current_path returns an empty path on failure instead of throwing, and the
  // help then leaves the directory out.
  const std::string here = std::filesystem::current_path(error).string();
  return "usage: alembo [--help] [--version]\n"
         "Runs Alembo, which teaches chemistry (in Polish), in a window. It reads its\n"
         "fonts (DATA/) and its data files (KOLBEX.PTC, KX-TEST.PTC) from the current\n"
         "directory" + (here.empty() ? std::string() : ", " + here) + ", and writes nothing.\n"
         "  --help     show this help\n"
         "  --version  show the version\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (const auto status = platform::AnswerOption("alembo", argv[1], Help())) return *status;
    return platform::RefuseArgument("alembo", "unexpected argument", argv[1]);
  }
  platform::WindowHost host;
  return RunProgram(host);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-check-quiz [FILE]
//
// Checks a quiz file (KX-TEST.PTC in the current directory when none is
// named) as the compound quiz reads it, and prints each finding with its
// line number. Exit status 0 for a clean file, 1 when something was found,
// 2 when the file cannot be read.

#include "authoring/check_command.h"
#include "authoring/quiz_check.h"

int main(int argc, char** argv) {
  return RunCheckCommand(
      argc, argv,
      {"alembo-check-quiz", "KX-TEST.PTC",
       "Checks a quiz file of Alembo (KX-TEST.PTC in the current directory when none\n"
       "is named) as the compound quiz reads it.\n",
       CheckQuizFile});
}

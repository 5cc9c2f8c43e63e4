// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-check-reference [FILE]
//
// Checks a reference file (KOLBEX.PTC in the current directory when none is
// named) as the program reads it, and prints each finding with its line
// number. Exit status 0 for a clean file, 1 when something was found, 2 when
// the file cannot be read (with the program's run-time error report).

#include "authoring/check_command.h"
#include "authoring/reference_check.h"

int main(int argc, char** argv) {
  return RunCheckCommand(
      argc, argv,
      {"alembo-check-reference", "KOLBEX.PTC",
       "Checks a reference file of Alembo (KOLBEX.PTC in the current directory when\n"
       "none is named) as the program reads it.\n",
       CheckReferenceFile});
}

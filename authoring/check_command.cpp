// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/check_command.h"

#include <cstdio>
#include <string>

#include "authoring/encoding_check.h"
#include "platform/command_line.h"
#include "platform/dos/dos_files.h"
#include "platform/program_exit.h"

// The check drives this function: it calls back with one finding at a time, which is printed at
// once, and hands over the encoding only when it returns, so the encoding line comes after the
// findings.
int RunCheckCommand(int argc, char** argv, const CheckCommand& command) {
  const std::string usage = "usage: " + std::string(command.name) + " [FILE]\n";
  const std::string help = usage + std::string(command.description) +
                           "It prints each finding, in Polish, with its line number. Exit status 0 for\n"
                           "a clean file, 1 when something was found, 2 when the file cannot be read.\n" +
                           "  --help     show this help\n"
                           "  --version  show the version\n";
  // Options are answered before arguments are counted, so --help works even beside too many file
  // names.
  for (int i = 1; i < argc; ++i)
    if (const auto status = platform::AnswerOption(command.name, argv[i], help)) return *status;
  if (argc > 2) return platform::RefuseArgument(command.name, "a second file", argv[2]);
  const std::string file = argc == 2 ? argv[1] : std::string(command.default_name);
  // Only a plain "no such file" ends here; other results go on to the check, which meets them when
  // it opens the file.
  if (platform::FindFirst(file) == platform::kNoMoreFiles) {
    std::fprintf(stderr, "%s: nie ma takiego pliku\n", file.c_str());
    return 2;
  }
  bool found = false;
  platform::TextEncoding encoding{};
  try {
    encoding = command.check(file, [&](const Finding& finding) {
      // A hint leaves found as it was, so a file with nothing but hints still exits with 0.
      found |= !finding.hint;
      const char* kind = finding.hint ? "wskazówka: " : "";
      if (finding.line > 0)
        std::printf("%s:%d: %s%s\n", file.c_str(), finding.line, kind, finding.message.c_str());
      else
        std::printf("%s: %s%s\n", file.c_str(), kind, finding.message.c_str());
    });
  } catch (const platform::ProgramExit&) {
    // Findings reported before the exit was thrown have already been printed; only the encoding
    // and the verdict are left out.
    return 2;
  }
  std::printf("%s: kodowanie %s\n", file.c_str(), std::string(EncodingName(encoding)).c_str());
  if (!found) std::printf("%s: plik jest w porządku\n", file.c_str());
  return found ? 1 : 0;
}

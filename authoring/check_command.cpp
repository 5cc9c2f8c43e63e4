// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/check_command.h"

#include <cstdio>
#include <string>

#include "authoring/encoding_check.h"
#include "platform/dos/dos_files.h"
#include "platform/program_exit.h"

int RunCheckCommand(int argc, char** argv, std::string_view default_name,
                    platform::TextEncoding (*check)(std::string_view dos_name, const FindingSink& report)) {
  if (argc > 2) {
    std::fprintf(stderr, "użycie: %s [PLIK]\n", argv[0]);
    return 2;
  }
  const std::string file = argc == 2 ? argv[1] : std::string(default_name);
  if (platform::FindFirst(file) == platform::kNoMoreFiles) {
    std::fprintf(stderr, "%s: nie ma takiego pliku\n", file.c_str());
    return 2;
  }
  bool found = false;
  platform::TextEncoding encoding{};
  try {
    encoding = check(file, [&](const Finding& finding) {
      found |= !finding.hint;
      const char* kind = finding.hint ? "wskazówka: " : "";
      if (finding.line > 0)
        std::printf("%s:%d: %s%s\n", file.c_str(), finding.line, kind, finding.message.c_str());
      else
        std::printf("%s: %s%s\n", file.c_str(), kind, finding.message.c_str());
    });
  } catch (const platform::ProgramExit&) {
    return 2;
  }
  std::printf("%s: kodowanie %s\n", file.c_str(), std::string(EncodingName(encoding)).c_str());
  if (!found) std::printf("%s: plik jest w porządku\n", file.c_str());
  return found ? 1 : 0;
}

// alembo-check-reference [FILE]
//
// Checks a reference file (KOLBEX.PTC in the current directory when none is
// named) as the program reads it, and prints each finding with its line
// number. Exit status 0 for a clean file, 1 when something was found, 2 when
// the file cannot be read (with the program's run-time error report).

#include <cstdio>
#include <string>

#include "authoring/reference_check.h"
#include "platform/dos/dos_files.h"
#include "platform/program_exit.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("użycie: alembo-check-reference [PLIK]\n", stderr);
    return 2;
  }
  const std::string file = argc == 2 ? argv[1] : "KOLBEX.PTC";
  if (platform::FindFirst(file) == platform::kNoMoreFiles) {
    std::fprintf(stderr, "%s: nie ma takiego pliku\n", file.c_str());
    return 2;
  }
  std::vector<ReferenceFinding> findings;
  try {
    findings = CheckReferenceFile(file);
  } catch (const platform::ProgramExit&) {
    return 2;
  }
  for (const ReferenceFinding& finding : findings) {
    if (finding.line > 0)
      std::printf("%s:%d: %s\n", file.c_str(), finding.line, finding.message.c_str());
    else
      std::printf("%s: %s\n", file.c_str(), finding.message.c_str());
  }
  if (findings.empty()) std::printf("%s: plik jest w porządku\n", file.c_str());
  return findings.empty() ? 0 : 1;
}

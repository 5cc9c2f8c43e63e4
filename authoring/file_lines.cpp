/*
 * Loads a data file whole into memory through the program's own line reader, tests its lines for
 * control codes, and runs a checker's command line around a check passed in as a function. The
 * check returns its findings as one vector, and nothing is printed until it has returned. If it
 * ends in a ProgramExit, whatever it had gathered is lost and the status is 2.
 */
#include "authoring/file_lines.h"

#include <algorithm>
#include <cstdio>

#include "platform/dos/dos_files.h"
#include "platform/dos/text_file.h"
#include "platform/program_exit.h"

FileLines ReadFileLines(std::string_view dos_name) {
  FileLines file;
  platform::TextFile text;
  platform::ResetTextFile(text, dos_name);
  while (!platform::AtEndOfFile(text)) file.lines.push_back(platform::ReadLine(text));
  // The search stops at the first empty line; first_empty stays -1 when there is none.
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i)
    if (file.lines[static_cast<std::size_t>(i)].Empty()) {
      file.first_empty = i;
      break;
    }
  return file;
}

void FindControlBytes(const FileLines& file, std::vector<Finding>& findings) {
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i) {
    const ShortText& line = file.lines[static_cast<std::size_t>(i)];
    for (std::size_t c = 0; c < line.Size(); ++c)
      if (line[c] < 32 || line[c] == 127) {
        char code[8];
        // Two hex digits, so a tab shows as 09. Line and character are both reported counting from
        // 1.
        std::snprintf(code, sizeof code, "%02X", line[c]);
        findings.push_back({i + 1, std::string("bajt ") + code + " (znak " + std::to_string(c + 1) +
                                       ") nie jest znakiem tekstu w kodzie Mazovii"});
      }
  }
}

void SortByLine(std::vector<Finding>& findings) {
  // Stability matters because findings of one line compare equal, and a plain sort could shuffle
  // them.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

int RunCheckCommand(int argc, char** argv, std::string_view default_name,
                    std::vector<Finding> (*check)(std::string_view dos_name)) {
  if (argc > 2) {
    std::fprintf(stderr, "użycie: %s [PLIK]\n", argv[0]);
    return 2;
  }
  const std::string file = argc == 2 ? argv[1] : std::string(default_name);
  if (platform::FindFirst(file) == platform::kNoMoreFiles) {
    std::fprintf(stderr, "%s: nie ma takiego pliku\n", file.c_str());
    return 2;
  }
  std::vector<Finding> findings;
  try {
    findings = check(file);
  } catch (const platform::ProgramExit&) {
    return 2;
  }
  for (const Finding& finding : findings) {
    if (finding.line > 0)
      std::printf("%s:%d: %s\n", file.c_str(), finding.line, finding.message.c_str());
    else
      std::printf("%s: %s\n", file.c_str(), finding.message.c_str());
  }
  if (findings.empty()) std::printf("%s: plik jest w porządku\n", file.c_str());
  return findings.empty() ? 0 : 1;
}

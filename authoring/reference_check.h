#pragma once
// The check of a reference file: it reads the file as the program does and
// finds what would keep a topic from the program's windows or spoil how
// they show it. Messages are Polish, in UTF-8.

#include <string>
#include <string_view>
#include <vector>

struct ReferenceFinding {
  int line = 0;  // 1-based; 0 when the finding is about the file as a whole
  std::string message;
  bool operator==(const ReferenceFinding&) const = default;
};

// The findings in the order of their lines; none for a clean file. The
// file must exist: an error of the operating system ends the program with
// its run-time error report.
std::vector<ReferenceFinding> CheckReferenceFile(std::string_view dos_name);

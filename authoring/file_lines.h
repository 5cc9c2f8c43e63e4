#pragma once
// What the checkers share: a data file's lines as the program reads them,
// the findings they report, the test for bytes that are not text, and the
// command that runs a check.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/short_text.h"

struct Finding {
  int line = 0;  // 1-based; 0 when the finding is about the file as a whole
  std::string message;  // Polish, UTF-8
  bool operator==(const Finding&) const = default;
};

struct FileLines {
  std::vector<ShortText> lines;  // lines[i] is line i + 1
  int first_empty = -1;          // 0-based; where every lookup of the program ends
};

// The file read line by line as the program reads it, to its end. An error
// of the operating system ends the program with its run-time error report.
FileLines ReadFileLines(std::string_view dos_name);

// A finding for every byte of a line that is not text: a control code.
void FindControlBytes(const FileLines& file, std::vector<Finding>& findings);

// Sorts the findings by line, keeping the order of those of one line.
void SortByLine(std::vector<Finding>& findings);

// The command line of a checker: [FILE], default_name when none is given.
// Prints each finding with its line; exit status 0 for a clean file, 1 when
// something was found, 2 when the file cannot be read.
int RunCheckCommand(int argc, char** argv, std::string_view default_name,
                    std::vector<Finding> (*check)(std::string_view dos_name));

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the checkers say of a file's encoding: the one the program reads it
// in, and the lines of a file read as Mazovia whose Polish letters stand
// where Windows-1250 or ISO 8859-2 has them.

#include <string_view>
#include <vector>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

struct EncodingSurvey {
  platform::TextEncoding encoding = platform::TextEncoding::kAscii;
  int first_foreign = -1;  // 0-based line of the first such letters
  int foreign_lines = 0;
  int windows_letters = 0;  // letters only Windows-1250 has there
  int iso_letters = 0;      // and only ISO 8859-2
};

// Notes the line's letters that are Polish in Windows-1250 or ISO 8859-2
// and not in Mazovia.
void NoteForeignLetters(EncodingSurvey& survey, int index, std::string_view line);
// The finding of a file read as Mazovia with such letters, at their first line.
void AddEncodingFindings(const EncodingSurvey& survey, std::vector<Finding>& findings);
// "UTF-8", "Mazovia", or for a file of ASCII alone, which reads the same in both.
std::string_view EncodingName(platform::TextEncoding encoding);

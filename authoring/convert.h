// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion of a data file between the code pages a teacher may meet:
// from Mazovia, UTF-8, Windows-1250 or ISO 8859-2 to Mazovia, as the
// program reads it, or to UTF-8, as a modern editor writes it.

#include <string>
#include <string_view>

#include "authoring/code_pages.h"

struct Conversion {
  std::string text;     // the converted file, when problem is empty
  int line = 0;         // 1-based line of the problem
  std::string problem;  // Polish, UTF-8; empty when the whole file converted
};

// Converts the bytes of a file line by line: lines end at CR LF, LF or CR
// and are written with CR LF in Mazovia, LF in UTF-8 (the last line without
// an end when it had none); a Ctrl-Z ends the input; a UTF-8 byte-order
// mark is dropped. Stops at the first character the `to` page lacks, or
// the first byte that is no character of the `from` page.
Conversion ConvertText(std::string_view bytes, CodePage from, CodePage to);

// The page the program reads the bytes in: UTF-8 or Mazovia.
CodePage ProgramsCodePage(std::string_view bytes);

// alembo-convert --to mazovia|utf-8 [--from PAGE] IN OUT. Exit status 0
// when the file is converted, 1 when a character cannot be, 2 for a wrong
// command line or a file that cannot be read or written.
int RunConvertCommand(int argc, char** argv);

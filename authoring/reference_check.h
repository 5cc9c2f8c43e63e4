#pragma once
// The check of a reference file: it reads the file as the program does and
// finds what would keep a topic from the program's windows or spoil how
// they show it. Messages are Polish, in UTF-8.

#include <string_view>
#include <vector>

#include "authoring/file_lines.h"

// The findings in the order of their lines; none for a clean file. The
// file must exist: an error of the operating system ends the program with
// its run-time error report.
std::vector<Finding> CheckReferenceFile(std::string_view dos_name);

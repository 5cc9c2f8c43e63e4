#pragma once
// The check of a quiz file: it reads the file as the compound quiz does and
// finds what would keep a question from being asked or answered. Messages
// are Polish, in UTF-8.

#include <string_view>
#include <vector>

#include "authoring/file_lines.h"

// The findings in the order of their lines; none for a clean file.
std::vector<Finding> CheckQuizFile(std::string_view dos_name);

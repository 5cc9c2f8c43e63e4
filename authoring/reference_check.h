// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a reference file: it reads the file as the program does and
// finds what would keep a topic from the program's windows or spoil how
// they show it. Messages are Polish, in UTF-8.

#include <string_view>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

// Reports the findings in the order of their lines, none for a clean file,
// and returns the encoding the file is read in.
// The file must exist: an error of the operating system ends the program
// with its run-time error report. Memory stays the same whatever the size
// of the file.
platform::TextEncoding CheckReferenceFile(std::string_view dos_name, const FindingSink& report);

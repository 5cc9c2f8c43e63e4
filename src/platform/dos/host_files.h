// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each operating system gives the file services (dos_files.h) beside
// the functions declared there: an open file's size, and the end of the
// program after a failed read. Both end the program with the run-time
// error report when the operating system fails.

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace platform {

std::uintmax_t OpenFileSize(std::FILE* file, std::string_view dos_name);
// Closes file, which a read has failed on, and reports the error.
[[noreturn]] void ReadFailed(std::FILE* file, std::string_view dos_name);

}  // namespace platform

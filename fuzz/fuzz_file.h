// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fuzz targets' input as a data file: written, under the name the
// program reads, into a scratch folder of the process's own, which is made
// the current directory on the first call.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// False when the file cannot be written.
inline bool WriteFuzzFile(std::string_view name, std::string_view bytes) {
  static const bool entered = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("alembo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    return true;
  }();
  (void)entered;
  std::FILE* out = std::fopen(std::string(name).c_str(), "wb");
  if (out == nullptr) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return true;
}

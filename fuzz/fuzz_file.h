// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fuzz targets' input as a data file: written, under the name the
// program reads, into a scratch folder of the process's own, which is made
// the current directory on the first call and removed, with what it holds,
// when the process exits.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// False when the file cannot be written.
inline bool WriteFuzzFile(std::string_view name, std::string_view bytes) {
  struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("alembo-fuzz-" + std::to_string(::getpid()));
    ScratchFolder() {
      std::filesystem::create_directories(path);
      std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const ScratchFolder folder;
  std::FILE* out = std::fopen(std::string(name).c_str(), "wb");
  if (out == nullptr) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return true;
}

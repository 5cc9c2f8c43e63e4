// SPDX-License-Identifier: GPL-3.0-or-later
// What the file services do alike on every operating system: whole files
// read within a size, and the run-time error report.
#include "platform/dos/dos_files.h"

#include <cstdio>
#include <string>

#include "platform/dos/host_files.h"
#include "platform/failure_report.h"
#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

std::string_view DosErrorText(int dos_error) {
  switch (dos_error) {
    case kFileNotFound: return "File not found";
    case kPathNotFound: return "Path not found";
    case kTooManyOpenFiles: return "Too many open files";
    case kAccessDenied: return "File access denied";
    case kInvalidFileHandle: return "Invalid file handle";
    case kDriveNotReady: return "Drive not ready";
    default: return "Disk read error";
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view dos_name, std::size_t most_bytes) {
  std::FILE* file = OpenForReading(dos_name);
  const std::uintmax_t size = OpenFileSize(file, dos_name);
  if (size > most_bytes) {
    std::fclose(file);
    return std::nullopt;
  }
  // The size is kept to while reading, too, for a file that grows.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  std::uint8_t chunk[65536];
  bool too_large = false;
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) {
    too_large = bytes.size() + n > most_bytes;
    if (too_large) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  if (std::ferror(file)) ReadFailed(file, dos_name);
  std::fclose(file);
  if (too_large) return std::nullopt;
  return bytes;
}

void InputOutputError(int error_number, std::string_view dos_name, std::string_view reason) {
  bgi::closegraph();
  ReportFailure("Runtime error " + std::to_string(error_number) + ": " + std::string(DosErrorText(error_number)) +
                ", " + std::string(dos_name) + " (" + AbsoluteHostPath(dos_name) + ": " + std::string(reason) + ")");
  EndProgram(error_number);
}

}  // namespace platform

#include "platform/dos/dos_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/graphics/graphics.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

constexpr char kCtrlZ = 26;

// The whole file, as bytes of type Byte (char or std::uint8_t).
template <typename Byte>
std::vector<Byte> ReadBytes(std::string_view dos_name) {
  const std::string path = HostPath(dos_name);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) InputOutputError(errno, dos_name);
  std::vector<Byte> bytes;
  Byte chunk[65536];
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (n < sizeof chunk) break;
  }
  const int read_error = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(f);
  if (read_error != 0) InputOutputError(read_error, dos_name);
  return bytes;
}

}  // namespace

std::string HostPath(std::string_view dos_name) {
  std::string path(dos_name);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

int FindFirst(std::string_view dos_name) {
  struct stat st{};
  if (::stat(HostPath(dos_name).c_str(), &st) == 0) return 0;
  if (errno == ENOENT || errno == ENOTDIR) return kNoMoreFiles;
  return errno;
}

void ResetTextFile(TextFile& file, std::string_view dos_name) {
  file.bytes = ReadBytes<char>(dos_name);
  file.position = 0;
}

bool AtEndOfFile(const TextFile& file) {
  return file.position >= file.bytes.size() || file.bytes[file.position] == kCtrlZ;
}

ShortText ReadLine(TextFile& file) {
  ShortText line;
  while (!AtEndOfFile(file)) {
    const char c = file.bytes[file.position++];
    if (c == '\n') break;
    if (c == '\r' && file.position < file.bytes.size() && file.bytes[file.position] == '\n') {
      ++file.position;
      break;
    }
    line.Append(c);
  }
  return line;
}

void CloseTextFile(TextFile& file) { file = TextFile{}; }

std::vector<std::uint8_t> ReadWholeFile(std::string_view dos_name) { return ReadBytes<std::uint8_t>(dos_name); }

void InputOutputError(int error_number, std::string_view dos_name) {
  bgi::closegraph();
  std::fprintf(stderr, "Runtime error %d: %s (%.*s)\n", error_number, std::strerror(error_number),
               static_cast<int>(dos_name.size()), dos_name.data());
  EndProgram(error_number);
}

}  // namespace platform

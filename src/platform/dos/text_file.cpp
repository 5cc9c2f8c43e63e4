// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dos/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos/dos_files.h"

namespace platform {
namespace {

constexpr char kCtrlZ = 26;

// Moves the unread bytes to the front and reads more after them. Returns
// false when nothing more comes.
bool Refill(TextFile& file) {
  if (file.input_ended) return false;
  std::vector<char>& buffer = file.buffer;
  std::memmove(buffer.data(), buffer.data() + file.begin, file.end - file.begin);
  file.end -= file.begin;
  file.begin = 0;
  const std::size_t wanted = buffer.size() - file.end;
  const std::size_t got = std::fread(buffer.data() + file.end, 1, wanted, file.handle.get());
  if (got < wanted) {
    if (std::ferror(file.handle.get())) FileError(errno != 0 ? errno : EIO, file.dos_name);
    file.input_ended = true;
  }
  // Nothing after a Ctrl-Z is read.
  if (const void* ctrl_z = std::memchr(buffer.data() + file.end, kCtrlZ, got)) {
    file.input_ended = true;
    file.end = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - buffer.data());
    return got > 0;
  }
  file.end += got;
  return got > 0;
}

// Where the line starting at the first unread byte ends, within the unread
// bytes: at its CR or LF, or at the end of them when neither is there.
std::size_t LineLength(const TextFile& file) {
  const char* start = file.buffer.data() + file.begin;
  const std::size_t unread = file.end - file.begin;
  const void* lf = std::memchr(start, '\n', unread);
  const std::size_t to_lf = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : unread;
  const void* cr = std::memchr(start, '\r', to_lf);
  return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : to_lf;
}

// Passes over the line end at the first unread byte: CR LF counts as one.
// False when it is a CR whose LF, if any, is not read yet.
bool PassLineEnd(TextFile& file) {
  const char end_char = file.buffer[file.begin];
  if (end_char == '\r' && file.begin + 1 == file.end && !file.input_ended) return false;
  ++file.begin;
  if (end_char == '\r' && file.begin < file.end && file.buffer[file.begin] == '\n') ++file.begin;
  return true;
}

// Skips the rest of a line too long for the buffer, through its end.
void SkipRestOfLine(TextFile& file) {
  for (;;) {
    file.begin += LineLength(file);
    if (file.begin < file.end) {
      if (PassLineEnd(file)) return;
    } else {
      file.begin = file.end;
    }
    if (!Refill(file)) return;
  }
}

}  // namespace

void ResetTextFile(TextFile& file, std::string_view dos_name) {
  file = TextFile{};
  file.dos_name = dos_name;
  file.handle.reset(OpenForReading(dos_name));
  file.buffer.resize(TextFile::kBufferSize);
}

std::string_view NextLine(TextFile& file) {
  for (;;) {
    const std::size_t start = file.begin;
    const std::size_t length = LineLength(file);
    const std::string_view line(file.buffer.data() + start, std::min(length, ShortText::kCapacity));
    // More can be read after the line only once the line moves down.
    const bool buffer_full = start == 0 && file.end == file.buffer.size();
    if (start + length < file.end) {
      file.begin = start + length;
      if (PassLineEnd(file)) return line;
      // A CR at the end of what is read: is an LF next?
      if (!buffer_full) {
        file.begin = start;
        Refill(file);
        continue;
      }
      file.long_line = line;
      Refill(file);
      PassLineEnd(file);
      return file.long_line;
    }
    if (file.input_ended) {
      file.begin = file.end;
      return line;
    }
    if (!buffer_full) {
      Refill(file);
      continue;
    }
    // A line longer than the buffer: its first 255 bytes, the rest skipped.
    file.long_line = line;
    file.begin = file.end;
    SkipRestOfLine(file);
    return file.long_line;
  }
}

ShortText ReadLine(TextFile& file) { return NextLine(file); }

bool AtEndOfFile(TextFile& file) {
  if (file.begin == file.end) Refill(file);
  return file.begin == file.end;
}

void CloseTextFile(TextFile& file) { file = TextFile{}; }

}  // namespace platform

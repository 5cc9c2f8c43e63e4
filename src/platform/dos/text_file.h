// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files read line by line, as the DOS run time's text files read them.
// Lines end at CR LF, a lone LF or a lone CR (so files edited on Linux or an
// old Mac read the same); Ctrl-Z ends the file; a line longer than 255 bytes
// is cut and the rest of it skipped. Past the end every line reads as empty.
//
// A file that is valid UTF-8 and holds a character beyond ASCII, or that
// begins with UTF-8's byte-order mark, is read as UTF-8: each line converted
// to Mazovia as it is read, a character the code page lacks read as "?", and
// cut to 255 characters after the conversion. Every other file is Mazovia. A
// Mazovia file with Polish letters is never valid UTF-8, whose bytes 80 to
// BF come only after a lead byte. The encoding is decided at the first byte
// beyond ASCII that enters the buffer: the rest of the file is then checked
// ahead, up to its first byte that is not UTF-8 (for a Mazovia file mostly
// that very byte), or to its end.
//
// The file is read through a buffer of fixed size, so memory stays the same
// whatever the file's size, and lines are found with memchr, so a scan runs
// at the speed of the memory.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/short_text.h"

namespace platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

enum class TextEncoding : std::uint8_t {
  kAscii,  // nothing beyond ASCII read so far, which reads the same either way
  kMazovia,
  kUtf8,
};

struct TextFile {
  static constexpr std::size_t kBufferSize = 256 * 1024;
  // The most bytes of a UTF-8 line that 255 characters take.
  static constexpr std::size_t kMostUtf8LineBytes = 4 * ShortText::kCapacity;

  std::unique_ptr<std::FILE, FileCloser> handle;
  std::string dos_name;  // for the error report
  std::vector<char> buffer;
  std::size_t begin = 0;  // the unread bytes: buffer[begin, end)
  std::size_t end = 0;
  bool input_ended = false;  // read to its end, or to a Ctrl-Z
  bool any_read = false;     // the first bytes, where a byte-order mark stands, are read
  TextEncoding encoding = TextEncoding::kAscii;
  std::string long_line;  // the cut line that did not fit the buffer, as read
  ShortText converted;    // the last line of a UTF-8 file, in Mazovia
};

// Opens a text file as OpenForReading does; an error of the operating system
// ends the program with a run-time error report (InputOutputError), as do
// read errors later.
void ResetTextFile(TextFile& file, std::string_view dos_name);
// The next line, in Mazovia, cut to 255 bytes; valid until the next read of
// the file.
std::string_view NextLine(TextFile& file);
ShortText ReadLine(TextFile& file);
bool AtEndOfFile(TextFile& file);
void CloseTextFile(TextFile& file);

// A lookup in a data file: reads lines up to the first that passes the
// test and returns it (valid until the next read); none at the first empty
// line, the end of the file included, where every lookup ends. A 32-bit
// line counter guards the scan, as the program's own did.
template <typename LineTest>
std::optional<std::string_view> ScanToLine(TextFile& file, LineTest passes) {
  constexpr std::int32_t kMostLinesCompared = 2'147'483'645;
  for (std::int32_t compared = 0; compared < kMostLinesCompared; ++compared) {
    const std::string_view line = NextLine(file);
    if (line.empty()) return std::nullopt;
    if (passes(line)) return line;
  }
  return std::nullopt;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dos/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos/dos_files.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr char kCtrlZ = 26;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the first byte beyond ASCII stands in the bytes, or their size.
std::size_t FirstHighByte(const char* bytes, std::size_t size) {
  constexpr std::uint64_t kHigh = 0x8080'8080'8080'8080;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if ((word & kHigh) != 0) break;
  }
  while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

// Checks UTF-8 bytes that may go on past their end: false at a malformed
// sequence; else the sequence cut at the end, which the bytes that follow
// complete, is left in `cut`.
bool CheckUtf8(std::string_view bytes, std::string& cut) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += FirstHighByte(bytes.data() + i, bytes.size() - i);
    if (i == bytes.size()) break;
    const std::size_t start = i;
    if (mazovia::DecodeUtf8(bytes, i) != mazovia::kMalformedUtf8) continue;
    if (i < bytes.size() || bytes.size() - start >= 4) return false;
    cut = bytes.substr(start);
    return true;
  }
  cut.clear();
  return true;
}

// Whether the file reads as UTF-8, given the unread bytes from its first
// byte beyond ASCII: the rest of the file, up to a Ctrl-Z, is checked with
// them, and the file is put back where it was.
TextEncoding DecideEncoding(TextFile& file, std::string_view unread) {
  std::string cut;
  if (!CheckUtf8(unread, cut)) return TextEncoding::kMazovia;
  if (file.input_ended) return cut.empty() ? TextEncoding::kUtf8 : TextEncoding::kMazovia;
  std::FILE* handle = file.handle.get();
  const long resume = std::ftell(handle);
  std::vector<char> chunk(64 * 1024);
  bool valid = true;
  for (bool more = true; valid && more;) {
    const std::size_t kept = cut.size();
    std::memcpy(chunk.data(), cut.data(), kept);
    std::size_t got = std::fread(chunk.data() + kept, 1, chunk.size() - kept, handle);
    if (std::ferror(handle)) FileError(errno != 0 ? errno : EIO, file.dos_name);
    more = kept + got == chunk.size();
    if (const void* ctrl_z = std::memchr(chunk.data() + kept, kCtrlZ, got)) {
      got = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - chunk.data()) - kept;
      more = false;
    }
    valid = CheckUtf8(std::string_view(chunk.data(), kept + got), cut) && (more || cut.empty());
  }
  if (resume < 0 || std::fseek(handle, resume, SEEK_SET) != 0) FileError(errno != 0 ? errno : EIO, file.dos_name);
  return valid ? TextEncoding::kUtf8 : TextEncoding::kMazovia;
}

// Decides the encoding when the bytes just read are the first beyond ASCII,
// or begin the file with a byte-order mark (which is then passed over).
void NoteEncoding(TextFile& file, std::size_t first_new) {
  const char* start = file.buffer.data();
  if (!file.any_read) {
    file.any_read = true;
    if (std::string_view(start + first_new, file.end - first_new).starts_with(kByteOrderMark)) {
      file.encoding = TextEncoding::kUtf8;
      file.begin += kByteOrderMark.size();
      return;
    }
  }
  if (file.encoding != TextEncoding::kAscii) return;
  const std::size_t high = first_new + FirstHighByte(start + first_new, file.end - first_new);
  if (high < file.end) file.encoding = DecideEncoding(file, std::string_view(start + high, file.end - high));
}

// Moves the unread bytes to the front and reads more after them, deciding
// the encoding when they are the first beyond ASCII. Returns false when
// nothing more comes.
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
  const std::size_t first_new = file.end;
  if (const void* ctrl_z = std::memchr(buffer.data() + file.end, kCtrlZ, got)) {
    file.input_ended = true;
    file.end = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - buffer.data());
  } else {
    file.end += got;
  }
  NoteEncoding(file, first_new);
  return got > 0;
}

// The most bytes of a line that are read, before a conversion.
std::size_t MostLineBytes(const TextFile& file) {
  return file.encoding == TextEncoding::kUtf8 ? TextFile::kMostUtf8LineBytes : ShortText::kCapacity;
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

// The next line as read, cut to the bytes that its converted form may take.
std::string_view NextLineRead(TextFile& file) {
  for (;;) {
    const std::size_t start = file.begin;
    const std::size_t length = LineLength(file);
    const std::string_view line(file.buffer.data() + start, std::min(length, MostLineBytes(file)));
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

}  // namespace

void ResetTextFile(TextFile& file, std::string_view dos_name) {
  file = TextFile{};
  file.dos_name = dos_name;
  file.handle.reset(OpenForReading(dos_name));
  file.buffer.resize(TextFile::kBufferSize);
}

std::string_view NextLine(TextFile& file) {
  const std::string_view line = NextLineRead(file);
  // A line of ASCII alone reads the same in Mazovia.
  if (file.encoding != TextEncoding::kUtf8 || FirstHighByte(line.data(), line.size()) == line.size())
    return line.substr(0, std::min(line.size(), ShortText::kCapacity));
  file.converted = mazovia::MazoviaLineFromUtf8(line);
  return file.converted;
}

ShortText ReadLine(TextFile& file) { return NextLine(file); }

bool AtEndOfFile(TextFile& file) {
  if (file.begin == file.end) Refill(file);
  return file.begin == file.end;
}

void CloseTextFile(TextFile& file) { file = TextFile{}; }

}  // namespace platform

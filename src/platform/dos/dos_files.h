#pragma once
// The disk operating system's file services, over the C++ library: the file
// search, text files read line by line, and whole files read as bytes. Names
// are DOS names relative to the current directory; "\" separates folders.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/short_text.h"

namespace platform {

// DOS error 18: the file search found nothing.
inline constexpr int kNoMoreFiles = 18;

// The host path of a DOS name: backslashes become slashes.
std::string HostPath(std::string_view dos_name);

// The file search with the directory attribute: 0 when a file or directory of
// that name exists, kNoMoreFiles when nothing does, another error number when
// the search itself failed.
int FindFirst(std::string_view dos_name);

// A text file open for reading. Lines end at CR LF or a lone LF (so files
// edited on Linux read the same); Ctrl-Z ends the file; a line longer than
// 255 bytes is cut and the rest of it skipped. Past the end every line reads
// as empty.
struct TextFile {
  std::vector<char> bytes;
  std::size_t position = 0;
};

// Opens a text file; an error of the operating system ends the program with
// a run-time error report.
void ResetTextFile(TextFile& file, std::string_view dos_name);
ShortText ReadLine(TextFile& file);
bool AtEndOfFile(const TextFile& file);
void CloseTextFile(TextFile& file);

// The whole file as bytes; an error ends the program as above.
std::vector<std::uint8_t> ReadWholeFile(std::string_view dos_name);

// Ends the program after an input/output error of the operating system:
// leaves graphics mode, prints the run-time error report naming the error
// and the file on the console, and exits with the error number.
[[noreturn]] void InputOutputError(int error_number, std::string_view dos_name);

}  // namespace platform

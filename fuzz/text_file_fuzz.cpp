// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader over arbitrary bytes as a text file: every line it gives
// fits 255 bytes and holds no line end, the reading comes to an end, and
// after it every line reads as empty.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/fuzz_file.h"
#include "platform/dos/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteFuzzFile("LINES.TXT", std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  platform::TextFile file;
  platform::ResetTextFile(file, "LINES.TXT");
  std::size_t lines = 0;
  while (!platform::AtEndOfFile(file)) {
    const std::string_view line = platform::NextLine(file);
    if (line.size() > 255 || line.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
    // Each line but a last one without its end takes at least its end's byte.
    if (++lines > size + 1) __builtin_trap();
  }
  if (!platform::NextLine(file).empty() || !platform::AtEndOfFile(file)) __builtin_trap();
  platform::CloseTextFile(file);
  return 0;
}

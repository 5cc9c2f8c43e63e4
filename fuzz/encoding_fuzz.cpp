// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings of a data file over arbitrary bytes: the line reader reads
// the file in the encoding the converter finds for it, its lines fit 255
// bytes, and the converter takes any Mazovia file to UTF-8 and back to the
// same lines, and a UTF-8 file to Mazovia or to the line it stops at.
#include <cstdint>
#include <string>
#include <string_view>

#include "authoring/convert.h"
#include "fuzz/fuzz_file.h"
#include "platform/dos/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!WriteFuzzFile("KOLBEX.PTC", bytes)) return 0;
  platform::TextFile file;
  platform::ResetTextFile(file, "KOLBEX.PTC");
  while (!platform::AtEndOfFile(file))
    if (platform::NextLine(file).size() > 255) __builtin_trap();
  const bool read_as_utf8 = file.encoding == platform::TextEncoding::kUtf8;
  platform::CloseTextFile(file);
  if (read_as_utf8 != (ProgramsCodePage(bytes) == CodePage::kUtf8)) __builtin_trap();

  const Conversion lines = ConvertText(bytes, CodePage::kMazovia, CodePage::kMazovia);
  const Conversion utf8 = ConvertText(bytes, CodePage::kMazovia, CodePage::kUtf8);
  if (!lines.problem.empty() || !utf8.problem.empty()) __builtin_trap();
  if (ConvertText(utf8.text, CodePage::kUtf8, CodePage::kMazovia).text != lines.text) __builtin_trap();

  const Conversion mazovia = ConvertText(bytes, CodePage::kUtf8, CodePage::kMazovia);
  if (mazovia.problem.empty() == (mazovia.line > 0) || (!mazovia.problem.empty() && !mazovia.text.empty()))
    __builtin_trap();
  return 0;
}

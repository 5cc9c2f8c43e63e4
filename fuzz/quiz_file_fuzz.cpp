// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz file's readers over arbitrary bytes as the file: the headers and
// their values, and the records of the first numbers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_file.h"
#include "platform/text/text_page.h"
#include "quiz/quiz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteFuzzFile("KX-TEST.PTC", std::string_view(reinterpret_cast<const char*>(data), size))) return 0;

  for (const ShortText& columns : {QuestionCountText(), TestLengthText()}) {
    if (columns.Size() > 2) __builtin_trap();
    const int value = HeaderValue(columns);
    if (value < 0 || value > 99) __builtin_trap();
  }
  text_page = TextPage{};
  for (int number = 0; number < 12; ++number) LoadQuizRecord(kQuizFile, ShortText(std::to_string(number)));
  FindKeyLine(kQuizFile, std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 8)));
  return 0;
}

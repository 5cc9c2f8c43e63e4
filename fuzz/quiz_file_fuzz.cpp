// The quiz file's readers over arbitrary bytes as the file: the headers and
// their values, and the records of the first numbers.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/text_page.h"
#include "quiz/quiz_file.h"

namespace {

void EnterScratchFolder() {
  static const bool entered = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("alembo-fuzz-quiz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    return true;
  }();
  (void)entered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  std::FILE* out = std::fopen("KX-TEST.PTC", "wb");
  if (out == nullptr) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);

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

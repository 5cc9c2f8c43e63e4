// SPDX-License-Identifier: GPL-3.0-or-later
// The reference file's loader and search over arbitrary bytes: the input's
// first line is the key, the rest the file.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/shell_state.h"
#include "fuzz/fuzz_file.h"
#include "platform/text/text_page.h"
#include "reference/reference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = input.find('\n');
  const ShortText key = input.substr(0, line_end);
  const std::string_view file = line_end == std::string_view::npos ? "" : input.substr(line_end + 1);
  if (!WriteFuzzFile("KOLBEX.PTC", file)) return 0;

  shell.WaitBoxOnLoad = false;
  text_page = TextPage{};
  const TopicLoad load = LoadTopic(key);
  if (load == TopicLoad::kLoaded && reference.TopicLineCount < 1) __builtin_trap();
  const bool found = FindTopicText("KOLBEX.PTC", key);
  // A whole heading line is also a line that begins with the key.
  if (load != TopicLoad::kNotFound && !key.Empty() && !found) __builtin_trap();
  return 0;
}

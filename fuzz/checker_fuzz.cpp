// SPDX-License-Identifier: GPL-3.0-or-later
// A checker of the data files over arbitrary bytes as the file (the
// reference file's checker, or the quiz file's with ALEMBO_FUZZ_QUIZ_CHECK):
// its findings name lines of the file, in order, each with a message.
#include <cstdint>
#include <string_view>

#include "authoring/line_passes.h"
#include "authoring/quiz_check.h"
#include "authoring/reference_check.h"
#include "fuzz/fuzz_file.h"

#ifdef ALEMBO_FUZZ_QUIZ_CHECK
constexpr std::string_view kFileName = "KX-TEST.PTC";
constexpr auto kCheck = CheckQuizFile;
#else
constexpr std::string_view kFileName = "KOLBEX.PTC";
constexpr auto kCheck = CheckReferenceFile;
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteFuzzFile(kFileName, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  int line_count = 0;
  ForEachLine(kFileName, [&](int, std::string_view) { ++line_count; });
  int previous_line = 0;
  kCheck(kFileName, [&](const Finding& finding) {
    if (finding.line < previous_line || finding.line > line_count || finding.message.empty()) __builtin_trap();
    previous_line = finding.line;
  });
  return 0;
}

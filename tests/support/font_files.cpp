// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/font_files.h"

#include <fstream>
#include <iterator>
#include <map>

#include "platform/graphics/graphics.h"

namespace test_support {

// Loads stroked font files and registers the leading ones with the graphics component. Each name
// is read once into a function-local map, whose references stay valid as further names are added.
const std::vector<std::uint8_t>& FontFile(const std::string& name) {
  static std::map<std::string, std::vector<std::uint8_t>> files;
  auto [at, added] = files.try_emplace(name);
  if (added) {
    // A file that does not open yields an empty vector, which is kept like any other.
    std::ifstream in(std::string(ALEMBO_DATA_DIR) + "/" + name + ".CHR", std::ios::binary);
    at->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return at->second;
}

::testing::AssertionResult RegisterFonts(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::uint8_t>& bytes = FontFile(kFontNames[i]);
    const int number = bgi::registerbgifont(bytes.data(), bytes.size());
    // Font numbers count from 1, so index 0 must come back as 1.
    if (number != static_cast<int>(i) + 1)
      return ::testing::AssertionFailure() << kFontNames[i] << " is font " << number << ", not " << i + 1;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support

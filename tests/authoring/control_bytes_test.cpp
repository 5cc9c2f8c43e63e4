// SPDX-License-Identifier: GPL-3.0-or-later
// The test for bytes that are not text, which looks at eight bytes at a
// time: every byte value at every place of a line of up to 17 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/findings.h"

namespace {

TEST(ControlBytes, EveryByteIsFoundAtEveryPlace) {
  for (std::size_t size = 1; size <= 17; ++size)
    for (std::size_t at = 0; at < size; ++at)
      for (int byte = 0; byte < 256; ++byte) {
        std::string line(size, 'a');
        line[at] = static_cast<char>(byte);
        const bool control = byte < 32 || byte == 127;
        ASSERT_EQ(HasControlBytes(line), control) << "byte " << byte << " at " << at << " of " << size;
        std::vector<Finding> findings;
        FindControlBytes(7, line, [&](const Finding& f) { findings.push_back(f); });
        ASSERT_EQ(findings.size(), control ? 1u : 0u) << "byte " << byte << " at " << at << " of " << size;
      }
  EXPECT_FALSE(HasControlBytes(""));
}

}  // namespace

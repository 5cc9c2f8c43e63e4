// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten stroked font files the program registers, in its order.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

inline constexpr std::array<const char*, 10> kFontNames = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                                           "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};

// The bytes of DATA/<name>.CHR, read once and kept for the whole run: the
// graphics component keeps pointers into the bytes of registered fonts.
const std::vector<std::uint8_t>& FontFile(const std::string& name);

// Registers the first count fonts of kFontNames as fonts 1 to count.
::testing::AssertionResult RegisterFonts(std::size_t count = kFontNames.size());

}  // namespace test_support

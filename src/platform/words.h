// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps its records in 16-bit words, as the original did;
// values are narrowed to them when stored.

#include <cstdint>

inline std::int16_t Int16(int value) { return static_cast<std::int16_t>(value); }
inline std::uint16_t Word16(int value) { return static_cast<std::uint16_t>(value); }

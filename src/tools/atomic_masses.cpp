// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/atomic_masses.h"

#include <array>

#include "table/element_catalogue.h"

namespace {

// Holds the atomic masses as a constant table and finds them by position, which the compile-time
// order check makes valid.
constexpr std::array<AtomicMass, kElementCount> kMasses = {{
#include "atomic_mass_rows.h"
}};

constexpr bool InNumberOrder() {
  for (int i = 0; i < kElementCount; ++i)
    if (kMasses[static_cast<std::size_t>(i)].Number != i + 1) return false;
  return true;
}
static_assert(InNumberOrder(), "data/atomic_masses.txt lists elements 1 to 110 in order");

}  // namespace

// The index is not checked, so number must be 1 to 110.
const AtomicMass& AtomicMassOf(int number) { return kMasses[static_cast<std::size_t>(number - 1)]; }

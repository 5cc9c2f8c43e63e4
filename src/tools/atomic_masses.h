// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The IUPAC 2021 standard atomic weights of elements 1 to 110, read at
// build time from data/atomic_masses.txt, the table the reference file's
// facts are written from too.

#include <string_view>

struct AtomicMass {
  int Number;
  std::string_view Symbol;  // today's
  double Mass;  // in u
  bool FromMassNumber;  // no stable isotope: the mass number of the longest-lived one
};

// Element number (1 to 110).
const AtomicMass& AtomicMassOf(int number);

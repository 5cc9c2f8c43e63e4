// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/former_headings.h"

#include <array>
#include <string_view>

#include "platform/text/mazovia.h"

namespace {

// Finds the earlier spelling of a topic heading: FormerHeading walks a fixed table and returns the
// former text of the row whose right heading equals the one given.
struct Respelling {
  std::string_view Heading;
  std::string_view Former;
};

constexpr std::array<Respelling, 5> kRespellings = {{
    {"Definicja Bronsteda i Lowry'ego", "Definicja Bronsteda i Lawry`ego"},
    {"Reguła Cailleteta i Mathiasa"_mz, "Reguła Callieteta i Mathiasa"_mz},
    {"Prawo Faradaya", "Prawo Faraday`a"},
    {"Prawo Faradaya II", "Prawo Faraday`a II"},
    {"Reguła Hunda"_mz, "Reguła Huda"_mz},
}};

}  // namespace

ShortText FormerHeading(const ShortText& heading) {
  // The whole heading must match, so "Prawo Faradaya" and "Prawo Faradaya II" each need a row of
  // their own.
  for (const Respelling& r : kRespellings)
    if (EqualIgnoringCase(heading, r.Heading)) return r.Former;
  return {};
}

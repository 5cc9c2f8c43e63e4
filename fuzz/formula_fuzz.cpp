// SPDX-License-Identifier: GPL-3.0-or-later
// The formula parser over arbitrary bytes: a message about a byte of the
// input, or a mass within the limit whose elements' shares add up to
// 100,0 % within a tenth.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/formula.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view formula(reinterpret_cast<const char*>(data), size);
  const FormulaResult result = ParseFormula(formula);
  if (const auto* error = std::get_if<FormulaError>(&result)) {
    if (error->Message.Empty() || error->Position > size) __builtin_trap();
    return 0;
  }
  const FormulaMass& mass = std::get<FormulaMass>(result);
  if (mass.Elements.empty() || !(mass.MolarMass > 0) || mass.MolarMass > kMostMolarMass) __builtin_trap();
  int tenths = 0;
  for (const FormulaElement& element : mass.Elements) {
    if (element.Atoms < 1 || element.PercentTenths < 0) __builtin_trap();
    tenths += element.PercentTenths;
  }
  if (std::abs(tenths - 1000) > 1) __builtin_trap();
  return 0;
}

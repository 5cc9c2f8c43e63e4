// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/todays_symbols.h"

#include <array>

namespace {

struct RenamedSymbol {
  int Number;
  ShortText Symbol;
};

// The table keeps iodine's J, lawrencium's Lw and the temporary symbols Unq
// to Unn; these are the symbols named since.
constexpr std::array<RenamedSymbol, 9> kTodaysSymbols = {{
    {53, "I"},
    {103, "Lr"},
    {104, "Rf"},
    {105, "Db"},
    {106, "Sg"},
    {107, "Bh"},
    {108, "Hs"},
    {109, "Mt"},
    {110, "Ds"},
}};

}  // namespace

ShortText TodaysSymbol(int element) {
  for (const RenamedSymbol& renamed : kTodaysSymbols)
    if (renamed.Number == element) return renamed.Symbol;
  return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The chemical equations of the reference file balance, atoms and charge.
#include "tests/reference/chemical_equations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Runs the equation check over a fixture with planted errors and over the real reference file,
// turning the reports into plain strings that the tests can compare and print.
std::string Described(const EquationReport& r) {
  return "line " + std::to_string(r.line) + " (" + r.topic + "): " + r.fault.equation + ": " + r.fault.fault;
}

std::vector<std::string> Described(const std::vector<EquationReport>& reports) {
  std::vector<std::string> described;
  for (const EquationReport& r : reports) described.push_back(Described(r));
  return described;
}

TEST(ChemicalEquations, AWrongCountAWrongChargeAndAnUnreadableFormulaAreFound) {
  // Comparing the whole list also shows that nothing else in the fixture is reported. The last
  // entry keeps the word "Literówka:" because an unreadable equation is quoted with all its
  // tokens, not just its terms.
  EXPECT_EQ(Described(UnbalancedEquationsInFile(ALEMBO_EQUATIONS_FIXTURE)),
            (std::vector<std::string>{
                "line 12 (Błędy): 2H2 + O2 -> H2O: H: 4 -> 2, O: 2 -> 1",
                "line 13 (Błędy): Cu2+ + e- -> Cu: charge: +1 -> 0",
                "line 14 (Błędy): Literówka: 2H2 + O2 -> 2H2Q: cannot read the right side",
            }));
}

// Teaching lines that show an equation before it is balanced.
const std::set<std::string> kUnbalancedOnPurpose = {
    "H2 + O2 -> H2O       (2 atomy O z lewej, 1 z prawej)",
    "H2 + O2 -> 2 H2O     (teraz za mało H z lewej)",
};

TEST(ChemicalEquations, EveryEquationOfTheReferenceFileBalances) {
  std::set<std::string> found;
  for (const EquationReport& r : UnbalancedEquationsInFile(ALEMBO_REFERENCE_FILE)) {
    if (kUnbalancedOnPurpose.contains(r.text)) found.insert(r.text);
    else ADD_FAILURE() << "KOLBEX.PTC " << Described(r) << "\n    " << r.text;
  }
  // An exempted line must still be reported, so the list cannot keep lines that were changed or
  // removed. A file that yields no lines fails here too.
  for (const std::string& line : kUnbalancedOnPurpose)
    EXPECT_TRUE(found.contains(line)) << "not an unbalanced equation of the file any more: " << line;
}

}  // namespace

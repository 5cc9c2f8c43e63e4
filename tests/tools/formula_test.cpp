// SPDX-License-Identifier: GPL-3.0-or-later
// The formula parser: molar masses against values worked out by hand from
// IUPAC's weights, the elements' atoms and shares, the symbols it takes,
// and the message and place of each kind of bad formula.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/mazovia.h"
#include "tools/formula.h"

namespace {

// When the formula does not parse, the variant holds a FormulaError. The failure is then recorded
// with its message and place, and a default FormulaMass comes back, so the caller goes on with its
// next comparison instead of std::get throwing.
FormulaMass MassOf(std::string_view formula) {
  const FormulaResult result = ParseFormula(formula);
  if (const auto* error = std::get_if<FormulaError>(&result))
    ADD_FAILURE() << formula << ": " << error->Message.String() << " at " << error->Position;
  return std::holds_alternative<FormulaMass>(result) ? std::get<FormulaMass>(result) : FormulaMass{};
}

// Comparing the rounded text spares the tests a tolerance for doubles: 2 x 1,008 = 2,016 must read
// "2,02".
std::string Shown(double molar_mass) { return DecimalText(molar_mass, 2).String(); }

// "Cu 1 25,5 | S 1 12,8 ...": symbol, atoms and share of each element.
std::string Rows(const FormulaMass& mass) {
  std::string rows;
  for (const FormulaElement& e : mass.Elements) {
    if (!rows.empty()) rows += " | ";
    // Shares are whole tenths of a percent, so the divisor has to be 10.0. An integer division
    // would turn 112 into 11 and lose the last digit of 11,2.
    rows += e.Symbol.String() + " " + std::to_string(e.Atoms) + " " + DecimalText(e.PercentTenths / 10.0, 1).String();
  }
  return rows;
}

struct MassCase {
  std::string_view formula;
  const char* molar_mass;
};

// Sulfur counts with IUPAC's conventional weight 32,06, so H2SO4 is 98,07
// (98,08 with the older 32,065), (NH4)2SO4 132,13 and Al2(SO4)3 342,13.
TEST(Formula, MolarMassesMatchTheWorkedOutOnes) {
  // Some rows sit on a limit. "((((H))))2" has the deepest nesting taken, with the count outside
  // applying to the H inside. C999 has the highest count: 999 x 12,011 = 11998,989. UnqCl4 and
  // RfCl4 must agree, as must KJ and KI.
  const MassCase cases[] = {
      {"H2O", "18,02"},
      {"CO2", "44,01"},
      {"NaCl", "58,44"},
      {"H2SO4", "98,07"},
      {"Ca3(PO4)2", "310,17"},
      {"CuSO4*5H2O", "249,68"},
      {"K4[Fe(CN)6]", "368,35"},
      {"(NH4)2SO4", "132,13"},
      {"C6H12O6", "180,16"},
      {"Al2(SO4)3", "342,13"},
      // Joins, spaces, old and new symbols, case.
      {"CaSO4·2H2O"_mz, "172,16"},
      {"CaSO4∙2H2O"_mz, "172,16"},
      {"Na2CO3.10H2O", "286,14"},
      {"CuSO4 * 5 H2O", "249,68"},
      {" K4 [ Fe ( CN ) 6 ] ", "368,35"},
      {"KJ", "166,00"},
      {"KI", "166,00"},
      {"Co", "58,93"},
      {"CO", "28,01"},
      {"Lw", "266,00"},
      {"Lr", "266,00"},
      {"UnqCl4", "408,80"},
      {"RfCl4", "408,80"},
      {"((((H))))2", "2,02"},
      {"C999", "11998,99"},
  };
  for (const MassCase& c : cases) EXPECT_EQ(Shown(MassOf(c.formula).MolarMass), c.molar_mass) << c.formula;
}

TEST(Formula, ElementsComeInTheirFirstOrderWithAllTheirAtomsAndShares) {
  // Two hydrogens weigh 2,016 of 18,015, which is 11,19 %, shown as 11,2.
  EXPECT_EQ(Rows(MassOf("H2O")), "H 2 11,2 | O 1 88,8");
  // Each share rounded: 38,76, 19,97 and 41,26 % add up to 100,1.
  EXPECT_EQ(Rows(MassOf("Ca3(PO4)2")), "Ca 3 38,8 | P 2 20,0 | O 8 41,3");
  // The 5 multiplies the whole part after the join, giving 4 + 5 = 9 O and 5 x 2 = 10 H. O comes
  // before H because SO4 names it first.
  EXPECT_EQ(Rows(MassOf("CuSO4*5H2O")), "Cu 1 25,5 | S 1 12,8 | O 9 57,7 | H 10 4,0");
  // C and H each occur twice in the formula, and their atoms are added up in one row: H is 3 + 1 =
  // 4.
  EXPECT_EQ(Rows(MassOf("CH3COOH")), "C 2 40,0 | H 4 6,7 | O 2 53,3");
  EXPECT_EQ(Rows(MassOf("HJ*HI")), "H 2 0,8 | J 2 99,2") << "J and I are one element, shown as first written";
}

TEST(Formula, SharesAddUpToAHundredWithinATenth) {
  for (const std::string_view formula : {"H2O", "Ca3(PO4)2", "K4[Fe(CN)6]", "HLiBeBCNOFNaMgAlSiPSClKCa",
                                         "NaMgAlSiPSClKCaScTiVCrMnFeCoNiCuZn", "HHeLiBeBCNOFNeNaMg",
                                         "ClAlTiCrNeSiArS"}) {
    int tenths = 0;
    // The loop keeps the temporary FormulaMass alive because it binds directly to its data member
    // Elements.
    for (const FormulaElement& e : MassOf(formula).Elements) tenths += e.PercentTenths;
    // Each share is rounded by itself, so 999 and 1001 pass as well: Ca3(PO4)2 gives 388 + 200 +
    // 413 = 1001.
    EXPECT_LE(std::abs(tenths - 1000), 1) << formula;
  }
}

TEST(Formula, OnlyElementsWithoutAStableIsotopeMarkTheMassAsFromMassNumbers) {
  // Uranium and thorium have no stable isotope either, yet they have standard atomic weights and
  // so must not set the mark.
  EXPECT_FALSE(MassOf("UO2").FromMassNumbers);
  EXPECT_FALSE(MassOf("ThO2").FromMassNumbers);
  EXPECT_TRUE(MassOf("TcO2").FromMassNumbers);
  // One such element is enough to mark the whole compound, even in the part after a join.
  EXPECT_TRUE(MassOf("H2O*RaCl2").FromMassNumbers);
}

// The position counts characters from 0, spaces included: in "SO4 2-" the minus sign is at 5.
struct ErrorCase {
  std::string_view formula;
  std::string_view message;
  std::size_t position;
};

TEST(Formula, BadFormulasSayWhatIsWrongAndWhere) {
  // An unclosed bracket is reported at the bracket that opened it, a bad count at its first digit,
  // and a missing symbol at the end of the text one past the last character (6 for "CuSO4*").
  // "Con" is one unknown symbol, not Co followed by something else. The count 99999999999 does not
  // fit in 32 bits and must still end in the ordinary message.
  const ErrorCase cases[] = {
      {"", "Wpisz wzór"_mz, 0},
      {"   ", "Wpisz wzór"_mz, 0},
      {"Xy", "Nie ma pierwiastka o symbolu Xy", 0},
      {"H2Xy3", "Nie ma pierwiastka o symbolu Xy", 2},
      {"Con", "Nie ma pierwiastka o symbolu Con", 0},
      {"h2o", "Nie ma pierwiastka o symbolu h", 0},
      {"Ca3(PO4", "Brak nawiasu zamykającego"_mz, 3},
      {"[Fe(CN)6", "Brak nawiasu zamykającego"_mz, 0},
      {"H2O(", "Brak nawiasu zamykającego"_mz, 3},
      {"NaCl)", "Nawias zamknięty bez otwarcia"_mz, 4},
      {"(NH4]2SO4", "Nawias zamknięty bez otwarcia"_mz, 4},
      {"H0", "Liczba atomów musi być od 1 do 999"_mz, 1},
      {"H1000", "Liczba atomów musi być od 1 do 999"_mz, 1},
      {"(OH)99999999999", "Liczba atomów musi być od 1 do 999"_mz, 4},
      {"CuSO4*0H2O", "Liczba atomów musi być od 1 do 999"_mz, 6},
      {"SO4 2-", "Ładunki jonów nie są obsługiwane"_mz, 5},
      {"Fe3+", "Ładunki jonów nie są obsługiwane"_mz, 3},
      {"(((((H)))))", "Najwyżej 4 nawiasy jeden w drugim"_mz, 4},
      {"()", "Oczekiwano symbolu pierwiastka", 1},
      {"CuSO4*", "Oczekiwano symbolu pierwiastka", 6},
      {"CuSO4**H2O", "Oczekiwano symbolu pierwiastka", 6},
      {"2H2O", "Oczekiwano symbolu pierwiastka", 0},
      {"O4 2", "Oczekiwano symbolu pierwiastka", 3},
      {"H2O#", "Niedozwolony znak: #", 3},
      {"(H2O*H2O)", "Niedozwolony znak: *", 4},
      {"Hó"_mz, "Niedozwolony znak: ó"_mz, 1},
      {"(((C999)999)999)", "Masa molowa ponad 1 000 000 g/mol", 0},
  };
  for (const ErrorCase& c : cases) {
    const FormulaResult result = ParseFormula(c.formula);
    // This has to stop the test, since std::get below throws if the formula was accepted.
    ASSERT_TRUE(std::holds_alternative<FormulaError>(result)) << c.formula;
    EXPECT_EQ(std::get<FormulaError>(result).Message.View(), c.message) << c.formula;
    EXPECT_EQ(std::get<FormulaError>(result).Position, c.position) << c.formula;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "platform/text/mazovia.h"
#include "table/element_catalogue.h"
#include "tools/atomic_masses.h"

namespace {

constexpr int kMostDepth = 4;
constexpr int kMostCount = 999;

// Atoms of each element by number (entry 0 unused); doubles, since counts
// nested six deep can pass any integer before the mass limit refuses them.
using Atoms = std::array<double, kElementCount + 1>;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOpening(char c) { return c == '(' || c == '['; }
bool IsClosing(char c) { return c == ')' || c == ']'; }
char ClosingOf(char opening) { return opening == '(' ? ')' : ']'; }

// "*", "." and the middle dots "·" and "∙" join a hydrate's parts.
bool IsJoin(char c) {
  static constexpr std::string_view kJoins = "*.·∙"_mz;
  return kJoins.find(c) != std::string_view::npos;
}

// The element a symbol names, the table's own or today's; 0 for none.
int ElementNumber(std::string_view symbol) {
  for (const Element& element : kElements)
    if (element.Symbol.View() == symbol || AtomicMassOf(element.Number).Symbol == symbol) return element.Number;
  return 0;
}

struct Failure {
  FormulaError error;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  FormulaResult Run() {
    try {
      return Mass(Formula());
    } catch (const Failure& failure) {
      return failure.error;
    }
  }

 private:
  [[noreturn]] static void Fail(std::string_view message, std::size_t at) {
    throw Failure{{ShortText(message), at}};
  }

  // The next byte that is not a space, or 0 at the end.
  char Peek() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  bool AtEnd() { return Peek() == '\0' && at_ == text_.size(); }

  Atoms Formula() {
    if (AtEnd()) Fail("Wpisz wzór"_mz, 0);
    const std::size_t sign = text_.find_first_of("+-");
    if (sign != std::string_view::npos) Fail("Ładunki jonów nie są obsługiwane"_mz, sign);
    Atoms atoms = Sequence(0);
    while (!AtEnd()) {
      if (IsClosing(Peek())) Fail("Nawias zamknięty bez otwarcia"_mz, at_);
      if (!IsJoin(Peek())) Misplaced();
      ++at_;
      const int count = IsDigit(Peek()) ? Count() : 1;
      Add(atoms, Sequence(0), count);
    }
    return atoms;
  }

  // Symbols and groups, each with its count, up to a closing bracket, a
  // join or the end; at least one.
  Atoms Sequence(int depth) {
    Atoms atoms{};
    bool any = false;
    for (char c = Peek(); IsUpper(c) || IsLower(c) || IsOpening(c); c = Peek()) {
      any = true;
      if (IsOpening(c)) {
        Group(atoms, depth + 1);
      } else {
        const int number = Symbol();
        atoms[static_cast<std::size_t>(number)] += IsDigit(Peek()) ? Count() : 1;
      }
    }
    if (!any) Misplaced();
    return atoms;
  }

  void Group(Atoms& atoms, int depth) {
    const std::size_t opening = at_;
    if (depth > kMostDepth) Fail("Najwyżej 4 nawiasy jeden w drugim"_mz, opening);
    ++at_;
    if (AtEnd()) Fail("Brak nawiasu zamykającego"_mz, opening);
    const Atoms inside = Sequence(depth);
    if (AtEnd()) Fail("Brak nawiasu zamykającego"_mz, opening);
    if (Peek() != ClosingOf(text_[opening])) {
      if (IsClosing(Peek())) Fail("Nawias zamknięty bez otwarcia"_mz, at_);
      if (IsDigit(Peek())) Misplaced();
      Unexpected();
    }
    ++at_;
    Add(atoms, inside, IsDigit(Peek()) ? Count() : 1);
  }

  // A capital and the small letters after it; a word of small letters
  // alone is named as no element too.
  int Symbol() {
    const std::size_t start = at_;
    ++at_;
    while (at_ < text_.size() && IsLower(text_[at_])) ++at_;
    const std::string_view symbol = text_.substr(start, at_ - start);
    const int number = IsUpper(symbol[0]) ? ElementNumber(symbol) : 0;
    if (number == 0) {
      ShortText message("Nie ma pierwiastka o symbolu ");
      message.Append(symbol);
      throw Failure{{message, start}};
    }
    if (std::find(order_.begin(), order_.end(), number) == order_.end()) {
      order_.push_back(number);
      symbols_[static_cast<std::size_t>(number)] = ShortText(symbol);
    }
    return number;
  }

  int Count() {
    const std::size_t start = at_;
    int value = 0;
    for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_) value = std::min(value * 10 + (text_[at_] - '0'), 10'000);
    if (value < 1 || value > kMostCount) Fail("Liczba atomów musi być od 1 do 999"_mz, start);
    return value;
  }

  // Where a symbol should stand: the end, a bracket, a join or a count
  // with nothing before it, or a byte that no formula holds.
  [[noreturn]] void Misplaced() {
    const char c = Peek();
    if (AtEnd() || IsClosing(c) || IsJoin(c) || IsDigit(c)) Fail("Oczekiwano symbolu pierwiastka", at_);
    Unexpected();
  }

  [[noreturn]] void Unexpected() {
    ShortText message("Niedozwolony znak: ");
    message.Append(text_[at_]);
    throw Failure{{message, at_}};
  }

  static void Add(Atoms& atoms, const Atoms& more, int count) {
    for (std::size_t n = 1; n < atoms.size(); ++n) atoms[n] += more[n] * count;
  }

  FormulaMass Mass(const Atoms& atoms) const {
    FormulaMass result{{}, 0, false};
    for (const int number : order_) {
      const AtomicMass& mass = AtomicMassOf(number);
      const double count = atoms[static_cast<std::size_t>(number)];
      result.MolarMass += count * mass.Mass;
      result.FromMassNumbers = result.FromMassNumbers || mass.FromMassNumber;
    }
    if (result.MolarMass > kMostMolarMass) Fail("Masa molowa ponad 1 000 000 g/mol", 0);
    for (const int number : order_) {
      const double count = atoms[static_cast<std::size_t>(number)];
      result.Elements.push_back({number, symbols_[static_cast<std::size_t>(number)],
                                 static_cast<std::int64_t>(count), count * AtomicMassOf(number).Mass, 0});
    }
    ShareOut(result);
    return result;
  }

  // Each share rounded to a tenth; when the shares then miss 1000 tenths by
  // more than one, those that rounding moved furthest from their value go
  // a tenth back, so that each stays within a tenth of its value.
  static void ShareOut(FormulaMass& result) {
    std::vector<double> exact;
    int total = 0;
    for (FormulaElement& element : result.Elements) {
      exact.push_back(element.Mass / result.MolarMass * 1000);
      element.PercentTenths = static_cast<int>(std::lround(exact.back()));
      total += element.PercentTenths;
    }
    const auto moved = [&](std::size_t i) { return result.Elements[i].PercentTenths - exact[i]; };
    std::vector<std::size_t> order(exact.size());
    std::iota(order.begin(), order.end(), 0);
    const int step = total > 1000 ? -1 : 1;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return moved(a) * -step > moved(b) * -step; });
    for (std::size_t k = 0; k < order.size() && std::abs(total - 1000) > 1; ++k, total += step)
      result.Elements[order[k]].PercentTenths += step;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<int> order_;
  std::array<ShortText, kElementCount + 1> symbols_{};
};

}  // namespace

ShortText DecimalText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '.', ',');
  return ShortText(shown);
}

FormulaResult ParseFormula(std::string_view formula) { return Parser(formula).Run(); }

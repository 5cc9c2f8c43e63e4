// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/chemical_formula.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <set>

#include "table/element_catalogue.h"
#include "table/todays_symbols.h"

namespace {

Fraction Reduced(long long num, long long den) {
  const long long g = std::gcd(num, den);
  return {num / g, den / g};
}

}  // namespace

Fraction operator+(Fraction a, Fraction b) { return Reduced(a.num * b.den + b.num * a.den, a.den * b.den); }
Fraction operator*(Fraction a, Fraction b) { return Reduced(a.num * b.num, a.den * b.den); }
bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }

std::string Text(Fraction f) { return std::to_string(f.num) + (f.den == 1 ? "" : "/" + std::to_string(f.den)); }

void Add(Tally& into, const Tally& term, Fraction times) {
  for (const auto& [element, count] : term.atoms) into.atoms[element] = into.atoms[element] + count * times;
  into.charge = into.charge + term.charge * times;
}

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }
long long Number(std::string_view digits) {
  long long number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

// Today's symbols: I for iodine, not the table's J.
bool IsSymbol(std::string_view s) {
  static const std::set<std::string, std::less<>> symbols = [] {
    std::set<std::string, std::less<>> all;
    for (const Element& e : kElements) {
      const ShortText today = TodaysSymbol(e.Number);
      all.insert(today.Empty() ? e.Symbol.String() : today.String());
    }
    return all;
  }();
  return symbols.contains(s);
}

// A formula being read; n is the value the letter n stands for.
struct Reading {
  std::string_view text;
  long long n;
  std::size_t at = 0;
  char Next() const { return at < text.size() ? text[at] : '\0'; }
};

using Atoms = std::map<std::string, long long>;

// The count after an element or a bracket: digits, n, or 1 when none.
long long ReadCount(Reading& r) {
  if (r.Next() == 'n') {
    ++r.at;
    return r.n;
  }
  const std::size_t from = r.at;
  while (IsDigit(r.Next())) ++r.at;
  return r.at == from ? 1 : Number(r.text.substr(from, r.at - from));
}

bool ReadUnits(Reading& r, Atoms& atoms, char close);

// One element, the longest symbol that fits, or one bracketed group, with
// its count.
bool ReadUnit(Reading& r, Atoms& atoms) {
  const char c = r.Next();
  if (c == '(' || c == '[') {
    ++r.at;
    Atoms inner;
    if (!ReadUnits(r, inner, c == '(' ? ')' : ']')) return false;
    ++r.at;
    const long long count = ReadCount(r);
    for (const auto& [element, k] : inner) atoms[element] += k * count;
    return true;
  }
  if (!IsUpper(c)) return false;
  std::size_t length = 1;
  while (length < 3 && r.at + length < r.text.size() && IsLower(r.text[r.at + length])) ++length;
  for (; length > 0; --length) {
    const std::string symbol(r.text.substr(r.at, length));
    if (!IsSymbol(symbol)) continue;
    r.at += length;
    atoms[symbol] += ReadCount(r);
    return true;
  }
  return false;
}

// Units up to the closing bracket, left unread (for '\0': to the end); a
// bond written "-" or "=" may stand between two of them.
bool ReadUnits(Reading& r, Atoms& atoms, char close) {
  bool any = false;
  while (r.Next() != close) {
    if (r.Next() == '\0') return false;
    if (any && (r.Next() == '-' || r.Next() == '=')) ++r.at;
    if (!ReadUnit(r, atoms)) return false;
    any = true;
  }
  return any;
}

// A formula without charge: parts joined by "*", "·" or "∙", each after the
// first with a count of its own (CuSO4*5H2O).
std::optional<Tally> ReadFormula(std::string_view text, long long n) {
  Tally tally;
  for (bool first = true;; first = false) {
    std::size_t end = kNone, joint = 0;
    for (const std::string_view mark : {"*", "·", "∙"}) {
      const std::size_t at = text.find(mark);
      if (at < end) {
        end = at;
        joint = mark.size();
      }
    }
    Reading r{text.substr(0, end), n};
    const long long times = first ? 1 : ReadCount(r);
    Atoms atoms;
    if (!ReadUnits(r, atoms, '\0')) return std::nullopt;
    for (const auto& [element, k] : atoms) tally.atoms[element] = tally.atoms[element] + Fraction{k * times, 1};
    if (end == kNone) return tally;
    text.remove_prefix(end + joint);
  }
}

// A species without its coefficient: an electron "e-", a chain piece
// "-CH2-CH2-", or a formula with a radical's "*" or "·", a charge and a state.
std::optional<Tally> ReadSpecies(std::string_view text, long long n) {
  if (text == "e-") return Tally{{}, {-1, 1}};
  if (text.starts_with('-')) {
    text.remove_prefix(1);
    if (text.ends_with('-')) text.remove_suffix(1);
    return ReadFormula(text, n);
  }
  const std::size_t open = text.rfind('(');
  if (text.ends_with(')') && open != kNone && open + 2 < text.size() &&
      std::all_of(text.begin() + static_cast<std::ptrdiff_t>(open) + 1, text.end() - 1, IsLower))
    text = text.substr(0, open);  // (c), (g), (aq)
  for (const std::string_view radical : {"*", "·"})
    if (text.ends_with(radical)) text.remove_suffix(radical.size());
  Fraction charge;
  if (text.ends_with("+)") || text.ends_with("-)")) {  // Ca(2+)
    const std::size_t from = text.rfind('(');
    if (from == kNone) return std::nullopt;
    const std::string_view digits = text.substr(from + 1, text.size() - from - 3);
    if (!digits.empty() && !AllDigits(digits)) return std::nullopt;
    charge = {(text[text.size() - 2] == '+' ? 1 : -1) * (digits.empty() ? 1 : Number(digits)), 1};
    text = text.substr(0, from);
  } else if (text.ends_with('+') || text.ends_with('-')) {  // Ca2+, [Cu(NH3)4]2+, NH4+
    const long long sign = text.back() == '+' ? 1 : -1;
    text.remove_suffix(1);
    std::size_t digits = text.size();
    while (digits > 0 && IsDigit(text[digits - 1])) --digits;
    const std::string_view before = text.substr(0, digits);
    const bool counts_charge = digits < text.size() && (IsSymbol(before) || before.ends_with(']'));
    charge = {sign * (counts_charge ? Number(text.substr(digits)) : 1), 1};
    if (counts_charge) text = before;
  }
  std::optional<Tally> tally = ReadFormula(text, n);
  if (tally) tally->charge = charge;
  return tally;
}

// A coefficient written apart: 2, 1/2 or n.
std::optional<Fraction> ReadCoefficient(std::string_view text, long long n) {
  if (text == "n") return Fraction{n, 1};
  const std::size_t slash = text.find('/');
  const std::string_view num = text.substr(0, slash);
  const std::string_view den = slash == kNone ? "1" : text.substr(slash + 1);
  if (!AllDigits(num) || !AllDigits(den) || Number(den) == 0) return std::nullopt;
  return Reduced(Number(num), Number(den));
}

// A charge written apart from its formula, as in "SO4 2-".
std::optional<Fraction> ReadCharge(std::string_view text) {
  if (text.size() < 2 || (text.back() != '+' && text.back() != '-') || !AllDigits(text.substr(0, text.size() - 1)))
    return std::nullopt;
  return Fraction{(text.back() == '+' ? 1 : -1) * Number(text.substr(0, text.size() - 1)), 1};
}

}  // namespace

// The atoms and charge of one term written in one to three tokens:
// [coefficient] species [charge], the coefficient written apart or glued on.
std::optional<Tally> ReadTerm(std::span<const std::string_view> t, long long n) {
  Fraction coefficient{1, 1};
  std::size_t i = 0;
  if (t.size() > 1)
    if (const auto written = ReadCoefficient(t[0], n)) {
      coefficient = *written;
      i = 1;
    }
  std::string_view species = t[i];
  if (i == 0) {  // a coefficient glued on: 2H2O, 2e-
    std::size_t digits = 0;
    while (digits < species.size() && IsDigit(species[digits])) ++digits;
    const std::string_view rest = species.substr(digits);
    if (digits > 0 && (rest == "e-" || (!rest.empty() && (IsUpper(rest[0]) || rest[0] == '(' || rest[0] == '[')))) {
      coefficient = {Number(species.substr(0, digits)), 1};
      species = rest;
    }
  }
  std::optional<Tally> tally = ReadSpecies(species, n);
  if (!tally) return std::nullopt;
  if (++i < t.size()) {
    const std::optional<Fraction> charge = ReadCharge(t[i++]);
    if (!charge || !(tally->charge == Fraction{})) return std::nullopt;
    tally->charge = *charge;
  }
  if (i != t.size()) return std::nullopt;
  Tally term;
  Add(term, *tally, coefficient);
  return term;
}

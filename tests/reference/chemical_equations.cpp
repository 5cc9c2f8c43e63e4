// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/chemical_equations.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <span>

#include "platform/text/utf8.h"
#include "tests/reference/chemical_formula.h"

namespace {

// Finds equations whose atoms or charge differ between their two sides. The file reader turns
// lines to UTF-8, follows the headings and joins continued lines, then hands the text to the line
// check. There each arrow parts the tokens around it into two sides, cut into groups at lone plus
// signs and read outward into one tally each, and the tallies are compared. Tokens are views into
// the line, so its text must stay alive and unchanged until the faults are built.
constexpr std::size_t kNone = std::string_view::npos;

struct Term {
  Tally tally;  // coefficient included
  std::string text;
  bool opens = false;   // an unmatched "(" or a quote before it
  bool closes = false;  // punctuation or an unmatched ")" after it
};

std::string Joined(std::span<const std::string_view> tokens) {
  std::string text;
  for (const std::string_view token : tokens) text += (text.empty() ? "" : " ") + std::string(token);
  return text;
}

// More of the bracket than of its partner in the token.
bool Unmatched(std::string_view s, char bracket, char partner) {
  return std::count(s.begin(), s.end(), bracket) > std::count(s.begin(), s.end(), partner);
}

// One term read in an equation: the tokens' brackets, quotes and
// punctuation stripped and kept as bounds of its side.
std::optional<Term> ReadBoundedTerm(std::span<const std::string_view> tokens, long long n) {
  // Copied so that stripping leaves the caller's tokens whole for the next, shorter try. At least
  // one token is needed, for front() and back().
  std::vector<std::string_view> t(tokens.begin(), tokens.end());
  Term term;
  // A bracket goes only when its own token holds no partner: "(2H2" becomes "2H2", while
  // "(NH4)2SO4" stays whole.
  while (!t.front().empty() && (t.front().front() == '"' || (t.front().front() == '(' && Unmatched(t.front(), '(', ')')))) {
    t.front().remove_prefix(1);
    term.opens = true;
  }
  // Marks can pile up: "H2O)." loses the full stop, then the bracket that is now last. "H2O(c)"
  // keeps its matched bracket.
  while (!t.back().empty() && (std::string_view(".,;:!?\"").find(t.back().back()) != kNone ||
                               (t.back().back() == ')' && Unmatched(t.back(), ')', '(')))) {
    t.back().remove_suffix(1);
    term.closes = true;
  }
  std::optional<Tally> tally = ReadTerm(t, n);
  if (!tally) return std::nullopt;
  term.tally = *tally;
  term.text = Joined(t);
  return term;
}

using Group = std::vector<std::string_view>;  // the tokens between two lone "+"

// A side read outward from its arrow, group by group, each group ending (on
// the left) or beginning (on the right) with a term, until a group holds
// more than its term or a bracket or punctuation bounds it. Nothing when a
// group holds no term.
std::optional<Tally> ReadSide(std::vector<Group> groups, bool leftward, long long n, std::string& text) {
  if (leftward) std::reverse(groups.begin(), groups.end());
  Tally side;
  std::vector<std::string> terms;
  for (const Group& group : groups) {
    std::optional<Term> term;
    // A term takes at most three tokens: coefficient, species, charge. The longest run goes first,
    // or "SO4 2-" on a right side would be read as "SO4" without its charge.
    std::size_t used = std::min<std::size_t>(3, group.size());
    for (; used > 0; --used) {
      term = ReadBoundedTerm(leftward ? std::span(group).last(used) : std::span(group).first(used), n);
      // A mark on the edge facing the arrow cuts the term off from it. The token on that edge is
      // in every try, so used falls to 0 and the side is unreadable.
      if (term && !(leftward ? term->closes : term->opens)) break;
    }
    if (used == 0) return std::nullopt;
    Add(side, term->tally, {1, 1});
    terms.push_back(term->text);
    // In "Literówka: 2H2 + O2" the outer group has two tokens and its term uses one, so the side
    // stops there and leaves the word out.
    if ((leftward ? term->opens : term->closes) || used < group.size()) break;
  }
  if (leftward) std::reverse(terms.begin(), terms.end());
  for (const std::string& t : terms) text += (text.empty() ? "" : " + ") + t;
  return side;
}

std::vector<Group> Groups(std::span<const std::string_view> tokens) {
  // Starting with one group keeps the result from being empty. The sign in "Cu2+" parts nothing,
  // as the whole token must be "+".
  std::vector<Group> groups(1);
  for (const std::string_view token : tokens) {
    if (token == "+") groups.emplace_back();
    else groups.back().push_back(token);
  }
  return groups;
}

bool IsArrow(std::string_view token) { return token == "->" || token == "<=>" || token == "<->" || token == "="; }

// "H: 4 -> 2, charge: +1 -> 0", or empty when the sides balance.
std::string Imbalance(const Tally& left, const Tally& right) {
  // An element missing from one side keeps the default 0 there, and so shows up as a difference.
  std::map<std::string, std::pair<Fraction, Fraction>> both;
  for (const auto& [element, count] : left.atoms) both[element].first = count;
  for (const auto& [element, count] : right.atoms) both[element].second = count;
  std::string fault;
  const auto differ = [&](const std::string& what, Fraction l, Fraction r, const std::string& plus) {
    if (l == r) return;
    const auto signed_text = [&](Fraction f) { return (f.num > 0 ? plus : "") + Text(f); };
    fault += (fault.empty() ? "" : ", ") + what + ": " + signed_text(l) + " -> " + signed_text(r);
  };
  for (const auto& [element, counts] : both) differ(element, counts.first, counts.second, "");
  differ("charge", left.charge, right.charge, "+");
  return fault;
}

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  for (std::size_t at = 0; at < line.size();) {
    // After the last token the search gives npos, which min turns into the line's end.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    if (end > at) tokens.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return tokens;
}

}  // namespace

std::vector<EquationFault> UnbalancedEquationsIn(std::string_view line) {
  const std::vector<std::string_view> tokens = Tokens(line);
  const std::span<const std::string_view> all(tokens);
  std::vector<EquationFault> faults;
  for (std::size_t a = 0; a < tokens.size(); ++a) {
    if (!IsArrow(tokens[a])) continue;
    // Neighbouring arrows bound the sides: in "A -> B -> C" the middle is the right side of one
    // arrow and the left of the next.
    std::size_t from = a, to = a + 1;
    while (from > 0 && !IsArrow(tokens[from - 1])) --from;
    while (to < tokens.size() && !IsArrow(tokens[to])) ++to;
    // n stands for any number: an equation with n must balance for two.
    for (const long long n : {2, 3}) {
      std::string left_text, right_text;
      const std::optional<Tally> left = ReadSide(Groups(all.subspan(from, a - from)), true, n, left_text);
      const std::optional<Tally> right = ReadSide(Groups(all.subspan(a + 1, to - a - 1)), false, n, right_text);
      // Whether a side can be read does not depend on n, so a second round would tell nothing new.
      if (!left && !right) break;
      if (!left || !right) {
        if (tokens[a] != "=")
          faults.push_back({Joined(all.subspan(from, to - from)), std::string("cannot read the ") +
                                                                     (left ? "right" : "left") + " side"});
        break;
      }
      // "n C2H4 -> C4H8" passes for n = 2, with C 4 and H 8 on both sides, and fails for n = 3
      // with "C: 6 -> 4, H: 12 -> 8".
      const std::string fault = Imbalance(*left, *right);
      if (!fault.empty()) {
        faults.push_back({left_text + " " + std::string(tokens[a]) + " " + right_text, fault});
        break;
      }
    }
  }
  return faults;
}

std::vector<EquationReport> UnbalancedEquationsInFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Binary reading leaves the '\r' of a DOS line end, which would cling to a final "+" and hide
    // that the line goes on.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(mazovia::ToUtf8(line));
  }
  const auto goes_on = [](const std::string& line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    return !tokens.empty() && (tokens.back() == "+" || IsArrow(tokens.back()));
  };
  std::vector<EquationReport> reports;
  std::string topic;
  bool heading = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (heading) {
      topic = lines[i];
      heading = false;
      continue;
    }
    if (lines[i].starts_with("*END")) {
      heading = true;
      continue;
    }
    // The joined text is tested again after each addition, so an equation may run over several
    // lines, but not past "*END". The report keeps the number and text of the first line.
    std::string joined = lines[i];
    for (std::size_t next = i + 1; goes_on(joined) && next < lines.size() && !lines[next].starts_with("*END"); ++next)
      joined += " " + lines[next];
    for (EquationFault& fault : UnbalancedEquationsIn(joined))
      reports.push_back({static_cast<int>(i) + 1, topic, lines[i], std::move(fault)});
  }
  return reports;
}

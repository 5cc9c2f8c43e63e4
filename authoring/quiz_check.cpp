#include "authoring/quiz_check.h"

#include <algorithm>
#include <string>

#include "platform/text/utf8.h"
#include "quiz/quiz_file.h"

namespace {

constexpr std::size_t kShownName = 44;
constexpr std::size_t kTypedFormula = 19;

std::string Quoted(const ShortText& text) { return "\"" + mazovia::ToUtf8(text) + "\""; }

int Scanned(const FileLines& file) {
  return file.first_empty < 0 ? static_cast<int>(file.lines.size()) : file.first_empty;
}

// The 0-based line a lookup finds for the key, -1 for none.
int LookUp(const FileLines& file, std::string_view key) {
  for (int i = 0; i < Scanned(file); ++i)
    if (StartsWithIgnoringCase(file.lines[static_cast<std::size_t>(i)], key)) return i;
  return -1;
}

// The line after the first empty one that the key would have found.
int HiddenLine(const FileLines& file, std::string_view key, bool whole) {
  for (int i = Scanned(file); i < static_cast<int>(file.lines.size()); ++i) {
    const ShortText& line = file.lines[static_cast<std::size_t>(i)];
    if (whole ? line.View() == key : StartsWithIgnoringCase(line, key)) return i;
  }
  return -1;
}

// A header's value, 0 when it is missing or unusable.
int CheckHeader(const FileLines& file, std::string_view key, std::vector<Finding>& findings) {
  const std::string name = "nagłówek " + std::string(key);
  const int at = LookUp(file, key);
  if (at < 0) {
    const int hidden = HiddenLine(file, key, false);
    if (hidden >= 0)
      findings.push_back({hidden + 1, name + " stoi za pustą linią i program go nie znajdzie"});
    else
      findings.push_back({0, "brak nagłówka " + std::string(key)});
    return 0;
  }
  const ShortText& line = file.lines[static_cast<std::size_t>(at)];
  const ShortText columns = line.View().substr(std::min<std::size_t>(4, line.Size()), 2);
  const int value = HeaderValue(columns);
  std::string written(line.View().substr(std::min(key.size(), line.View().size())));
  written.erase(0, written.find_first_not_of(' '));
  if (value == 0)
    findings.push_back({at + 1, name + ": w kolumnach 5-6 nie ma liczby od 1 do 99 " + Quoted(columns)});
  else if (written != std::to_string(value))
    findings.push_back({at + 1, name + " daje " + std::to_string(value) +
                                    " (program czyta tylko kolumny 5-6), a zapisano " + Quoted(ShortText(written))});
  return value;
}

void CheckRecord(const FileLines& file, int number, std::vector<Finding>& findings) {
  const std::string key = std::to_string(number);
  const std::string name = "rekord " + key;
  const int at = LookUp(file, key);
  const int count = static_cast<int>(file.lines.size());
  if (at < 0 || file.lines[static_cast<std::size_t>(at)].View() != key) {
    int own = -1;
    for (int i = 0; i < Scanned(file) && own < 0; ++i)
      if (file.lines[static_cast<std::size_t>(i)].View() == key) own = i;
    if (at >= 0)
      findings.push_back({at + 1, name + ": program znajdzie tę linię, bo zaczyna się od " + key +
                                      (own >= 0 ? "; rekord w linii " + std::to_string(own + 1) + " musi stać wyżej"
                                                : ", a rekordu " + key + " nie ma")});
    else if (const int hidden = HiddenLine(file, key, true); hidden >= 0)
      findings.push_back({hidden + 1, name + " stoi za pustą linią i program go nie znajdzie"});
    else
      findings.push_back({0, "brak rekordu " + key});
    return;
  }
  if (at + 3 >= count) {
    findings.push_back({at + 1, name + " nie ma trzech linii: nazwy, wzoru i linii trzeciej"});
    return;
  }
  const ShortText& compound = file.lines[static_cast<std::size_t>(at + 1)];
  const ShortText& formula = file.lines[static_cast<std::size_t>(at + 2)];
  if (compound.Size() > kShownName)
    findings.push_back({at + 2, "nazwa ma " + std::to_string(compound.Size()) + " znaków; program pokaże " +
                                    std::to_string(kShownName)});
  if (formula.Empty())
    findings.push_back({at + 3, "pusty wzór: na to pytanie nie da się odpowiedzieć"});
  if (formula.Size() > kTypedFormula)
    findings.push_back({at + 3, "wzór ma " + std::to_string(formula.Size()) + " znaków; wpisać można najwyżej " +
                                    std::to_string(kTypedFormula) + ", więc odpowiedź nigdy nie będzie dobra"});
}

// Empty lines with text after them: they hide it from every lookup.
void FindEmptyLines(const FileLines& file, std::vector<Finding>& findings) {
  int last_text = -1;
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i)
    if (!file.lines[static_cast<std::size_t>(i)].Empty()) last_text = i;
  for (int i = 0; i < last_text; ++i)
    if (file.lines[static_cast<std::size_t>(i)].Empty())
      findings.push_back({i + 1, "pusta linia: program nie znajdzie niczego, co stoi za nią"});
}

}  // namespace

std::vector<Finding> CheckQuizFile(std::string_view dos_name) {
  const FileLines file = ReadFileLines(dos_name);
  std::vector<Finding> findings;
  FindEmptyLines(file, findings);
  FindControlBytes(file, findings);
  const int questions = CheckHeader(file, "Pyt:", findings);
  const int length = CheckHeader(file, "Odp:", findings);
  if (questions > 0 || length > 0)
    for (int number = 0; number <= std::max(length, questions - 1); ++number) CheckRecord(file, number, findings);
  SortByLine(findings);
  return findings;
}

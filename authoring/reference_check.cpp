#include "authoring/reference_check.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/text/text_page.h"
#include "platform/text/utf8.h"
#include "reference/topic_keys.h"

namespace {

constexpr std::size_t kShownCharacters = 53;
constexpr int kMostBodyLines = TextPage::kLastLine - 1;

bool IsTerminator(const ShortText& line) { return line.View().starts_with("*END"); }

std::string Quoted(const ShortText& key) { return "\"" + mazovia::ToUtf8(key) + "\""; }

// The lines, and the 0-based indexes of the topics' headings.
struct ReferenceLines : FileLines {
  std::set<int> headings;
};

// The topics one after another: a heading, its body, its terminator.
void CheckTopics(ReferenceLines& file, std::vector<Finding>& findings) {
  const int count = static_cast<int>(file.lines.size());
  int i = 0;
  while (i < count) {
    if (file.lines[static_cast<std::size_t>(i)].Empty()) {
      ++i;
      continue;
    }
    file.headings.insert(i);
    int end = i + 1;
    while (end < count && !IsTerminator(file.lines[static_cast<std::size_t>(end)])) ++end;
    const std::string topic = "temat " + Quoted(file.lines[static_cast<std::size_t>(i)]);
    if (end == count) {
      findings.push_back({i + 1, topic + " nie ma końca: brak linii *END"});
      return;
    }
    const int body = end - i - 1;
    if (body > kMostBodyLines)
      findings.push_back({i + 1, topic + " ma " + std::to_string(body) + " linii treści, a okno pokaże najwyżej " +
                                     std::to_string(kMostBodyLines) + "; *END musi stać wcześniej"});
    for (int b = i + 1; b < end; ++b) {
      const ShortText& line = file.lines[static_cast<std::size_t>(b)];
      if (line.Size() > kShownCharacters)
        findings.push_back({b + 1, "linia ma " + std::to_string(line.Size()) + " znaków; okno pokaże tylko " +
                                       std::to_string(kShownCharacters)});
    }
    i = end + 1;
  }
}

void FindEmptyLines(const FileLines& file, std::vector<Finding>& findings) {
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i)
    if (file.lines[static_cast<std::size_t>(i)].Empty())
      findings.push_back({i + 1, "pusta linia: program nie widzi żadnego tematu za nią "
                                 "(linia, która ma wyglądać na pustą, musi mieć spację)"});
}

// Each key as the program's loader finds it: the first whole line equal to
// it, letters a-z compared without case, before the first empty line.
void CheckKeys(const ReferenceLines& file, std::vector<Finding>& findings) {
  const int scanned = file.first_empty < 0 ? static_cast<int>(file.lines.size()) : file.first_empty;
  const auto equals = [](const ShortText& key) {
    return [&key](const ShortText& line) { return EqualIgnoringCase(line, key); };
  };
  for (const ShortText& key : ProgramTopicKeys()) {
    const auto begin = file.lines.begin();
    const auto found = std::find_if(begin, begin + scanned, equals(key));
    const auto heading = std::find_if(file.headings.begin(), file.headings.end(), [&](int h) {
      return EqualIgnoringCase(file.lines[static_cast<std::size_t>(h)], key);
    });
    const std::string name = "klucz " + Quoted(key);
    if (found == begin + scanned) {
      if (heading != file.headings.end() && *heading > scanned)
        findings.push_back({*heading + 1, name + ": jego temat stoi za pustą linią " + std::to_string(scanned + 1) +
                                              " i program go nie znajdzie"});
      else
        findings.push_back({0, name + ": brak tematu z takim nagłówkiem"});
      continue;
    }
    const int at = static_cast<int>(found - begin);
    if (file.headings.count(at) == 0)
      findings.push_back({at + 1, name + ": program weźmie tę linię treści za nagłówek" +
                                      (heading != file.headings.end()
                                           ? ", zanim dojdzie do nagłówka w linii " + std::to_string(*heading + 1)
                                           : std::string())});
  }
}

}  // namespace

std::vector<Finding> CheckReferenceFile(std::string_view dos_name) {
  ReferenceLines file;
  static_cast<FileLines&>(file) = ReadFileLines(dos_name);
  std::vector<Finding> findings;
  FindEmptyLines(file, findings);
  FindControlBytes(file, findings);
  CheckTopics(file, findings);
  CheckKeys(file, findings);
  SortByLine(findings);
  return findings;
}

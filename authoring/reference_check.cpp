#include "authoring/reference_check.h"

#include <algorithm>
#include <set>

#include "platform/dos/text_file.h"
#include "platform/text/text_page.h"
#include "platform/text/utf8.h"
#include "reference/topic_keys.h"

namespace {

constexpr std::size_t kShownCharacters = 53;
constexpr int kMostBodyLines = TextPage::kLastLine - 1;

bool IsTerminator(const ShortText& line) { return line.View().starts_with("*END"); }

std::string Quoted(const ShortText& key) { return "\"" + mazovia::ToUtf8(key) + "\""; }

struct FileLines {
  std::vector<ShortText> lines;  // lines[i] is line i + 1
  std::set<int> headings;        // 0-based indexes of the topics' headings
  int first_empty = -1;          // where every scan of the program ends
};

void ReadAll(std::string_view dos_name, FileLines& file) {
  platform::TextFile text;
  platform::ResetTextFile(text, dos_name);
  while (!platform::AtEndOfFile(text)) file.lines.push_back(platform::ReadLine(text));
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i)
    if (file.lines[static_cast<std::size_t>(i)].Empty()) {
      file.first_empty = i;
      break;
    }
}

// The topics one after another: a heading, its body, its terminator.
void CheckTopics(FileLines& file, std::vector<ReferenceFinding>& findings) {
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

void CheckLines(const FileLines& file, std::vector<ReferenceFinding>& findings) {
  for (int i = 0; i < static_cast<int>(file.lines.size()); ++i) {
    const ShortText& line = file.lines[static_cast<std::size_t>(i)];
    if (line.Empty())
      findings.push_back({i + 1, "pusta linia: program nie widzi żadnego tematu za nią "
                                 "(linia, która ma wyglądać na pustą, musi mieć spację)"});
    for (std::size_t c = 0; c < line.Size(); ++c)
      if (line[c] < 32 || line[c] == 127) {
        char code[8];
        std::snprintf(code, sizeof code, "%02X", line[c]);
        findings.push_back({i + 1, std::string("bajt ") + code + " (znak " + std::to_string(c + 1) +
                                       ") nie jest znakiem tekstu w kodzie Mazovii"});
      }
  }
}

// Each key as the program's loader finds it: the first whole line equal to
// it, letters a-z compared without case, before the first empty line.
void CheckKeys(const FileLines& file, std::vector<ReferenceFinding>& findings) {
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

std::vector<ReferenceFinding> CheckReferenceFile(std::string_view dos_name) {
  FileLines file;
  ReadAll(dos_name, file);
  std::vector<ReferenceFinding> findings;
  CheckLines(file, findings);
  CheckTopics(file, findings);
  CheckKeys(file, findings);
  std::stable_sort(findings.begin(), findings.end(),
                   [](const ReferenceFinding& a, const ReferenceFinding& b) { return a.line < b.line; });
  return findings;
}

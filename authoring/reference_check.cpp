// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/reference_check.h"

#include <optional>
#include <string>
#include <vector>

#include "authoring/encoding_check.h"
#include "authoring/key_lookup.h"
#include "authoring/line_passes.h"
#include "platform/text/text_page.h"
#include "platform/text/utf8.h"
#include "reference/former_headings.h"
#include "reference/topic_keys.h"

namespace {

constexpr std::size_t kShownCharacters = 53;
constexpr int kMostBodyLines = TextPage::kLastLine - 1;

bool IsTerminator(std::string_view line) { return line.starts_with("*END"); }

std::string Quoted(std::string_view text) { return "\"" + mazovia::ToUtf8(text) + "\""; }

// Where a line stands in the topics one after another: a heading, its body,
// its terminator. An empty line where a heading would stand is passed over.
enum class Place { kPassedOver, kHeading, kBody, kTerminator };

struct TopicWalk {
  bool in_topic = false;
};

Place Step(TopicWalk& walk, std::string_view line) {
  if (walk.in_topic) {
    if (!IsTerminator(line)) return Place::kBody;
    walk.in_topic = false;
    return Place::kTerminator;
  }
  if (line.empty()) return Place::kPassedOver;
  walk.in_topic = true;
  return Place::kHeading;
}

// A key as the program's loader finds it: the first whole line equal to it
// before the first empty line; and the first heading equal to it anywhere.
struct KeyPlace {
  int found = -1;  // 0-based lines, -1 for none
  bool found_heading = false;
  int first_heading = -1;
};

// What the first reading of the file learns.
struct Survey {
  int first_empty = -1;
  std::vector<KeyPlace> keys;
  bool lines_have_findings = false;  // of their own: all but the keys'
  bool long_topics = false;          // of more body lines than the window shows
  int unterminated = -1;             // the heading of the topic without *END
  EncodingSurvey encoding;
};

Survey SurveyFile(std::string_view dos_name, const KeyLookup& lookup) {
  Survey survey;
  survey.keys.resize(lookup.keys.size());
  TopicWalk walk;
  int heading = -1;
  int body = 0;
  bool long_line = false;
  survey.encoding.encoding = ForEachLine(dos_name, [&](int index, std::string_view line) {
    NoteForeignLetters(survey.encoding, index, line);
    const Place place = Step(walk, line);
    if (line.empty() && survey.first_empty < 0) survey.first_empty = index;
    if (line.empty() || HasControlBytes(line)) survey.lines_have_findings = true;
    if (place == Place::kHeading) {
      heading = index;
      body = 0;
      long_line = false;
    } else if (place == Place::kBody) {
      ++body;
      long_line |= line.size() > kShownCharacters;
    } else if (place == Place::kTerminator) {
      survey.long_topics |= body > kMostBodyLines;
      survey.lines_have_findings |= body > kMostBodyLines || long_line;
    }
    const bool scanned = survey.first_empty < 0;
    if (!scanned && place != Place::kHeading) return;
    for (const int k : KeysEqualTo(lookup, line)) {
      KeyPlace& key = survey.keys[static_cast<std::size_t>(k)];
      if (scanned && key.found < 0) {
        key.found = index;
        key.found_heading = place == Place::kHeading;
      }
      if (place == Place::kHeading && key.first_heading < 0) key.first_heading = index;
    }
  });
  if (walk.in_topic) {
    survey.unterminated = heading;
    survey.lines_have_findings = true;
  }
  return survey;
}

// The program's keys, followed by the former headings of those that had
// one: a teacher's file may still hold those, and the program finds them.
struct CheckedKeys {
  KeyLookup lookup;
  std::size_t program_keys = 0;
  std::vector<int> former;  // for each program key, the index of its former heading, or -1
};

CheckedKeys MakeCheckedKeys() {
  std::vector<ShortText> keys = ProgramTopicKeys();
  CheckedKeys checked;
  checked.program_keys = keys.size();
  for (std::size_t k = 0; k < checked.program_keys; ++k) {
    const ShortText former = FormerHeading(keys[k]);
    checked.former.push_back(former.Empty() ? -1 : static_cast<int>(keys.size()));
    if (!former.Empty()) keys.push_back(former);
  }
  checked.lookup = MakeKeyLookup(std::move(keys));
  return checked;
}

// The findings of the keys, sorted by line. A key not found is looked up by
// its former heading, as the program's loader does.
std::vector<Finding> KeyFindings(const Survey& survey, const CheckedKeys& checked) {
  std::vector<Finding> findings;
  for (std::size_t k = 0; k < checked.program_keys; ++k) {
    std::size_t used = k;
    const int former = checked.former[k];
    if (survey.keys[k].found < 0 && former >= 0 && survey.keys[static_cast<std::size_t>(former)].found >= 0)
      used = static_cast<std::size_t>(former);
    const KeyPlace& key = survey.keys[used];
    const std::string name = "klucz " + Quoted(checked.lookup.keys[used]);
    if (key.found < 0) {
      // A heading no line before the first empty one equals stands after it.
      if (key.first_heading >= 0)
        findings.push_back({key.first_heading + 1, name + ": jego temat stoi za pustą linią " +
                                                       std::to_string(survey.first_empty + 1) +
                                                       " i program go nie znajdzie"});
      else
        findings.push_back({0, name + ": brak tematu z takim nagłówkiem"});
    } else if (!key.found_heading) {
      findings.push_back({key.found + 1, name + ": program weźmie tę linię treści za nagłówek" +
                                             (key.first_heading >= 0 ? ", zanim dojdzie do nagłówka w linii " +
                                                                           std::to_string(key.first_heading + 1)
                                                                     : std::string())});
    } else if (used != k) {
      findings.push_back({key.found + 1,
                          "dawny nagłówek " + Quoted(checked.lookup.keys[used]) +
                              ": program go znajdzie, ale dziś pisze się " + Quoted(checked.lookup.keys[k]),
                          true});
    }
  }
  SortByLine(findings);
  return findings;
}

// A reader of the file ahead of the second reading, for where each topic
// ends; it only moves on, so it too reads the file once.
struct TopicScout {
  platform::TextFile file;
  int next = 0;  // the 0-based line it reads next
};

// The number of body lines of the topic whose heading is the 0-based line
// `heading`; none when the file ends before its *END. The scout counts them
// only when the survey found a topic too long; else they are within bounds,
// and given as 0.
std::optional<int> BodyLines(std::string_view dos_name, const Survey& survey, TopicScout& scout, int heading) {
  if (!survey.long_topics) return heading == survey.unterminated ? std::nullopt : std::optional<int>(0);
  if (scout.file.handle == nullptr) platform::ResetTextFile(scout.file, dos_name);
  for (; scout.next <= heading; ++scout.next) platform::NextLine(scout.file);
  for (int body = 0; !platform::AtEndOfFile(scout.file); ++body) {
    ++scout.next;
    if (IsTerminator(platform::NextLine(scout.file))) return body;
  }
  return std::nullopt;
}

}  // namespace

platform::TextEncoding CheckReferenceFile(std::string_view dos_name, const FindingSink& report) {
  const CheckedKeys checked = MakeCheckedKeys();
  const Survey survey = SurveyFile(dos_name, checked.lookup);
  TopicWalk walk;
  TopicScout scout;
  bool topics_end = true;  // false from a topic without *END on: its body lines are not checked
  const auto line_findings = [&](int index, std::string_view line) {
    const int number = index + 1;
    if (line.empty())
      report({number,
              "pusta linia: program nie widzi żadnego tematu za nią "
              "(linia, która ma wyglądać na pustą, musi mieć spację)"});
    FindControlBytes(number, line, report);
    const Place place = Step(walk, line);
    if (place == Place::kHeading && topics_end) {
      const std::optional<int> body = BodyLines(dos_name, survey, scout, index);
      const auto topic = [&] { return "temat " + Quoted(line); };
      if (!body) {
        report({number, topic() + " nie ma końca: brak linii *END"});
        topics_end = false;
      } else if (*body > kMostBodyLines) {
        report({number, topic() + " ma " + std::to_string(*body) + " linii treści, a okno pokaże najwyżej " +
                            std::to_string(kMostBodyLines) + "; *END musi stać wcześniej"});
      }
    } else if (place == Place::kBody && topics_end && line.size() > kShownCharacters) {
      report({number, "linia ma " + std::to_string(line.size()) + " znaków; okno pokaże tylko " +
                          std::to_string(kShownCharacters)});
    }
  };
  std::vector<Finding> known = KeyFindings(survey, checked);
  AddEncodingFindings(survey.encoding, known);
  SortByLine(known);
  ReportInLineOrder(dos_name, known, survey.lines_have_findings, line_findings, report);
  return survey.encoding.encoding;
}
